// A short fingerprint of a text, so the keeper of unsaved text can tell a changed text from the one
// it last wrote (or the one saved in a program file) without holding a second copy of it.
#pragma once

#include "ui/editor/raw_text_snapshot.h"

#include <QStringView>

#include <bit>
#include <cstdint>
#include <utility>

namespace kuzbrik {

struct TextPrint {
    qsizetype size = -1; // -1: no text
    std::uint64_t first = 0;
    std::uint64_t second = 0;
    bool operator==(const TextPrint&) const = default;
};

// Two unrelated hashes of the UTF-16 units and the length: texts that differ get different prints but
// for a chance far below any disk's error rate. The units may come in parts: a text in pieces gets
// the print of the whole.
class TextPrinter {
public:
    void add(QStringView part) {
        for (const QChar unit : part) {
            const std::uint64_t code = unit.unicode();
            first_ = (first_ ^ code) * 0x100000001b3ULL;                      // FNV-1a
            second_ = (std::rotl(second_, 5) ^ code) * 0x9e3779b97f4a7c15ULL; // Fibonacci mixing
        }
        size_ += part.size();
    }
    TextPrint print() const { return {size_, first_, second_}; }

private:
    qsizetype size_ = 0;
    std::uint64_t first_ = 0xcbf29ce484222325ULL;
    std::uint64_t second_ = 0x2545f4914f6cdd1dULL;
};

inline TextPrint printOf(QStringView text) {
    TextPrinter printer;
    printer.add(text);
    return printer.print();
}

// The print of the text the pieces make when joined.
inline TextPrint printOf(const RawText& text) {
    TextPrinter printer;
    const QChar separator(0x2029);
    bool firstPiece = true;
    for (const QStringView piece : text.pieces()) {
        if (!std::exchange(firstPiece, false)) {
            printer.add(QStringView(&separator, 1));
        }
        printer.add(piece);
    }
    return printer.print();
}

} // namespace kuzbrik
