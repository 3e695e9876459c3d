// Arbitrary bytes as a task's goal file usl/T.goal: read whole into a goal, or refused with at most a
// few messages that name the file; a goal read is judged on an empty board without a fault.
#include "field/field_ops.h"
#include "fuzz_file.h"
#include "text/encoding.h"
#include "verify/goal_check.h"
#include "verify/goal_file.h"
#include "verify/goal_parser.h"

#include <filesystem>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kuzbrik;
    const std::filesystem::path path = fuzz::inputFile(data, size, "usl/T.goal");
    const GoalFile file = loadTaskGoal(path.parent_path().parent_path().string(), "T");
    fuzz::require(file.exists, "the goal file is found");
    fuzz::require(file.goal.has_value() == file.errors.empty(), "a goal, or the reasons there is none");
    fuzz::require(file.errors.size() <= kMaxGoalMessages + 1, "a few messages, then a count");
    for (const std::string& error : file.errors) {
        fuzz::require(error.find("usl/T.goal") != std::string::npos, "a message names the file");
        fuzz::require(isValidUtf8(error), "a message is whole UTF-8");
    }
    if (file.goal) {
        fuzz::require(!file.goal->conditions.empty(), "a goal has a condition");
        Board board;
        resetField(board);
        for (const Condition& condition : file.goal->conditions) {
            fuzz::require(condition.line >= 1, "a condition knows its line");
            fuzz::require(isValidUtf8(conditionText(condition)), "a condition reads as whole UTF-8");
        }
        goalFailure(*file.goal, board, Place{1, 1});
    }
    return 0;
}
