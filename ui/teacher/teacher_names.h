// What a screen reader calls the controls of the teacher's windows: the password window and the
// task editor. One table per window.
#pragma once

class QWidget;

namespace kuzbrik {

void namePasswordControls(QWidget& password);
void nameTaskEditorControls(QWidget& editor);

} // namespace kuzbrik
