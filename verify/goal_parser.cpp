/*
 * Turns goal-file text into a Goal. The text is split into lines at CRLF, CR or LF, and each line
 * is cut into tokens. A LineReader then reads the tokens, and the line's first word chooses which
 * condition reader parses the rest. Each faulty line yields one message, the first fault found on
 * it. After kMaxGoalMessages messages, further faulty lines are only counted. The goal is returned
 * only when every line is good and at least one condition was read.
 */
#include "verify/goal_parser.h"

#include "text/utf8.h"
#include "verify/goal_tokens.h"
#include "verify/goal_words.h"
#include "verify/places.h"

#include <algorithm>
#include <charconv>

namespace kuzbrik {
namespace {

// The words of one line, read from the left; the first fault found is kept in `error`.
class LineReader {
public:
    explicit LineReader(std::vector<GoalToken> tokens) : tokens_(std::move(tokens)) {}

    // peek and take do not check the end; each caller tests atEnd first, or knows at least one
    // word is left.
    bool atEnd() const { return next_ >= tokens_.size(); }
    const GoalToken& peek() const { return tokens_[next_]; }
    const GoalToken& take() { return tokens_[next_++]; }
    // Takes the next word when its key is `key`.
    bool skip(std::string_view key) {
        if (!atEnd() && peek().key == key) {
            ++next_;
            return true;
        }
        return false;
    }
    // Keeps only the first reason, so a later, vaguer fault cannot replace it. It always returns
    // false, so callers can write return in.fail(...).
    bool fail(std::string reason) {
        if (error.empty()) {
            error = std::move(reason);
        }
        return false;
    }

    std::string error;

private:
    std::vector<GoalToken> tokens_;
    std::size_t next_ = 0;
};

std::string quoted(std::string_view text) {
    return "«" + std::string(text) + "»";
}

// PLACE := column letter a..h and row 1..8, e.g. "d8"
bool readPlace(LineReader& in, Place& place) {
    if (in.atEnd()) {
        return in.fail("не хватает клетки, например d8");
    }
    const GoalToken& token = in.take();
    const std::optional<Place> parsed = parsePlace(token.text);
    if (!parsed) {
        return in.fail("нужна клетка от a1 до h8, а написано " + quoted(token.text));
    }
    place = *parsed;
    return true;
}

// Colour words read and still waiting for their "кубик".
struct PendingColours {
    std::vector<CellKind> kinds;
    std::string lastWord; // as written, for a message
};

// The cube words of one kind after its colour words: CUBE [с буквой]
bool readCube(LineReader& in, PendingColours& colours, std::vector<CellKind>& kinds) {
    // "кубик с буквой" may follow no colour or only "серый". any_of over no colours is false, so a
    // bare "кубик с буквой" passes.
    if (in.skip("с")) {
        if (in.atEnd() || !isLetterWord(in.take().key)) {
            return in.fail("после слов «кубик с» нужно слово «буквой»");
        }
        if (std::any_of(colours.kinds.begin(), colours.kinds.end(),
                        [](CellKind c) { return c != CellKind::Gray; })) {
            return in.fail("кубик с буквой всегда серый");
        }
        kinds.push_back(CellKind::Lettered);
    } else if (colours.kinds.empty()) {
        // A bare "кубик" accepts a cube of any kind.
        kinds.push_back(CellKind::AnyCube);
    } else {
        // "красный или синий кубик" adds Red and Blue.
        kinds.insert(kinds.end(), colours.kinds.begin(), colours.kinds.end());
    }
    // Clearing the colours here makes the next KIND start without leftover colours.
    colours.kinds.clear();
    return true;
}

bool colourWithoutCube(LineReader& in, const PendingColours& colours) {
    return in.fail("после слова " + quoted(colours.lastWord) + " нужно слово «кубик»");
}

// One word of KINDS (see readKinds).
bool readKindWord(LineReader& in, const GoalToken& word, PendingColours& colours,
                  std::vector<CellKind>& kinds) {
    // A colour word only waits; it becomes a kind when its "кубик" arrives.
    if (const std::optional<CellKind> colour = colourWord(word.key)) {
        colours.kinds.push_back(*colour);
        colours.lastWord = word.text;
        return true;
    }
    if (isCubeWord(word.key)) {
        return readCube(in, colours, kinds);
    }
    const bool empty = isEmptyWord(word.key);
    if (!empty && !isWallWord(word.key)) {
        return in.fail("неизвестное слово " + quoted(word.text));
    }
    if (!colours.kinds.empty()) {
        return colourWithoutCube(in, colours);
    }
    // The word "клетка" after "пустая" is optional and is taken here, so it is not read as a kind.
    if (empty && !in.atEnd() && isCellWord(in.peek().key)) {
        in.take();
    }
    kinds.push_back(empty ? CellKind::Empty : CellKind::Wall);
    return true;
}

// What the word before the one being read was, for "или", which needs a kind on each side.
enum class Before { Nothing, Kind, Or };

bool readOr(LineReader& in, Before before) {
    if (before == Before::Nothing) {
        return in.fail("перед словом «или» не сказано, что может быть в клетке");
    }
    if (before == Before::Or) {
        return in.fail("слово «или» написано два раза подряд");
    }
    if (in.atEnd()) {
        return in.fail("после слова «или» не сказано, что ещё может быть в клетке");
    }
    return true;
}

// KINDS := KIND {или KIND}
// KIND  := COLOUR {или COLOUR} CUBE | CUBE | пусто | пустая [клетка] | стена
bool readKinds(LineReader& in, std::vector<CellKind>& kinds) {
    PendingColours colours;
    Before before = Before::Nothing;
    while (!in.atEnd()) {
        const GoalToken& word = in.take();
        const bool isOr = word.key == "или";
        // Trace of "красный или синий кубик или стена": Red and Blue wait as colours, "кубик" adds
        // both, and "стена" adds Wall.
        if (isOr ? !readOr(in, before) : !readKindWord(in, word, colours, kinds)) {
            return false;
        }
        before = isOr ? Before::Or : Before::Kind;
    }
    // A colour still waiting at the end of the line has no "кубик" after it.
    if (!colours.kinds.empty()) {
        return colourWithoutCube(in, colours);
    }
    if (kinds.empty()) {
        return in.fail("не сказано, что должно быть в клетке");
    }
    return true;
}

// исполнитель [стоит] [на] [клетке] PLACE | исполнитель [стоит] на старте
bool readExecutor(LineReader& in, Condition& condition) {
    // "на" followed by "старт" or "старте" asks for the start cell. Otherwise "клетке" is optional
    // and a place must follow, so "исполнитель на c3" is read as a place.
    in.skip("стоит");
    const bool on = in.skip("на");
    if (on && (in.skip("старте") || in.skip("старт"))) {
        condition.type = ConditionType::ExecutorAtStart;
        return true;
    }
    in.skip("клетке");
    condition.type = ConditionType::ExecutorAt;
    return readPlace(in, condition.place);
}

// клетка PLACE KINDS
bool readCell(LineReader& in, Condition& condition) {
    condition.type = ConditionType::CellHolds;
    return readPlace(in, condition.place) && readKinds(in, condition.kinds);
}

bool readRowArea(LineReader& in, Area& area) {
    // With no word left, the message leaves out "а написано".
    const std::string written = in.atEnd() ? "" : in.take().text;
    const std::optional<int> y = parseRow(written);
    if (!y) {
        return in.fail("нужен номер ряда от 1 до 8" +
                       (written.empty() ? "" : ", а написано " + quoted(written)));
    }
    // The row spans every column, so its cellCount is kFieldSize.
    area = {AreaShape::Row, {1, *y}, {kFieldSize, *y}};
    return true;
}

bool readColumnArea(LineReader& in, Area& area) {
    const std::string written = in.atEnd() ? "" : in.take().text;
    const std::optional<int> x = parseColumn(written);
    if (!x) {
        return in.fail("нужна буква столбца от a до h" +
                       (written.empty() ? "" : ", а написано " + quoted(written)));
    }
    area = {AreaShape::Column, {*x, 1}, {*x, kFieldSize}};
    return true;
}

// клетки [от] PLACE (- | до) PLACE: the two corners, in any order
bool readRectangle(LineReader& in, Area& area) {
    Place first;
    Place second;
    in.skip("от");
    if (!readPlace(in, first)) {
        return false;
    }
    if (!in.skip("-") && !in.skip("до")) {
        return in.fail("между двумя углами нужен знак «-», например b1-h8");
    }
    if (!readPlace(in, second)) {
        return false;
    }
    // The corners are put in order, so "h8-b1" and "b1-h8" give the same area and keep from <= to,
    // as Area requires.
    area = {AreaShape::Rectangle,
            {std::min(first.x, second.x), std::min(first.y, second.y)},
            {std::max(first.x, second.x), std::max(first.y, second.y)}};
    return true;
}

// COUNT := нет | [ровно] NUMBER
bool readCount(LineReader& in, const Area& area, int& count) {
    if (in.skip("нет")) {
        count = 0;
        return true;
    }
    in.skip("ровно");
    if (in.atEnd()) {
        return in.fail("нужно число клеток");
    }
    const std::string& written = in.take().text;
    const char* end = written.data() + written.size();
    // The whole word must be digits. from_chars reads a leading minus for int, and such a count is
    // refused by the check below.
    const auto [ptr, ec] = std::from_chars(written.data(), end, count);
    if (ec != std::errc() || ptr != end || count < 0) {
        return in.fail("нужно число клеток, а написано " + quoted(written));
    }
    // Example: a row has 8 cells, so "ряд 3 ровно 9 стена" fails with "клеток здесь всего 8, а
    // нужно 9".
    if (count > area.cellCount()) {
        return in.fail("клеток здесь всего " + std::to_string(area.cellCount()) + ", а нужно " + written);
    }
    return true;
}

// AREA COUNT KINDS, AREA := ряд ROW | столбец COLUMN | клетки RECTANGLE | поле
bool readAreaCount(LineReader& in, const std::string& areaWord, Condition& condition) {
    condition.type = ConditionType::AreaCount;
    bool ok = true;
    if (areaWord == "ряд") {
        ok = readRowArea(in, condition.area);
    } else if (areaWord == "столбец") {
        ok = readColumnArea(in, condition.area);
    } else if (areaWord == "клетки") {
        ok = readRectangle(in, condition.area);
    } else {
        // "поле" takes the default Area, which is the whole board.
        condition.area = Area{};
    }
    // The area must come first, because readCount compares the count with the area's size.
    return ok && readCount(in, condition.area, condition.count) && readKinds(in, condition.kinds);
}

// слово PLACE LETTERS
bool readWord(LineReader& in, Condition& condition) {
    condition.type = ConditionType::Word;
    if (!readPlace(in, condition.place)) {
        return false;
    }
    if (in.atEnd()) {
        return in.fail("после клетки нужно само слово");
    }
    const std::string& word = in.take().text;
    condition.letters = splitCharacters(word);
    // The last letter lands on column x + letters - 1. Example: from f (x = 6), three letters end
    // at h and fit, while four would need a ninth column.
    if (condition.place.x + static_cast<int>(condition.letters.size()) - 1 > kFieldSize) {
        return in.fail("слово " + quoted(word) + " не помещается на поле вправо от клетки " +
                       placeName(condition.place));
    }
    return true;
}

bool readCondition(LineReader& in, Condition& condition) {
    // This take needs no end check, because blank lines are skipped before readCondition is
    // called.
    const GoalToken& first = in.take();
    bool ok = false;
    if (first.key == "исполнитель" || first.key == "кузябрик") {
        ok = readExecutor(in, condition);
    } else if (first.key == "клетка") {
        ok = readCell(in, condition);
    } else if (first.key == "ряд" || first.key == "столбец" || first.key == "клетки" || first.key == "поле") {
        ok = readAreaCount(in, first.key, condition);
    } else if (first.key == "слово") {
        ok = readWord(in, condition);
    } else {
        return in.fail("неизвестное слово " + quoted(first.text));
    }
    // A condition read in full still fails if words are left over.
    if (ok && !in.atEnd()) {
        return in.fail("лишнее слово " + quoted(in.peek().text));
    }
    return ok;
}

// "В файле usl/T.goal ошибки есть ещё в 12 строках": the faults past the first few, counted only.
std::string moreFaultsText(const std::string& place, long long lines) {
    // Counts ending in 1, but not in 11, take "строке" (1, 21); all others take "строках".
    const bool one = lines % 10 == 1 && lines % 100 != 11;
    return place + " ошибки есть ещё в " + std::to_string(lines) + (one ? " строке" : " строках");
}

} // namespace

GoalParse parseGoal(std::string_view text, const std::string& displayName) {
    return parseGoalAt(text, "В файле " + displayName, displayName);
}

// The place prefix is kept apart from displayName, so the caller chooses how messages name the
// source, while the goal keeps the file's name.
GoalParse parseGoalAt(std::string_view text, const std::string& place, const std::string& displayName) {
    GoalParse parse;
    Goal goal{displayName, {}};
    long long moreFaultyLines = 0; // past the messages kept
    std::size_t number = 0;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = text.find_first_of("\r\n", start);
        const std::string_view line = text.substr(start, end == std::string_view::npos ? end : end - start);
        ++number;
        start = end == std::string_view::npos   ? text.size()
                : text.substr(end, 2) == "\r\n" ? end + 2
                                                : end + 1;
        LineReader in(goalTokens(line));
        // Blank lines are skipped but still counted, so the line numbers in messages stay right.
        if (in.atEnd()) {
            continue;
        }
        Condition condition;
        condition.line = static_cast<int>(number);
        if (readCondition(in, condition)) {
            goal.conditions.push_back(std::move(condition));
        } else if (parse.errors.size() < kMaxGoalMessages) {
            parse.errors.push_back(place + " в строке " + std::to_string(number) + ": " + in.error);
        } else {
            ++moreFaultyLines;
        }
    }
    if (moreFaultyLines > 0) {
        parse.errors.push_back(moreFaultsText(place, moreFaultyLines));
    }
    // A file with no faults but no conditions either is still refused.
    if (parse.errors.empty() && goal.conditions.empty()) {
        parse.errors.push_back(place + " нет ни одного условия");
    }
    // One bad line keeps the whole goal back, so the task runs as if it had no goal.
    if (parse.errors.empty()) {
        parse.goal = std::move(goal);
    }
    return parse;
}

} // namespace kuzbrik
