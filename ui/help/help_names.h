// What a screen reader calls the controls of the help windows: the language help, the about window,
// the language reference and the teacher's guide. One table per window.
#pragma once

class QWidget;

namespace kuzbrik {

void nameHelpControls(QWidget& help);
void nameAboutControls(QWidget& about);
// The reference and the guide: one text each, named by the window's title.
void nameReadingControls(QWidget& window, const char* textName);

} // namespace kuzbrik
