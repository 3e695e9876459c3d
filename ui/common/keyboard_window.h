// The keyboard manners every window shares: Esc closes a window that has no cancel button of its own,
// Tab walks the controls in the order they are read on the screen, and the control with the focus is
// always plainly framed.
#pragma once

#include <initializer_list>

class QApplication;
class QWidget;

namespace kuzbrik {

// Esc closes `window` as its close box would. Dialogs need none: their Esc reaches their cancel button.
void closeOnEscape(QWidget* window);

// Tab walks `controls` first to last (and Shift+Tab back); the controls of a window keep the order of
// their creation otherwise, which is seldom the order in which a pupil reads them.
void setTabChain(std::initializer_list<QWidget*> controls);

// Draws a thick dark frame around the control with the keyboard focus in every window, over the
// style's own faint hint, so that a pupil who works without a mouse always sees where the keys go.
void showFocusFrames(QApplication& application);

} // namespace kuzbrik
