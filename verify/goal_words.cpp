#include "verify/goal_words.h"

#include <array>

namespace kuzbrik {
namespace {

constexpr unsigned char kCyrillicLead0 = 0xD0; // U+0400..U+043F
constexpr unsigned char kCyrillicLead1 = 0xD1; // U+0440..U+047F

// Lower-cases ASCII letters and the Cyrillic capitals А..Я and Ё in UTF-8 text.
std::string lowerBytes(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 'A' && c <= 'Z') {
            out += static_cast<char>(c - 'A' + 'a');
        } else if ((c == kCyrillicLead0 || c == kCyrillicLead1) && i + 1 < text.size()) {
            int code = ((c & 0x1F) << 6) | (static_cast<unsigned char>(text[i + 1]) & 0x3F);
            if (code >= 0x410 && code <= 0x42F) {
                code += 0x20;
            } else if (code == 0x401) {
                code = 0x451;
            }
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
            ++i;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

template <std::size_t N> bool isOneOf(std::string_view word, const std::array<std::string_view, N>& forms) {
    for (const std::string_view form : forms) {
        if (word == form) {
            return true;
        }
    }
    return false;
}

struct ColourStem {
    std::string_view stem;
    CellKind kind;
};
constexpr std::array<ColourStem, 6> kColourStems{{
    {"зелен", CellKind::Green},
    {"син", CellKind::Blue},
    {"красн", CellKind::Red},
    {"желт", CellKind::Yellow},
    {"сер", CellKind::Gray},
    {"цветн", CellKind::Coloured},
}};
constexpr std::array<std::string_view, 13> kAdjectiveEndings{
    "ый", "ий", "ой", "ая", "яя", "ое", "ее", "ые", "ие", "ых", "их", "ого", "его",
};

} // namespace

std::string lowerCase(std::string_view text) {
    return lowerBytes(text);
}

std::string keywordForm(std::string_view word) {
    std::string out = lowerBytes(word);
    const std::string_view yo = "ё";
    for (std::size_t at = out.find(yo); at != std::string::npos; at = out.find(yo, at)) {
        out.replace(at, yo.size(), "е");
    }
    return out;
}

std::optional<CellKind> colourWord(std::string_view keyword) {
    for (const ColourStem& colour : kColourStems) {
        if (keyword.substr(0, colour.stem.size()) == colour.stem &&
            isOneOf(keyword.substr(colour.stem.size()), kAdjectiveEndings)) {
            return colour.kind;
        }
    }
    return std::nullopt;
}

bool isCubeWord(std::string_view keyword) {
    return isOneOf(keyword, std::array<std::string_view, 4>{"кубик", "кубика", "кубики", "кубиков"});
}

bool isWallWord(std::string_view keyword) {
    return isOneOf(keyword,
                   std::array<std::string_view, 6>{"стена", "стены", "стен", "стенка", "стенки", "стенок"});
}

bool isEmptyWord(std::string_view keyword) {
    return isOneOf(keyword, std::array<std::string_view, 5>{"пусто", "пустая", "пустой", "пустые", "пустых"});
}

bool isCellWord(std::string_view keyword) {
    return isOneOf(keyword, std::array<std::string_view, 3>{"клетка", "клетки", "клеток"});
}

bool isLetterWord(std::string_view keyword) {
    return isOneOf(keyword, std::array<std::string_view, 2>{"буквой", "буквами"});
}

const KindNames& kindNames(CellKind kind) {
    static constexpr KindNames kEmpty{"пустая клетка", "пустые клетки", "пустых клеток", "пусто",
                                      Gender::Neuter};
    static constexpr KindNames kWall{"стена", "стены", "стен", "стена", Gender::Feminine};
    static constexpr KindNames kGreen{"зелёный кубик", "зелёных кубика", "зелёных кубиков", "зелёный кубик",
                                      Gender::Masculine};
    static constexpr KindNames kBlue{"синий кубик", "синих кубика", "синих кубиков", "синий кубик",
                                     Gender::Masculine};
    static constexpr KindNames kRed{"красный кубик", "красных кубика", "красных кубиков", "красный кубик",
                                    Gender::Masculine};
    static constexpr KindNames kYellow{"жёлтый кубик", "жёлтых кубика", "жёлтых кубиков", "жёлтый кубик",
                                       Gender::Masculine};
    static constexpr KindNames kGray{"серый кубик", "серых кубика", "серых кубиков", "серый кубик",
                                     Gender::Masculine};
    static constexpr KindNames kLettered{"кубик с буквой", "кубика с буквами", "кубиков с буквами",
                                         "кубик с буквой", Gender::Masculine};
    static constexpr KindNames kColoured{"цветной кубик", "цветных кубика", "цветных кубиков",
                                         "цветной кубик", Gender::Masculine};
    static constexpr KindNames kAnyCube{"кубик", "кубика", "кубиков", "кубик", Gender::Masculine};
    switch (kind) {
    case CellKind::Empty:
        return kEmpty;
    case CellKind::Wall:
        return kWall;
    case CellKind::Green:
        return kGreen;
    case CellKind::Blue:
        return kBlue;
    case CellKind::Red:
        return kRed;
    case CellKind::Yellow:
        return kYellow;
    case CellKind::Gray:
        return kGray;
    case CellKind::Lettered:
        return kLettered;
    case CellKind::Coloured:
        return kColoured;
    case CellKind::AnyCube:
        break;
    }
    return kAnyCube;
}

std::string_view countForm(const KindNames& names, int count) {
    const int lastTwo = count % 100;
    const int last = count % 10;
    if (last == 1 && lastTwo != 11) {
        return names.one;
    }
    if (last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14)) {
        return names.few;
    }
    return names.many;
}

} // namespace kuzbrik
