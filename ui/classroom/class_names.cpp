/*
 * Gives the teacher's class windows their screen-reader names. Each function hands its own table,
 * keyed by object name, to nameControls. The progress and hand-in windows also have labels whose
 * text is filled in later; these are named through nameLabelsWhenEmpty.
 */
#include "ui/classroom/class_names.h"

#include "ui/common/accessible_names.h"

#include <QLabel>
#include <QWidget>

#include <initializer_list>
#include <utility>

namespace kuzbrik {
namespace {

// Labels whose text is filled in later, by their object names.
void nameLabelsWhenEmpty(QWidget& window, std::initializer_list<std::pair<const char*, const char*>> labels) {
    // The window is searched for each listed label by its object name.
    for (const auto& [object, name] : labels) {
        // A label the window does not contain is skipped without error, so a table may list more
        // labels than the window has.
        if (auto* label = window.findChild<QLabel*>(QString::fromLatin1(object))) {
            // Object names are Latin-1, while the spoken names are Russian and so are decoded as
            // UTF-8.
            nameWhenEmpty(label, QString::fromUtf8(name));
        }
    }
}

} // namespace

void nameCreateClassControls(QWidget& dialog) {
    nameControls(dialog, {
                             {"titleEdit", "Название класса"},
                             {"groupEdit", "Группа учеников"},
                             {"taskList", "Задачи класса"},
                             {"folderEdit", "Папка класса"},
                         });
}

void nameClassProgressControls(QWidget& window) {
    nameControls(window, {
                             {"progressTable", "Успеваемость класса"},
                             {"orderCombo", "Порядок"},
                             {"legend", "Значки оценок"},
                         });
    nameLabelsWhenEmpty(
        window, {{"messageLine", "Сообщение"}, {"classTitle", "Класс"}, {"updatedLine", "Обновлено"}});
}

void nameHandInControls(QWidget& window) {
    // The program field is named through nameControls, unlike the labels below, whose text changes
    // with each hand-in.
    nameControls(window, {{"handInProgram", "Программа ученика"}});
    nameLabelsWhenEmpty(window, {{"handInTitle", "Сдача"},
                                 {"handInResult", "Результат"},
                                 {"handInTime", "Время сдачи"},
                                 {"handInHints", "Подсказки"},
                                 {"handInReason", "Причина"}});
}

} // namespace kuzbrik
