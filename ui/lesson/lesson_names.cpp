/*
 * Each function gives nameControls one table of object name, accessible name and, optionally,
 * description for a window's controls. Manual control passes an empty table and only describes the
 * window itself.
 */
#include "ui/lesson/lesson_names.h"

#include "ui/common/accessible_names.h"

#include <QLabel>

namespace kuzbrik {

void nameChooserControls(QWidget& chooser) {
    nameControls(chooser,
                 {
                     {"ListBox1", "Задачи", "Выберите задачу стрелками и нажмите Enter"},
                     {"Edit1", "Поиск задачи", "Оставляет в списке задачи с этими буквами в названии"},
                     {"Bevel1", "Рамка рисунка"},
                     {"Image1", "Рисунок выбранной задачи"},
                     {"FileListBox1", "Файлы задач"},
                 });
    // The legend is looked up by object name, so a chooser without it is simply skipped.
    // nameWhenEmpty is used for it, not the table.
    if (auto* legend = chooser.findChild<QLabel*>(QStringLiteral("marksLegend"))) {
        nameWhenEmpty(legend, QStringLiteral("Значки задач"));
    }
}

void nameManualControlControls(QWidget& manualControl) {
    manualControl.setAccessibleDescription(
        QStringLiteral("Стрелки двигают Кузябрика; после каждого шага сказано, где он и что впереди"));
    nameControls(manualControl, {});
}

void nameTaleControls(QWidget& tale) {
    nameControls(tale, {{"Memo1", "Сказка"}});
}

} // namespace kuzbrik
