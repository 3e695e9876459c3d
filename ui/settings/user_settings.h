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
    // What the window shows of a run beyond the board itself; each can be switched off.
    bool goalOnBoard = true; // "Цель на поле": the goal drawn faintly, held and failed after a run
    bool runTrail = true;    // "След Кузябрика": the cells walked, with direction marks
    bool runTimeline = true; // "Шкала шагов": the slider under the board to see any step again
    bool repeatPasses = true; // "Проходы «повторить»": «Циклы:» counts the passes of «повторить»
    bool celebration = true; // "Праздник при решении": a short burst when a task is solved
    bool checkWhileTyping = true; // "Ошибки при наборе": the first faulty line marked while typing
    bool offerWalkProgram = true; // "Запись движений": after «Управление», offer the walk as lines
    // "Высокий контраст": larger text, strong colours, a bolder grid and an outlined executor.
    bool highContrast = false;
};

QString userSettingsPath();
UserSettings loadUserSettings();
// False when the file could not be written.
bool saveUserSettings(const UserSettings& settings);

} // namespace kuzbrik
