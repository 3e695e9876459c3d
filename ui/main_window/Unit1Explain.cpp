// The main window's words beside the status line: what a message means and what to change, and the
// note on the program view that a click brings the editor back.
#include "ui/editor/program_view.h"
#include "ui/main_window/Unit1.h"

#include "ui/common/controls.h"

#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>

#include <algorithm>

namespace kuzbrik {
namespace {

QLabel* makeQuietLabel(QWidget* parent, const char* name) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(arial(14));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor(96, 96, 96));
    label->setPalette(palette);
    label->hide();
    return label;
}

} // namespace

void TForm1::createExplanationControls(QWidget* client) {
    statusExplanation = makeQuietLabel(client, "statusExplanation");
    statusExplanation->setWordWrap(true);
    statusExplanation->setTextFormat(Qt::PlainText); // it quotes the pupil's own line
    statusExplanation->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    programViewNote = makeQuietLabel(client, "programViewNote");
    programViewNote->setText(QStringLiteral("Щёлкните по программе, чтобы снова её править"));
    programViewNote->setWordWrap(true);
}

void TForm1::showExplanation(const QString& text) {
    speakExplanation(text);
    statusExplanation->setText(text);
    statusExplanation->setVisible(!text.isEmpty());
    fitStatusLine();
}

void TForm1::showProgramViewNote(bool shown) {
    programViewNote->setVisible(shown);
    placeProgramViewNote();
}

// Just below the program view, where the editor's bottom edge is, and left of the clock: where the
// screen leaves too little room beside the clock (a large scale) the note wraps onto more lines.
void TForm1::placeProgramViewNote() {
    const QRect view = ListBox1->geometry();
    const int oneLine = programViewNote->fontMetrics().horizontalAdvance(programViewNote->text()) + 2;
    const int room = Label4->x() - 8 - view.left();
    const int width = std::max(40, std::min(oneLine, room));
    programViewNote->setGeometry(view.left(), view.bottom() + 4, width,
                                 programViewNote->heightForWidth(width));
    programViewNote->raise();
}

} // namespace kuzbrik
