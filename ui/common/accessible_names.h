// Names and descriptions that a screen reader reads for a window's controls, given in one table per
// window. A control with a visible caption is read by that caption; the table names the rest:
// pictures, lists, fields, and the labels whose text alone says nothing.
#pragma once

#include <initializer_list>

class QLabel;
class QString;
class QWidget;

namespace kuzbrik {

struct ControlName {
    const char* object;                // the control's object name
    const char* name;                  // what the screen reader calls it
    const char* description = nullptr; // what it is for, where the name does not say
};

// Gives every control of the table its name and description, and names the window's standard
// parts (below). A control the window lacks is skipped: the window tests walk every window
// and fail on any control left without a name.
void nameControls(QWidget& window, std::initializer_list<ControlName> names);

// A label whose text may be empty (a status line, a footer): read by its text, and by `name` while
// the text is empty. Call it before anything asks for the label's accessible interface.
void nameWhenEmpty(QLabel* label, const QString& name);

// The parts Qt builds into windows: scroll bars by their direction, the areas inside lists and text
// fields, tab bars and the pages behind the tabs, the lists of combo boxes, menus by their titles;
// and the line numbers beside a program editor.
void nameStandardParts(QWidget& window);

} // namespace kuzbrik
