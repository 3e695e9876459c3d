/*
 * Builds the about window as a two-page notebook: one page pairs a drawn picture of the executor
 * with the authors' text, the other holds the text about the environment. Both texts go into
 * read-only plain-text boxes made by one helper, so they look alike. The notebook is resized with
 * the window, and the controls are named only after both pages exist.
 */
#include "ui/help/Unit12.h"
#include "ui/help/help_names.h"

#include "ui/common/controls.h"

#include <QFont>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QTabWidget>

namespace kuzbrik {
namespace {

// Shown on the first page beside the picture; its paragraphs are split by blank lines.
const QString kAuthors =
    QStringLiteral("Кузябрик 4.0 сделала небольшая команда.\n\n"
                   "Руководитель: учитель информатики, который придумал Кузябрика для своих уроков "
                   "и первым привёл его в свою школу.\n\n"
                   "Учитель начальных классов проверял задачи вместе с учениками и подсказывал, "
                   "что понятно ребятам, а что нет.\n\n"
                   "Программисты написали среду: редактор, переводчик программ и самого исполнителя.\n\n"
                   "Художники нарисовали Кузябрика, его кубики и поля задач.");

// Shown alone on the second page, in a box wider than the first page's.
const QString kProgram = QStringLiteral(
    "Кузябрик - учебная среда по теме \"Алгоритмизация\" для учеников 4-6 классов. Ученик пишет "
    "программу для исполнителя Кузябрика, который живёт на поле 8 на 8 клеток и двигает кубики.\n\n"
    "Работать можно тремя способами: вести Кузябрика стрелками (ручное управление), выполнять "
    "программу по одной строке (отладка) или целиком (автоматическое исполнение).\n\n"
    "Кузябрик пришёл из сказки: это маленький домовой-непоседа, который любит порядок "
    "и охотно двигает кубики.");

// A small picture of the executor among its cubes, drawn here so that nothing is borrowed.
QPixmap drawExecutor() {
    // The same 121 × 145 size as Image1's geometry, so the label shows the picture unscaled.
    QPixmap picture(121, 145);
    picture.fill(QColor(214, 234, 248));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(120, 120, 120), 1));
    // Five lines each way give the floor of cells 30 px wide and 15 px high, from y 85 to the
    // bottom edge at 145.
    for (int i = 0; i <= 4; ++i) {
        painter.drawLine(0, 85 + i * 15, 121, 85 + i * 15);
        painter.drawLine(i * 30 + 1, 85, i * 30 + 1, 145);
    }
    // Two cubes on the floor, each 26 px square, one drawn to the right of the figure and one to
    // its left.
    painter.fillRect(92, 100, 26, 26, QColor(220, 40, 40));
    painter.fillRect(4, 115, 26, 26, QColor(240, 200, 30));
    painter.setPen(QPen(Qt::black, 2));
    painter.setBrush(QColor(60, 140, 60));
    painter.drawEllipse(QRect(38, 62, 44, 52)); // body
    painter.setBrush(QColor(250, 210, 170));
    painter.drawEllipse(QRect(40, 22, 40, 40)); // head
    painter.setBrush(Qt::black);
    painter.drawEllipse(QPoint(53, 40), 3, 3);
    painter.drawEllipse(QPoint(67, 40), 3, 3);
    painter.setBrush(Qt::NoBrush);
    // Angles are in sixteenths of a degree: the arc starts at 200° and sweeps 140° to 340°, the
    // lower part of the ellipse.
    painter.drawArc(QRect(50, 42, 20, 12), 200 * 16, 140 * 16); // a smile
    painter.setBrush(QColor(200, 60, 60));
    painter.drawPolygon(QPolygon({QPoint(38, 28), QPoint(60, 4), QPoint(82, 28)})); // a cap
    return picture;
}

// Makes a frameless, read-only box that wraps its text and scrolls only up and down.
QPlainTextEdit* makeText(QWidget* page, const char* name, const QRect& place, const QString& text) {
    auto* memo = new QPlainTextEdit(text, page);
    memo->setObjectName(QString::fromLatin1(name));
    memo->setGeometry(place);
    memo->setReadOnly(true);
    memo->setFrameShape(QFrame::NoFrame);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    memo->setFont(arial(13));
    QPalette palette = memo->palette();
    // The base takes the window colour, so the text appears printed on the page and not in an
    // input field.
    palette.setColor(QPalette::Base, palette.color(QPalette::Window));
    memo->setPalette(palette);
    return memo;
}

} // namespace

// An ordinary window, not kept on top: it may stay open beside the main window.
TForm12::TForm12(Windows&) : DialogWindow(QStringLiteral("Кузябрик 4.0")) {
    setObjectName(QStringLiteral("Form12"));
    // Replaces the dialog's window flags with those of a plain window.
    setWindowFlags(Qt::Window);
    resize(472, 351);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setGeometry(0, 0, 472, 351);

    // Made without a parent: addTab gives the page to the notebook.
    auto* authors = new QWidget;
    authors->setObjectName(QStringLiteral("TabSheet1"));
    Image1 = new QLabel(authors);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(0, 0, 121, 145);
    Image1->setPixmap(drawExecutor());
    Memo1 = makeText(authors, "Memo1", {136, 0, 305, 281}, kAuthors);
    PageControl1->addTab(authors, QStringLiteral("Об авторах"));

    auto* program = new QWidget;
    program->setObjectName(QStringLiteral("TabSheet2"));
    Memo2 = makeText(program, "Memo2", {8, 8, 409, 225}, kProgram);
    PageControl1->addTab(program, QStringLiteral("О программе"));
    // Runs last, once every control it may look for exists.
    nameAboutControls(*this);
}

// Keeps the notebook covering the whole window, which resize() set up at construction.
void TForm12::resizeEvent(QResizeEvent* event) {
    PageControl1->resize(size());
    DialogWindow::resizeEvent(event);
}

} // namespace kuzbrik
