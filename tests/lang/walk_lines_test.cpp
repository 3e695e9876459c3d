#include "check_helpers.h"
#include "lang/walk_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kuzbrik::testing {
namespace {

TEST(WalkLines, FoldsRunsOfEqualMoves) {
    struct Case {
        std::string moves;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"", {}},
        {"r", {"вправо 1"}},
        {"rrr", {"вправо 3"}},
        {"uuddllr", {"вверх 2", "вниз 2", "влево 2", "вправо 1"}},
        {"rlrl", {"вправо 1", "влево 1", "вправо 1", "влево 1"}},
        {"rrrrrrrrrrrr", {"вправо 12"}}, // a long walk over several rows may repeat a direction
        {"rrxr", {"вправо 3"}},          // a stray mark neither counts nor breaks the run
        {"x?", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(walkLines(c.moves), c.lines) << c.moves;
    }
}

// What the walk gives must translate as it stands inside a program.
TEST(WalkLines, TranslatesInsideAProgram) {
    std::string text = "начало\n";
    for (const std::string& line : walkLines("uurrrdlllll")) {
        text += line + "\n";
    }
    EXPECT_EQ(checkProgram(text + "конец"), "ok") << text;
}

} // namespace
} // namespace kuzbrik::testing
