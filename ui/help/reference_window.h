// The language reference window: every statement, condition and word with a working example and, where
// the example moves the executor, its field before and after, drawn as the main window draws the board.
#pragma once

#include <QString>

#include <string>

class QTextBrowser;
class QWidget;

namespace kuzbrik {

// Where the pictures of section `index` (from 0) are kept in the window's document.
QString referenceBeforeName(int index);
QString referenceAfterName(int index);

// A read-only window owned by `parent`, with the executor's pictures and the grid from the data folder
// (sections without pictures when they cannot be read).
QTextBrowser* openLanguageReference(QWidget* parent, const std::string& dataDir);

} // namespace kuzbrik
