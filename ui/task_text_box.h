// The main window's task text box: how it is made, and how much of a statement it shows unscrolled.
#pragma once

#include <QRect>

class QPlainTextEdit;
class QString;

namespace kuzbrik {

// Its place and size in the main window at scale 1, as a 1024 x 768 screen shows it.
inline constexpr QRect kTaskTextBoxPlace{8, 471, 425, 74};

// Read-only, Arial 14, its vertical scroll bar always shown.
void setUpTaskTextBox(QPlainTextEdit& box);

// The lines a statement takes in the box at scale 1 once wrapped, and the lines the box shows at once.
struct TextFit {
    int lines = 0;
    int shown = 0;
    bool fits() const { return lines <= shown; }
};

// Lays the text out in a box made like the main window's, of its size at scale 1.
TextFit taskTextFit(const QString& text);

} // namespace kuzbrik
