/*
 * Reads and writes UserSettings as an INI file, kuzbrik.conf, in the user's config folder, with
 * one key per field spelled exactly as the field. Loading starts from a default-constructed
 * UserSettings and passes each field's own default as the fallback, so a missing file or key keeps
 * that default. Saving makes the folder, writes every key and syncs, so its result reflects this
 * write.
 */
#include "ui/settings/user_settings.h"

#include "files/user_folders.h"

#include <QDir>
#include <QSettings>

namespace kuzbrik {

// Load and save both use this path; the folder itself is made only by saveUserSettings.
QString userSettingsPath() {
    return QString::fromStdString(userConfigFolder()) + QStringLiteral("/kuzbrik.conf");
}

UserSettings loadUserSettings() {
    const QSettings file(userSettingsPath(), QSettings::IniFormat);
    // The header's member defaults are the fallbacks below; for example, a file without a "scale"
    // key leaves scale as "auto".
    UserSettings settings;
    settings.highlighting = file.value(QStringLiteral("highlighting"), settings.highlighting).toBool();
    settings.colourMarks = file.value(QStringLiteral("colourMarks"), settings.colourMarks).toBool();
    settings.scale = file.value(QStringLiteral("scale"), settings.scale).toString();
    settings.dataFolder = file.value(QStringLiteral("dataFolder"), settings.dataFolder).toString();
    settings.classFolder = file.value(QStringLiteral("classFolder"), settings.classFolder).toString();
    settings.pupilName = file.value(QStringLiteral("pupilName"), settings.pupilName).toString();
    settings.goalOnBoard = file.value(QStringLiteral("goalOnBoard"), settings.goalOnBoard).toBool();
    settings.runTrail = file.value(QStringLiteral("runTrail"), settings.runTrail).toBool();
    settings.runTimeline = file.value(QStringLiteral("runTimeline"), settings.runTimeline).toBool();
    settings.repeatPasses = file.value(QStringLiteral("repeatPasses"), settings.repeatPasses).toBool();
    settings.celebration = file.value(QStringLiteral("celebration"), settings.celebration).toBool();
    settings.checkWhileTyping =
        file.value(QStringLiteral("checkWhileTyping"), settings.checkWhileTyping).toBool();
    settings.offerWalkProgram =
        file.value(QStringLiteral("offerWalkProgram"), settings.offerWalkProgram).toBool();
    settings.highContrast = file.value(QStringLiteral("highContrast"), settings.highContrast).toBool();
    return settings;
}

bool saveUserSettings(const UserSettings& settings) {
    // The result of mkpath is ignored; a write that fails is reported through status() after
    // sync().
    QDir().mkpath(QString::fromStdString(userConfigFolder()));
    QSettings file(userSettingsPath(), QSettings::IniFormat);
    // Every key here must match its spelling in loadUserSettings, or the saved value is never read
    // back and the default returns.
    file.setValue(QStringLiteral("highlighting"), settings.highlighting);
    file.setValue(QStringLiteral("colourMarks"), settings.colourMarks);
    file.setValue(QStringLiteral("scale"), settings.scale);
    file.setValue(QStringLiteral("dataFolder"), settings.dataFolder);
    file.setValue(QStringLiteral("classFolder"), settings.classFolder);
    file.setValue(QStringLiteral("pupilName"), settings.pupilName);
    file.setValue(QStringLiteral("goalOnBoard"), settings.goalOnBoard);
    file.setValue(QStringLiteral("runTrail"), settings.runTrail);
    file.setValue(QStringLiteral("runTimeline"), settings.runTimeline);
    file.setValue(QStringLiteral("repeatPasses"), settings.repeatPasses);
    file.setValue(QStringLiteral("celebration"), settings.celebration);
    file.setValue(QStringLiteral("checkWhileTyping"), settings.checkWhileTyping);
    file.setValue(QStringLiteral("offerWalkProgram"), settings.offerWalkProgram);
    file.setValue(QStringLiteral("highContrast"), settings.highContrast);
    // sync() writes now instead of when file is destroyed, so the status checked next belongs to
    // this save.
    file.sync();
    return file.status() == QSettings::NoError;
}

} // namespace kuzbrik
