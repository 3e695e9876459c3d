// The document's raw text (block separators as U+2029) copied once per change of the text and
// shared, read-only, by every worker that needs it: the unsaved-text keeper and the typing check both
// end their pause at the same moment and would otherwise copy a long text twice on the window's thread.
#pragma once

#include <QObject>
#include <QString>

class QTextDocument;

namespace kuzbrik {

class RawTextSnapshot : public QObject {
    Q_OBJECT
public:
    // The snapshot of `document`'s text, made a child of the document on first use.
    static RawTextSnapshot& of(QTextDocument* document);

    // The text as it is now; callers within one turn of the event loop share one copy. The QString
    // is implicitly shared, so handing it to another thread copies nothing.
    QString text();

private:
    explicit RawTextSnapshot(QTextDocument* document);

    QTextDocument* document_;
    QString text_;
    int revision_ = -1;
    bool valid_ = false;
};

} // namespace kuzbrik
