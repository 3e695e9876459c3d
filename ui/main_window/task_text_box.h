// The main window's task text box: how it is made, and how much of a statement it shows unscrolled.
#pragma once

#include <QRect>

class QPlainTextEdit;
class QString;
class QTextCursor;

namespace kuzbrik {

// Its place and size in the main window at scale 1, as a 1024 x 768 screen shows it.
inline constexpr QRect kTaskTextBoxPlace{8, 471, 425, 74};

// Read-only, Arial 14, its vertical scroll bar always shown.
void setUpTaskTextBox(QPlainTextEdit& box);

// The lines a statement takes in the box at scale 1 once wrapped, and how many of them are out of
// sight until the box is scrolled.
struct TextFit {
    int lines = 0;
    int hidden = 0;
    bool fits() const { return hidden == 0; }
    int shown() const { return lines - hidden; }
};

// Lays the text out in a box made like the main window's, of its size at scale 1.
TextFit taskTextFit(const QString& text);

// Whether the line the cursor stands on is wholly in sight in the box as it is scrolled now.
bool lineInSight(const QPlainTextEdit& box, const QTextCursor& atLine);

} // namespace kuzbrik
