// A short fingerprint of a text, so the keeper of unsaved text can tell a changed text from the one
// it last wrote (or the one saved in a program file) without holding a second copy of it.
#pragma once

#include <QHashFunctions>
#include <QStringView>

#include <cstddef>

namespace kuzbrik {

struct TextPrint {
    qsizetype size = -1; // -1: no text
    std::size_t first = 0;
    std::size_t second = 0;
    bool operator==(const TextPrint&) const = default;
};

// Two hashes with different seeds and the length: texts that differ get different prints but for a
// chance far below any disk's error rate.
inline TextPrint printOf(QStringView text) {
    return {text.size(), qHash(text, 0x9e3779b97f4a7c15ULL), qHash(text, 0x2545f4914f6cdd1dULL)};
}

} // namespace kuzbrik
