/*
 * Checks a translated Program for structural consistency and returns the first broken rule as a
 * message, or an empty string when every rule holds. brokenInvariant checks the main range first.
 * It then checks each block and each procedure, and finally each line up to the main program's
 * end. Block checks use partBounds and partOf to require that an inner block sits wholly inside
 * one part of its outer block. Line checks compare each line's record with its words and require
 * that names in expressions belong to an enclosing "для" loop. Blocks and procedures are counted
 * from 1.
 */
#include "invariants.h"

#include "lang/language_words.h"
#include "lang/words.h"

#include <set>
#include <vector>

namespace kuzbrik::testing {
namespace {

// These are the only first words allowed on a line strictly inside the main program range.
const std::set<std::string_view> kStatementWords = {"вверх",     "вниз",  "влево", "вправо", "исполнить",
                                                    "повторить", "пока",  "если",  "для",    "выбор",
                                                    "когда",     "иначе", "кц",    "все"};

// The boundaries that split a block into parts: header, "иначе" or "когда" lines, end.
std::vector<int> partBounds(const TBlock& b) {
    // Branch 1 is skipped because it opens the first part right after the header; branches from 2
    // on each start a new part. Example: start 10, branches at 11 and 14, else at 17 and end at 20
    // give the bounds {10, 14, 17, 20}.
    std::vector<int> bounds{b.startLine};
    if (b.blockKind == kChoice) {
        for (int g = 2; g <= b.branchCount(); ++g) {
            bounds.push_back(b.branches[static_cast<size_t>(g)].line);
        }
    }
    if (b.elseLine != 0) {
        bounds.push_back(b.elseLine);
    }
    bounds.push_back(b.endLine);
    return bounds;
}

int partOf(const TBlock& b, int line) {
    const std::vector<int> bounds = partBounds(b);
    for (size_t i = 1; i < bounds.size(); ++i) {
        if (line < bounds[i]) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

std::string checkBlock(const Program& p, int index) {
    const TBlock& b = p.blockTable[static_cast<size_t>(index)];
    const std::string name = "block " + std::to_string(index) + ": ";
    // A start or end of 0 is rejected, as is a start that is not before the end.
    if (b.endLine == 0 || b.startLine >= b.endLine || b.startLine == 0) {
        return name + "bad start or end";
    }
    if (b.elseLine != 0 && !(b.startLine < b.elseLine && b.elseLine < b.endLine)) {
        return name + "else outside";
    }
    if (b.blockKind == kChoice) {
        if (b.branchCount() < 1 || b.branchCount() > 6) {
            return name + "branch count";
        }
        // Empty listing lines after the header are skipped. The first branch must then sit on the
        // first non-empty line, or at the listing's end if there is none.
        int expected = b.startLine + 1;
        while (expected < static_cast<int>(p.listing.size()) &&
               p.listing[static_cast<size_t>(expected)].empty()) {
            ++expected;
        }
        if (b.branches[1].line != expected) {
            return name + "first branch is not the first non-empty line";
        }
        const std::vector<int> bounds = partBounds(b);
        // The bounds must rise strictly, which also places the else line after the last branch.
        for (size_t i = 1; i < bounds.size(); ++i) {
            if (bounds[i - 1] >= bounds[i]) {
                return name + "branches out of order";
            }
        }
    }
    for (int other = 1; other <= p.blockCount; ++other) {
        const TBlock& o = p.blockTable[static_cast<size_t>(other)];
        if (other != index && o.startLine == b.startLine) {
            return name + "shares its start line";
        }
        // Any other block that starts inside this one must also end inside it and in the same
        // part, so no block can straddle an else or branch line.
        if (other != index && o.startLine > b.startLine && o.startLine < b.endLine &&
            (o.endLine >= b.endLine || partOf(b, o.startLine) != partOf(b, o.endLine))) {
            return name + "block " + std::to_string(other) + " does not nest";
        }
    }
    return {};
}

bool enclosedByLoopNamed(const Program& p, int line, std::string_view name) {
    for (int i = 1; i <= p.blockCount; ++i) {
        const TBlock& b = p.blockTable[static_cast<size_t>(i)];
        // The strict comparisons leave the loop's own header and end lines outside it.
        if (b.blockKind == kForLoop && b.loopName == name && b.startLine < line && line < b.endLine) {
            return true;
        }
    }
    return false;
}

// Every name inside an expression word belongs to an enclosing "для" loop.
std::string checkExpressionNames(const Program& p, int line, std::string_view word) {
    std::string term;
    // The word is split at each '+' or '-', and i runs one past the end so the last term is also
    // checked. A term with any non-digit is a name: in "к+10-n", к and n must each lie inside a
    // loop of that name, while 10 passes. An empty term, as from a leading sign, passes.
    for (size_t i = 0; i <= word.size(); ++i) {
        if (i == word.size() || word[i] == '+' || word[i] == '-') {
            if (term.find_first_not_of("0123456789") != std::string::npos &&
                !enclosedByLoopNamed(p, line, term)) {
                return "line " + std::to_string(line) + ": name " + term + " outside its loop";
            }
            term.clear();
        } else {
            term += word[i];
        }
    }
    return {};
}

// The line's record agrees with its words: what the executor reads is what the line says.
std::string checkRecord(const Program& p, int line, std::string_view first) {
    const LineRecord& r = p.lines[static_cast<size_t>(line)];
    const std::string where = "line " + std::to_string(line) + ": record ";
    // A blank record must match an empty listing line in both directions.
    if ((r.kind == LineKind::Blank) != p.listing[static_cast<size_t>(line)].empty()) {
        return where + "blank or not";
    }
    // statementOf on the first word decides both the record's kind and the statement it stores.
    if ((r.kind == LineKind::Statement) != (statementOf(first) != Statement::None) ||
        r.statement != statementOf(first)) {
        return where + "statement";
    }
    // Statement lines other than moves and calls must point at a block that starts on this very
    // line.
    const bool opensBlock =
        r.kind == LineKind::Statement && r.statement != Statement::Move && r.statement != Statement::Call;
    if (opensBlock && p.blockTable[r.block].startLine != line) {
        return where + "block";
    }
    // For a call, the procedure the record points at must carry the name in the line's second
    // word.
    if (r.statement == Statement::Call && p.procTable[r.procedure].name != wordAt(p.listing[line], 2)) {
        return where + "procedure";
    }
    return {};
}

std::string checkLine(const Program& p, int line) {
    const std::string& text = p.listing[static_cast<size_t>(line)];
    const std::string where = "line " + std::to_string(line) + ": ";
    // The record is checked even for empty lines, before the early return below.
    if (auto broken = checkRecord(p, line, wordAt(text, 1)); !broken.empty()) {
        return broken;
    }
    if (text.empty()) {
        return {};
    }
    // A normalised line has no leading, trailing or doubled spaces.
    if (text.front() == ' ' || text.back() == ' ' || text.find("  ") != std::string::npos) {
        return where + "not normalised";
    }
    const std::string_view first = wordAt(text, 1);
    // Strict bounds keep the main program's header and end lines out of this check.
    const bool inMain = line > p.programStartLine && line < p.programEndLine;
    if (inMain && !kStatementWords.count(first)) {
        return where + "no statement in the main range";
    }
    if (first == "исполнить") {
        // The called procedure must be declared on a start line above the call.
        bool found = false;
        for (int i = 1; i <= p.procCount; ++i) {
            found = found || (p.procTable[static_cast<size_t>(i)].name == wordAt(text, 2) &&
                              p.procTable[static_cast<size_t>(i)].startLine < line);
        }
        if (!found) {
            return where + "calls no procedure above";
        }
    }
    const bool move = first == "вверх" || first == "вниз" || first == "влево" || first == "вправо";
    // Moves and repeats take their expression from word 2, and nothing else on such a line is
    // checked.
    if (move || first == "повторить") {
        return checkExpressionNames(p, line, wordAt(text, 2));
    }
    if (first == "для") {
        // On a "для" line, words 4, 6 and 8 are each checked as expressions.
        for (int w : {4, 6, 8}) {
            if (auto broken = checkExpressionNames(p, line, wordAt(text, w)); !broken.empty()) {
                return broken;
            }
        }
    }
    return {};
}

} // namespace

std::string brokenInvariant(const Program& p) {
    if (p.programStartLine >= p.programEndLine) {
        return "main range empty or reversed";
    }
    for (int i = 1; i <= p.blockCount; ++i) {
        if (auto broken = checkBlock(p, i); !broken.empty()) {
            return broken;
        }
    }
    for (int i = 1; i <= p.procCount; ++i) {
        const TProc& proc = p.procTable[static_cast<size_t>(i)];
        // Every procedure must close before the main program starts.
        if (!(proc.startLine < proc.endLine && proc.endLine < p.programStartLine)) {
            return "procedure " + proc.name + " not before the main program";
        }
    }
    // Lines from 0 through the main program's end line are checked, and any lines after it are
    // not.
    for (int line = 0; line <= p.programEndLine; ++line) {
        if (auto broken = checkLine(p, line); !broken.empty()) {
            return broken;
        }
    }
    return {};
}

} // namespace kuzbrik::testing
