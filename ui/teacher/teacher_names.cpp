/*
 * Gives screen-reader names to the password window's and the task editor's controls, finding each
 * control by the object name it was given when built. A control is named only if those object
 * names match. Labels that may show no text are looked up and named through nameWhenEmpty.
 */
#include "ui/teacher/teacher_names.h"

#include "ui/common/accessible_names.h"

#include <QLabel>
#include <QWidget>

namespace kuzbrik {

void namePasswordControls(QWidget& password) {
    nameControls(password, {
                               {"Edit1", "Пароль для сохранения"},
                               {"Edit2", "Старый пароль"},
                               {"Edit3", "Новый пароль"},
                               {"Edit4", "Новый пароль ещё раз"},
                           });
}

void nameTaskEditorControls(QWidget& editor) {
    nameControls(editor,
                 {
                     {"nameEdit", "Имя задачи"},
                     {"taskList", "Задачи папки"},
                     {"fieldCanvas", "Поле задачи", "Щелчок ставит выбранное, правая кнопка очищает клетку"},
                     {"rowLabels", "Номера рядов"},
                     {"columnLabels", "Буквы столбцов"},
                     {"letterEdit", "Буква кубика"},
                     {"statementEdit", "Условие задачи"},
                     {"taleEdit", "Сказка"},
                     {"goalEdit", "Цель"},
                     {"solutionEdit", "Решение"},
                 });
    // These labels can be empty. A label that is not found is skipped.
    const struct {
        const char* object;
        const char* name;
    } mayBeEmpty[] = {
        {"resultLine", "Итог проверки"},
        {"goalErrors", "Ошибки в цели"},
        {"picturesNote", "О рисунках"},
        {"statementNote", "Об условии"},
    };
    for (const auto& label : mayBeEmpty) {
        if (auto* found = editor.findChild<QLabel*>(QString::fromLatin1(label.object))) {
            nameWhenEmpty(found, QString::fromUtf8(label.name));
        }
    }
}

} // namespace kuzbrik
