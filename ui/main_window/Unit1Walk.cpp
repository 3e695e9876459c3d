// Lines the manual control's walk was turned into, put into the pupil's editor.
#include "ui/editor/insert_lines.h"
#include "ui/main_window/Unit1.h"

#include <QPlainTextEdit>

namespace kuzbrik {

// The editor shows again after manual control; a run's program view would hide where they went.
void TForm1::insertProgramLines(const std::vector<std::string>& lines) {
    if (session_.runState.runActive || !editorVisible()) {
        return;
    }
    QStringList text;
    for (const std::string& line : lines) {
        text << QString::fromStdString(line);
    }
    insertLinesAtCaret(*Memo1, text);
    Memo1->setFocus();
}

} // namespace kuzbrik
