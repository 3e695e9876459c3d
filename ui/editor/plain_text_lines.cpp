#include "ui/editor/plain_text_lines.h"

#include "text/utf8.h"

#include <QTextDocument>

namespace kuzbrik {
namespace {

// The raw text's line breaks as the plain form has them: frame marks, paragraph and line separators,
// and the text's own "\n" and "\r".
bool isBreak(char16_t unit) {
    return unit == u'\n' || unit == u'\r' || unit == 0x2028 || unit == 0x2029 || unit == 0xFDD0 ||
           unit == 0xFDD1;
}

bool isHighSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit < 0xDC00;
}

bool isLowSurrogate(char16_t unit) {
    return unit >= 0xDC00 && unit < 0xE000;
}

// The most UTF-8 bytes the units [begin, end) take: exact but for surrogates, which take at most three
// bytes a unit (a pair four, a lone one a single "?").
std::size_t utf8Bound(const char16_t* begin, const char16_t* end) {
    std::size_t bytes = 0;
    for (const char16_t* unit = begin; unit != end; ++unit) {
        bytes += *unit < 0x80 ? 1 : *unit < 0x800 ? 2 : 3;
    }
    return bytes;
}

// Writes the units [begin, end) as UTF-8 at out, as QString::toUtf8 does after toPlainText: a no-break
// space becomes a space, a lone surrogate "?". Returns the end of what was written.
char* writeLine(const char16_t* begin, const char16_t* end, char* out) {
    for (const char16_t* at = begin; at != end; ++at) {
        const char16_t unit = *at;
        if (unit < 0x80) { // most of a program's text, so looked at first
            *out++ = static_cast<char>(unit);
        } else if (unit == 0x00A0) {
            *out++ = ' ';
        } else if (unit < 0x800 || !isSurrogate(unit)) { // the short form's test first, as for Cyrillic
            out = writeBmpUtf8(unit, out);
        } else if (isHighSurrogate(unit) && at + 1 != end && isLowSurrogate(at[1])) {
            out = writeUtf8(0x10000 + ((unit - 0xD800u) << 10) + (at[1] - 0xDC00u), out);
            ++at;
        } else {
            *out++ = '?';
        }
    }
    return out;
}

} // namespace

std::vector<std::string> rawTextLines(QStringView raw, std::size_t expectedLines) {
    std::vector<std::string> lines;
    lines.reserve(expectedLines);
    const char16_t* const text = raw.utf16();
    const char16_t* const textEnd = text + raw.size();
    const char16_t* start = text;
    while (start != textEnd) {
        const char16_t* end = start;
        while (end != textEnd && !isBreak(*end)) {
            ++end;
        }
        std::string& line = lines.emplace_back(utf8Bound(start, end), '\0');
        line.resize(static_cast<std::size_t>(writeLine(start, end, line.data()) - line.data()));
        if (end == textEnd) {
            break;
        }
        // "\r\n" is one break; the break that ends the text starts no further line.
        start = end + (*end == u'\r' && end + 1 != textEnd && isBreak(end[1]) && end[1] != u'\r' ? 2 : 1);
    }
    return lines;
}

std::vector<std::string> plainTextLines(const QTextDocument& document) {
    return rawTextLines(document.toRawText(), static_cast<std::size_t>(document.blockCount()));
}

DocumentLines::DocumentLines(QTextDocument* document) : QObject(document), document_(document) {
    // Every change of the text, undone and redone ones too, is a change of contents.
    connect(document, &QTextDocument::contentsChange, this, [this] { lines_.reset(); });
}

SharedLines DocumentLines::lines() {
    if (lines_ == nullptr || revision_ != document_->revision()) {
        lines_ = std::make_shared<const std::vector<std::string>>(plainTextLines(*document_));
        revision_ = document_->revision();
    }
    return lines_;
}

} // namespace kuzbrik
