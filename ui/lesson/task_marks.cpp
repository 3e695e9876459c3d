/*
 * classTaskList merges the class's tasks with the working folder's, keeping each name once and
 * recording which folder each loads from. markPicture and marksLegend draw a progress mark's
 * symbol in its mark colour, one for a list icon and the other for the rich-text legend.
 */
#include "ui/lesson/task_marks.h"

#include "ui/common/controls.h"
#include "ui/common/mark_colours.h"
#include "ui/lesson/task_list.h"

#include <QPainter>
#include <QSet>

namespace kuzbrik {

using classroom::TaskProgress;

std::vector<ChooserTask> classTaskList(const std::vector<std::string>& classTasks,
                                       const std::string& classDataDir, const std::string& workingFolder) {
    std::vector<ChooserTask> list;
    // A name repeated in classTasks keeps only its first place. A working-folder file whose name
    // matches a class task is left out. For example, classTasks {a, b, a} with files a.kzb and
    // c.kzb gives a and b from the class folder, then c from the working folder.
    QSet<QString> inClass;
    const QString classFolder = QString::fromStdString(classDataDir);
    for (const std::string& task : classTasks) {
        const QString name = QString::fromStdString(task);
        if (!inClass.contains(name)) {
            inClass.insert(name);
            list.push_back({name, classFolder});
        }
    }
    const QString working = QString::fromStdString(workingFolder);
    for (const QString& file : taskFileNames(workingFolder)) {
        const QString name = taskNameOf(file);
        if (!inClass.contains(name)) {
            list.push_back({name, working});
        }
    }
    return list;
}

QPixmap markPicture(const TaskProgress& progress, int width, int height, double pixelRatio) {
    // The pixmap is allocated in device pixels but painted in logical ones: 16 x 16 at ratio 2 is
    // 32 x 32 pixels.
    QPixmap picture(QSize(width, height) * pixelRatio);
    picture.setDevicePixelRatio(pixelRatio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setPen(markColour(progress.mark));
    // The font is 4 less than the height, so the symbol fits the row.
    painter.setFont(arial(height - 4, true));
    painter.drawText(QRect(0, 0, width, height), Qt::AlignCenter,
                     QString::fromStdString(classroom::markSymbol(progress)));
    return picture;
}

QString marksLegend() {
    QStringList parts;
    for (const TaskProgress& example : classroom::legendExamples()) {
        parts << QStringLiteral("<span style=\"color:%1\"><b>%2</b></span>&nbsp;%3")
                     .arg(markColour(example.mark).name(),
                          QString::fromStdString(classroom::markSymbol(example)).toHtmlEscaped(),
                          QString::fromStdString(classroom::markWords(example)).toHtmlEscaped());
    }
    // The first two entries go on one line and the rest on a second. With two or fewer entries,
    // the second line is empty.
    return parts.mid(0, 2).join(QStringLiteral("&nbsp;&nbsp; ")) + QStringLiteral("<br>") +
           parts.mid(2).join(QStringLiteral("&nbsp;&nbsp; "));
}

} // namespace kuzbrik
