// The main window in the high-contrast view: its controls, the program's colours in the editor and the
// program view, and the small windows; the board takes it from the view settings when drawn.
#include "ui/main_window/Unit1.h"

#include "ui/common/dialog_window.h"
#include "ui/common/high_contrast.h"
#include "ui/editor/program_editor.h"
#include "ui/editor/program_highlighter.h"
#include "ui/editor/program_view_delegate.h"

#include <QListWidget>

namespace kuzbrik {

void TForm1::applyHighContrastView(bool on) {
    applyHighContrast(this, on);
    editor_->highlighter().setStrongColours(on);
    viewDelegate_->setStrongColours(on);
    ListBox1->viewport()->update();
    editor_->update();
    applyHighContrastToDialogWindows(on);
}

} // namespace kuzbrik
