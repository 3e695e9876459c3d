// The colours a highlighted line carries, as "start+length:#colour" for each range, for comparing lines.
#pragma once

#include <QStringList>
#include <QTextBlock>
#include <QTextLayout>

namespace kuzbrik::testing {

inline QStringList coloursOf(const QTextBlock& block) {
    QStringList found;
    for (const QTextLayout::FormatRange& range : block.layout()->formats()) {
        found << QStringLiteral("%1+%2:%3")
                     .arg(range.start)
                     .arg(range.length)
                     .arg(range.format.foreground().color().name());
    }
    return found;
}

} // namespace kuzbrik::testing
