// The teacher's guide: a Markdown file installed with the program, shown read-only from the help window.
#pragma once

#include <QString>

class QTextBrowser;
class QWidget;

namespace kuzbrik {

// Where the guide is: set once at start-up (the installed copy, or the sources' copy in the build folder).
void setTeacherGuidePath(const QString& path);

// A read-only window with the guide, owned by `parent`; nullptr, after a message naming the file, when
// the guide cannot be read.
QTextBrowser* openTeacherGuide(QWidget* parent);

} // namespace kuzbrik
