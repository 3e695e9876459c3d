/*
 * Shows the tale of the loaded task in a fixed-size dialog. showTale disables the main window,
 * fills a read-only box with the lines joined by newlines, and shows the dialog centred with focus
 * on OK. BitBtn1Click, reached from the button and from a close request, enables the main window
 * again and hides the dialog, so each showTale ends with the main window usable again.
 */
#include "ui/lesson/Unit10.h"
#include "ui/lesson/lesson_names.h"

#include "ui/common/controls.h"
#include "ui/main_window/main_window.h"
#include "ui/main_window/windows.h"

#include <QFont>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>

namespace kuzbrik {

TForm10::TForm10(Windows& windows) : DialogWindow(QStringLiteral("Сказка")), windows_(windows) {
    setObjectName(QStringLiteral("Form10"));
    setFixedSize(513, 351);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(8, 8, 497, 305);
    Memo1->setReadOnly(true);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setFont(arial(16));
    QPalette palette = Memo1->palette();
    // Both colours are taken from the box's own palette's tool-tip roles, so they follow the
    // platform theme.
    palette.setColor(QPalette::Base, palette.color(QPalette::ToolTipBase)); // the pale yellow of tool tips
    palette.setColor(QPalette::Text, palette.color(QPalette::ToolTipText));
    Memo1->setPalette(palette);

    BitBtn1 = new QPushButton(QStringLiteral("OK"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setGeometry(448, 320, 57, 25);
    BitBtn1->setDefault(true);
    connect(BitBtn1, &QPushButton::clicked, this, &TForm10::BitBtn1Click);
    nameTaleControls(*this);
}

// Plain text: nothing in the lines is taken as markup.
void TForm10::showTale(const std::string& taskName, const std::vector<std::string>& lines) {
    setWindowTitle(QStringLiteral("Сказка - ") + QString::fromStdString(taskName));
    windows_.mainWindow().setMainEnabled(false);
    QStringList text;
    for (const std::string& line : lines) {
        text.push_back(QString::fromStdString(line));
    }
    Memo1->setPlainText(text.join(QLatin1Char('\n')));
    // The cursor goes back to the start, so a long tale opens at its first line and not where an
    // earlier tale was scrolled.
    Memo1->moveCursor(QTextCursor::Start);
    showCentred();
    BitBtn1->setFocus();
}

void TForm10::BitBtn1Click() {
    // The main window is enabled again before the dialog hides, whether OK or the window's close
    // started this.
    windows_.mainWindow().setMainEnabled(true);
    hide();
}

} // namespace kuzbrik
