/*
 * Builds random program text line by line for the translator tests. generate resets the shared
 * state, may write a header, emits up to three procedures and a main body, then may spoil each
 * line. body emits zero to three statements, and statement recurses back into body for nested
 * blocks. loopNames_ holds the "для" parameters currently in scope so expression can use them.
 * procedures_ holds the procedure names declared so far so calls can target them, and lines_
 * collects the output.
 */
#include "random_program.h"

namespace kuzbrik::testing {

// An optional leading sign, then one to three terms joined by + or -. Each term is an in-scope
// loop parameter (40% when any exist) or a number, usually below 5 and otherwise below 100000,
// giving for example "-2+a-3".
std::string RandomProgram::expression() {
    std::string e;
    if (chance(0.2)) {
        e += chance(0.5) ? "-" : "+";
    }
    const int terms = 1 + below(3);
    for (int i = 0; i < terms; ++i) {
        if (i > 0) {
            e += chance(0.5) ? "+" : "-";
        }
        if (!loopNames_.empty() && chance(0.4)) {
            e += pick(loopNames_);
        } else {
            e += std::to_string(below(chance(0.9) ? 5 : 100000));
        }
    }
    return e;
}

// choiceKind 0 forces a cube-colour test, 1 forces a direction test, and a negative value picks
// either at random. colon appends the ":" that "когда" lines end with.
std::string RandomProgram::condition(bool colon, int choiceKind) {
    static const std::vector<std::string> directions = {"вверх", "вниз", "влево", "вправо"};
    static const std::vector<std::string> colours = {"желтый", "зеленый", "синий", "красный"};
    const std::string c = colon ? ":" : "";
    const bool cube = choiceKind == 0 || (choiceKind < 0 && chance(0.5));
    if (!cube) {
        return pick(directions) + " " + (chance(0.5) ? "можно" : "нельзя") + c;
    }
    return std::string("кубик ") + (chance(0.4) ? "не " : "") + pick(colours) + c;
}

void RandomProgram::statement(int depth) {
    static const std::vector<std::string> moves = {"вверх", "вниз", "влево", "вправо"};
    // Past depth 3 only kind 0 is chosen, which reaches the default move, so nesting stops there.
    // below(8) gives kinds 0 to 7, and 0, 7 and a kind 6 with no procedures all become moves.
    const int kind = depth > 3 ? 0 : below(8);
    switch (kind) {
    case 1:
        lines_.push_back("повторить " + expression() + (chance(0.5) ? " раз" : " раза"));
        body(depth + 1);
        lines_.push_back("кц");
        return;
    case 2: {
        const std::string second =
            chance(0.3) ? std::string(chance(0.5) ? " и " : " или ") + condition(false, -1) : "";
        lines_.push_back("пока " + condition(false, -1) + second + " повторять");
        body(depth + 1);
        lines_.push_back("кц");
        return;
    }
    case 3: {
        // Names come only from a, b and c, so a nested loop may reuse its outer loop's name.
        const std::string name = std::string(1, static_cast<char>('a' + below(3)));
        lines_.push_back("для " + name + " от " + expression() + " до " + expression() + " шаг " +
                         expression() + " делать");
        // Pushed only after the three header expressions are built, so a loop's bounds never
        // mention its own parameter. It is popped after the body, so no line after "кц" uses it.
        loopNames_.push_back(name);
        body(depth + 1);
        loopNames_.pop_back();
        lines_.push_back("кц");
        return;
    }
    case 4: {
        const std::string second =
            chance(0.3) ? std::string(chance(0.5) ? " и " : " или ") + condition(false, -1) : "";
        lines_.push_back("если " + condition(false, -1) + second + " то");
        body(depth + 1);
        if (chance(0.5)) {
            lines_.push_back("иначе");
            body(depth + 1);
        }
        lines_.push_back("все");
        return;
    }
    case 5: {
        const int choiceKind = below(2);
        lines_.push_back(choiceKind == 0 ? "выбор цвета" : "выбор направления");
        // One to six "когда" lines, each with a condition of the kind the header names.
        const int branches = 1 + below(6);
        for (int i = 0; i < branches; ++i) {
            lines_.push_back("когда " + condition(true, choiceKind));
            body(depth + 1);
        }
        if (chance(0.5)) {
            lines_.push_back("иначе");
            body(depth + 1);
        }
        lines_.push_back("все");
        return;
    }
    case 6:
        // Calls name only procedures already declared, including the one whose body is being
        // generated.
        if (!procedures_.empty()) {
            lines_.push_back("исполнить " + pick(procedures_));
            return;
        }
        [[fallthrough]];
    default:
        lines_.push_back(pick(moves) + " " + expression());
    }
}

void RandomProgram::body(int depth) {
    const int count = below(4);
    for (int i = 0; i < count; ++i) {
        // Now and then a blank or comment-only line goes before a statement.
        if (chance(0.1)) {
            lines_.push_back(chance(0.5) ? "" : "  {комментарий}  ");
        }
        statement(depth);
    }
}

// Applies one of four damages: replace the line with junk, insert junk at a random byte offset
// (possibly inside a multi-byte character), delete one byte, or append junk after a space.
std::string RandomProgram::spoil(const std::string& line) {
    static const std::vector<std::string> junk = {"{",   "}",     " ",     "  ",     "\t",        "кц",
                                                  "все", "иначе", "конец", "начало", "когда",     ":",
                                                  "+",   "-",     "1",     "x",      "процедура", "!!!"};
    std::string result = line;
    switch (below(4)) {
    case 0:
        return pick(junk);
    case 1:
        // below(size + 1) lets the insertion land at the very end. For an empty line below(1)
        // returns 0.
        result.insert(static_cast<size_t>(below(static_cast<int>(result.size()) + 1)), pick(junk));
        return result;
    case 2:
        // Without this check below(0) would take a remainder by zero.
        if (!result.empty()) {
            result.erase(static_cast<size_t>(below(static_cast<int>(result.size()))), 1);
        }
        return result;
    default:
        return result + " " + pick(junk);
    }
}

// Clearing all three lists lets one generator make many programs in turn. The same seed always
// yields the same sequence of programs.
std::vector<std::string> RandomProgram::generate(double damage) {
    lines_.clear();
    procedures_.clear();
    loopNames_.clear();
    if (chance(0.5)) {
        lines_.push_back("программа случайная");
    }
    const int procedureCount = below(4);
    for (int i = 0; i < procedureCount; ++i) {
        // Procedures are named п0, п1, п2 in order of declaration.
        const std::string name = "п" + std::to_string(i);
        lines_.push_back("процедура " + name);
        procedures_.push_back(name); // a procedure may call itself
        body(1);
        lines_.push_back("конец процедуры");
    }
    lines_.push_back("начало");
    body(0);
    lines_.push_back("конец");
    // Damage is applied after the whole program is built, so the structure is well-formed before
    // spoiling. With damage 0, chance never returns true, because the draw lies in [0, 1).
    for (auto& line : lines_) {
        if (chance(damage)) {
            line = spoil(line);
        }
        // Multi-byte characters cut in half must not upset anything either.
        if (chance(damage / 4) && !line.empty()) {
            // pop_back drops a single byte, which can split a multi-byte letter.
            line.pop_back();
        }
    }
    return lines_;
}

} // namespace kuzbrik::testing
