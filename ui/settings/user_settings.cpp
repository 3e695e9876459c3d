#include "ui/settings/user_settings.h"

#include "files/user_folders.h"

#include <QDir>
#include <QSettings>

namespace kuzbrik {

QString userSettingsPath() {
    return QString::fromStdString(userConfigFolder()) + QStringLiteral("/kuzbrik.conf");
}

UserSettings loadUserSettings() {
    const QSettings file(userSettingsPath(), QSettings::IniFormat);
    UserSettings settings;
    settings.highlighting = file.value(QStringLiteral("highlighting"), settings.highlighting).toBool();
    settings.colourMarks = file.value(QStringLiteral("colourMarks"), settings.colourMarks).toBool();
    settings.scale = file.value(QStringLiteral("scale"), settings.scale).toString();
    settings.dataFolder = file.value(QStringLiteral("dataFolder"), settings.dataFolder).toString();
    settings.classFolder = file.value(QStringLiteral("classFolder"), settings.classFolder).toString();
    settings.pupilName = file.value(QStringLiteral("pupilName"), settings.pupilName).toString();
    return settings;
}

bool saveUserSettings(const UserSettings& settings) {
    QDir().mkpath(QString::fromStdString(userConfigFolder()));
    QSettings file(userSettingsPath(), QSettings::IniFormat);
    file.setValue(QStringLiteral("highlighting"), settings.highlighting);
    file.setValue(QStringLiteral("colourMarks"), settings.colourMarks);
    file.setValue(QStringLiteral("scale"), settings.scale);
    file.setValue(QStringLiteral("dataFolder"), settings.dataFolder);
    file.setValue(QStringLiteral("classFolder"), settings.classFolder);
    file.setValue(QStringLiteral("pupilName"), settings.pupilName);
    file.sync();
    return file.status() == QSettings::NoError;
}

} // namespace kuzbrik
