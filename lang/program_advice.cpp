#include "lang/program_advice.h"

#include "lang/advice_words.h"
#include "lang/condition_codes.h"
#include "lang/messages.h"
#include "lang/program.h"
#include "lang/translator.h"
#include "text/utf8.h"

#include <algorithm>
#include <vector>

namespace kuzbrik {
namespace {

using namespace advice;

// The words of every line up to `end` (not included), comments that span lines left out.
std::vector<Words> wordsOfLines(std::span<const std::string> lines, size_t end) {
    std::vector<Words> result;
    bool inComment = false;
    for (size_t i = 0; i < std::min(end, lines.size()); ++i) {
        result.push_back(wordsOf(lines[i], inComment));
    }
    return result;
}

struct OpenBlock {
    std::string word; // the word that opened it: "повторить", "пока", "для", "если", "выбор"
    int line = 0;              // its index
    bool colourChoice = false; // a "выбор цвета"
};

bool opensLoop(std::string_view word) {
    return word == "повторить" || word == "пока" || word == "для";
}

std::string openingWord(const TBlock& block) {
    switch (block.blockKind) {
    case kWhileLoop:
        return "пока";
    case kRepeatLoop:
        return "повторить";
    case kForLoop:
        return "для";
    case kChoice:
        return "выбор";
    default:
        return "если";
    }
}

// The blocks still open at line `at`, outermost first: the translator reads the lines above it, which
// hold no fault (the message's line is the first faulty one), and leaves the blocks it has not seen
// closed without an end line.
std::vector<OpenBlock> openBlocksAt(std::span<const std::string> lines, int at) {
    const size_t end = std::min(lines.size(), static_cast<size_t>(std::max(at, 0)));
    Program program;
    translateLines(program, std::vector<std::string>(lines.begin(), lines.begin() + static_cast<long>(end)),
                   false);
    std::vector<OpenBlock> open;
    for (int i = 1; i <= std::min(program.blockCount, kMaxBlocks); ++i) {
        const TBlock& block = program.blockTable[static_cast<size_t>(i)];
        if (block.endLine == 0 && block.startLine < static_cast<int>(end)) {
            open.push_back({openingWord(block), block.startLine,
                            block.blockKind == kChoice && block.choiceKind() == kColourChoice});
        }
    }
    return open;
}

std::string lineNumber(int index) {
    return std::to_string(index + 1);
}

// "кц" where a branching is open, or "все" where a loop is: when the block the pupil meant to close
// lies further out, the closing word of the inner one is missing above this line.
std::string closingAdvice(const ProgramPlace& place, bool closesLoop) {
    const std::vector<OpenBlock> open = openBlocksAt(place.lines, place.line);
    if (open.empty()) {
        return {};
    }
    const auto meant = std::find_if(open.rbegin(), open.rend(), [closesLoop](const OpenBlock& block) {
        return opensLoop(block.word) == closesLoop;
    });
    if (meant == open.rend()) {
        return {};
    }
    const OpenBlock& inner = open.back();
    const std::string written = closesLoop ? "кц" : "все";
    const std::string missing = closesLoop ? "все" : "кц";
    return quoted(inner.word) + " в строке " + lineNumber(inner.line) +
           " не закрыто. Допишите перед этой строкой " + quoted(missing) + ": оно закроет " +
           quoted(inner.word) + ", а " + quoted(written) + " закроет " + quoted(meant->word) + " из строки " +
           lineNumber(meant->line) + ".";
}

std::string secondElseAdvice(const ProgramPlace& place) {
    const std::vector<OpenBlock> open = openBlocksAt(place.lines, place.line);
    if (open.empty() || open.back().word != "выбор") {
        return {};
    }
    return "У «выбор» только одно «иначе», и оно стоит последним, после всех «когда». Для другого случая "
           "напишите выше «иначе» ещё одну строку «когда …:», а лишнее «иначе» сотрите.";
}

struct Described {
    std::string name;
    int line = 0;
};

// The procedures the program describes, in their order.
std::vector<Described> proceduresOf(std::span<const std::string> lines) {
    std::vector<Described> found;
    const std::vector<Words> words = wordsOfLines(lines, lines.size());
    for (size_t i = 0; i < words.size(); ++i) {
        if (words[i].size() == 2 && words[i][0] == "процедура") {
            found.push_back({words[i][1], static_cast<int>(i)});
        }
    }
    return found;
}

// How near a typed name is to a described one: 0 for the same letters in another case, growing with
// the letters changed; the typed words are tried together and one by one ("два шага" is near "шаг").
int nameDistance(const Words& typed, const std::string& name) {
    const std::u32string wanted = decodeUtf8(lowered(name));
    int best = editDistance(decodeUtf8(lowered(joined(typed, 0, "_"))), wanted);
    for (const std::string& word : typed) {
        best = std::min(best, editDistance(decodeUtf8(lowered(word)), wanted) + (typed.size() > 1 ? 1 : 0));
    }
    return best;
}

std::string callAdvice(const ProgramPlace& place) {
    const Words words = wordsOf(place.lines[static_cast<size_t>(place.line)]);
    if (words.size() < 2 || words[0] != "исполнить") {
        return {};
    }
    const Words typed(words.begin() + 1, words.end());
    const std::vector<Described> all = proceduresOf(place.lines);
    const Described* nearest = nullptr;
    int nearestDistance = 3; // further than two letters off is another name
    for (const Described& procedure : all) {
        const int distance = nameDistance(typed, procedure.name);
        if (distance < nearestDistance) {
            nearest = &procedure;
            nearestDistance = distance;
        }
    }
    if (nearest == nullptr) {
        if (all.empty()) {
            return "В программе нет ни одной процедуры. Опишите процедуру " + quoted(joined(typed, 0, "_")) +
                   " выше строки «начало»: сначала строка «процедура» с её именем, потом её команды и "
                   "«конец процедуры».";
        }
        std::string names;
        for (const Described& procedure : all) {
            names += (names.empty() ? "" : ", ") + quoted(procedure.name);
        }
        return "Процедуры с таким именем нет. В программе описаны: " + names +
               ". Вызовите одну из них или опишите новую выше строки «начало».";
    }
    const std::string call = quoted("исполнить " + nearest->name);
    if (nearest->line > place.line) {
        return "Процедура " + quoted(nearest->name) + " описана ниже, в строке " + lineNumber(nearest->line) +
               ", а вызывать можно только процедуры, описанные выше. Перенесите её описание выше этой "
               "строки.";
    }
    return "Такой процедуры нет, есть " + quoted(nearest->name) + ": " + call +
           ". Имя пишется одним словом, большие и маленькие буквы различаются.";
}

// The line of the word hidden inside braces, or -1: the comment state carried over the lines shows
// which words Кузябрик reads.
int hiddenInBraces(std::span<const std::string> lines, std::string_view word) {
    const std::vector<Words> read = wordsOfLines(lines, lines.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        std::string raw = lines[i];
        std::replace_if(
            raw.begin(), raw.end(), [](char c) { return c == '{' || c == '}' || c == '\t'; }, ' ');
        const Words typed = wordsOf(raw);
        const bool typedHere = std::find(typed.begin(), typed.end(), word) != typed.end();
        const bool readHere = std::find(read[i].begin(), read[i].end(), word) != read[i].end();
        if (typedHere && !readHere) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

std::string bracesAdvice(const ProgramPlace& place, std::string_view word) {
    const int line = hiddenInBraces(place.lines, word);
    if (line < 0) {
        return {};
    }
    return "Строка " + lineNumber(line) + " со словом " + quoted(word) +
           " стоит внутри фигурных скобок. Всё от «{» до «}» — пояснение, и Кузябрик его не читает. Уберите "
           "скобки вокруг программы, а пояснения оставьте в скобках каждое в своей строке.";
}

// A "когда" line whose condition does not fit: the open "выбор" says which kind of condition it takes.
std::string whenAdvice(const ProgramPlace& place) {
    const Words words = wordsOf(place.lines[static_cast<size_t>(place.line)]);
    if (words.empty() || words[0] != "когда" || !words.back().ends_with(":") || words.back() == ":") {
        return {};
    }
    const std::vector<OpenBlock> open = openBlocksAt(place.lines, place.line);
    if (open.empty() || open.back().word != "выбор") {
        return {};
    }
    if (open.back().colourChoice) {
        return "Этот «выбор» — о цвете кубика: после «когда» пишут условие о кубике, одно, без «и» и «или»: "
               "«когда кубик "
               "красный:» или «когда кубик не синий:».";
    }
    return "Этот «выбор» — о направлениях: после «когда» пишут направление, одно, без «и» и «или»: «когда "
           "вверх "
           "можно:» или «когда влево нельзя:».";
}

// The place is in the program or just below its last line (a missing end's).
bool inProgram(const ProgramPlace& place) {
    return place.line >= 0 && static_cast<size_t>(place.line) <= place.lines.size();
}

bool onALine(const ProgramPlace& place) {
    return place.line >= 0 && static_cast<size_t>(place.line) < place.lines.size();
}

} // namespace

std::string branchingEndsWithVseAdvice(const ProgramPlace& place) {
    return inProgram(place) ? closingAdvice(place, true) : std::string();
}

std::string loopEndsWithKcAdvice(const ProgramPlace& place) {
    return inProgram(place) ? closingAdvice(place, false) : std::string();
}

std::string secondElseProgramAdvice(const ProgramPlace& place) {
    return inProgram(place) ? secondElseAdvice(place) : std::string();
}

std::string missingStartAdvice(const ProgramPlace& place) {
    return inProgram(place) ? bracesAdvice(place, "начало") : std::string();
}

std::string missingEndAdvice(const ProgramPlace& place) {
    return inProgram(place) ? bracesAdvice(place, "конец") : std::string();
}

std::string callProgramAdvice(const ProgramPlace& place) {
    return onALine(place) ? callAdvice(place) : std::string();
}

std::string badFormatProgramAdvice(const ProgramPlace& place) {
    return onALine(place) ? whenAdvice(place) : std::string();
}

} // namespace kuzbrik
