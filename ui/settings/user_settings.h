// The environment's own settings, kept in the user's config folder (kuzbrik.conf), never in the data
// folder's kuzbrik.opt, whose layout the older program reads.
#pragma once

#include <QString>

namespace kuzbrik {

struct UserSettings {
    bool highlighting = true;               // "Подсветка слов"
    bool colourMarks = false;               // "Метки цвета на кубиках"
    QString scale = QStringLiteral("auto"); // "auto" or a percentage: "100", "125", "150", "200"
    QString dataFolder;                     // a class folder chosen by the teacher; empty: the default
    QString classFolder;                    // the class the pupil joined, where hand-ins go; empty: none
    QString pupilName;                      // the name the pupil typed to be shown by in a class
};

QString userSettingsPath();
UserSettings loadUserSettings();
// False when the file could not be written.
bool saveUserSettings(const UserSettings& settings);

} // namespace kuzbrik
