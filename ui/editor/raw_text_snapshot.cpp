#include "ui/editor/raw_text_snapshot.h"

#include <QTextDocument>

namespace kuzbrik {

RawTextSnapshot& RawTextSnapshot::of(QTextDocument* document) {
    auto* snapshot = document->findChild<RawTextSnapshot*>(QString(), Qt::FindDirectChildrenOnly);
    return snapshot != nullptr ? *snapshot : *new RawTextSnapshot(document);
}

RawTextSnapshot::RawTextSnapshot(QTextDocument* document) : QObject(document), document_(document) {
    // Undone and redone edits change the contents too, and so the revision alone is not trusted.
    connect(document, &QTextDocument::contentsChange, this, [this] { valid_ = false; });
}

QString RawTextSnapshot::text() {
    if (!valid_ || revision_ != document_->revision()) {
        text_ = document_->toRawText();
        revision_ = document_->revision();
        valid_ = true;
        // Kept only until the event loop turns: a long text is not held twice while the pupil is idle.
        QMetaObject::invokeMethod(
            this,
            [this] {
                text_.clear();
                valid_ = false;
            },
            Qt::QueuedConnection);
    }
    return text_;
}

} // namespace kuzbrik
