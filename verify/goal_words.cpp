/*
 * Recognises the words of the goal language and names kinds back in messages. A teacher's word is
 * first brought to its keyword form: case folded, ё replaced by е. It is then compared byte for
 * byte with fixed lists of forms, or, for colours, with a stem followed by one of the adjective
 * endings. kindNames and countForm go the other way, choosing the written noun for a kind and a
 * count.
 */
#include "verify/goal_words.h"

#include "text/case_fold.h"

#include <array>

namespace kuzbrik {
namespace {

// Exact comparison only, so the word must already be in keyword form; the lists are written with е
// and in lower case.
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
// The stems use е, not ё, because keys have ё replaced: "Зелёные" becomes "зеленые", which is
// "зелен" + "ые".
constexpr std::array<ColourStem, 6> kColourStems{{
    {"зелен", CellKind::Green},
    {"син", CellKind::Blue},
    {"красн", CellKind::Red},
    {"желт", CellKind::Yellow},
    {"сер", CellKind::Gray},
    {"цветн", CellKind::Coloured},
}};
// A colour matches only as stem plus exactly one of these endings: "синий" is "син" + "ий" and
// "серого" is "сер" + "ого", but a bare stem or "красному" names nothing.
constexpr std::array<std::string_view, 13> kAdjectiveEndings{
    "ый", "ий", "ой", "ая", "яя", "ое", "ее", "ые", "ие", "ых", "их", "ого", "его",
};

} // namespace

std::string lowerCase(std::string_view text) {
    return foldCase(text);
}

std::string keywordForm(std::string_view word) {
    std::string out = foldCase(word);
    const std::string_view yo = "ё";
    // The search resumes at `at`. This is safe because the replacement "е" contains no "ё", so a
    // replaced spot is never found again.
    for (std::size_t at = out.find(yo); at != std::string::npos; at = out.find(yo, at)) {
        out.replace(at, yo.size(), "е");
    }
    return out;
}

std::optional<CellKind> colourWord(std::string_view keyword) {
    for (const ColourStem& colour : kColourStems) {
        // When the keyword is shorter than the stem, the first test fails, and && keeps the second
        // substr from being given a position past the end.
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

// The tables are static constexpr, so the returned reference stays valid for the whole run. The
// display names keep ё. AnyCube, and any value not listed in the switch, gets kAnyCubeNames.
const KindNames& kindNames(CellKind kind) {
    static constexpr KindNames kEmptyNames{"пустая клетка", "пустые клетки", "пустых клеток", "пусто",
                                           Gender::Neuter};
    static constexpr KindNames kWallNames{"стена", "стены", "стен", "стена", Gender::Feminine};
    static constexpr KindNames kGreenNames{"зелёный кубик", "зелёных кубика", "зелёных кубиков",
                                           "зелёный кубик", Gender::Masculine};
    static constexpr KindNames kBlueNames{"синий кубик", "синих кубика", "синих кубиков", "синий кубик",
                                          Gender::Masculine};
    static constexpr KindNames kRedNames{"красный кубик", "красных кубика", "красных кубиков",
                                         "красный кубик", Gender::Masculine};
    static constexpr KindNames kYellowNames{"жёлтый кубик", "жёлтых кубика", "жёлтых кубиков", "жёлтый кубик",
                                            Gender::Masculine};
    static constexpr KindNames kGrayNames{"серый кубик", "серых кубика", "серых кубиков", "серый кубик",
                                          Gender::Masculine};
    static constexpr KindNames kLetteredNames{"кубик с буквой", "кубика с буквами", "кубиков с буквами",
                                              "кубик с буквой", Gender::Masculine};
    static constexpr KindNames kColouredNames{"цветной кубик", "цветных кубика", "цветных кубиков",
                                              "цветной кубик", Gender::Masculine};
    static constexpr KindNames kAnyCubeNames{"кубик", "кубика", "кубиков", "кубик", Gender::Masculine};
    switch (kind) {
    case CellKind::Empty:
        return kEmptyNames;
    case CellKind::Wall:
        return kWallNames;
    case CellKind::Green:
        return kGreenNames;
    case CellKind::Blue:
        return kBlueNames;
    case CellKind::Red:
        return kRedNames;
    case CellKind::Yellow:
        return kYellowNames;
    case CellKind::Gray:
        return kGrayNames;
    case CellKind::Lettered:
        return kLetteredNames;
    case CellKind::Coloured:
        return kColouredNames;
    case CellKind::AnyCube:
        break;
    }
    return kAnyCubeNames;
}

// Examples: 1 and 21 give one; 11 gives many, because its last two digits are 11; 22 gives few;
// 12, 13, 14 and 112 give many; 0 and 5 give many. A negative count keeps its sign under %, so it
// also falls to many.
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
