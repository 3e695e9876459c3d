/*
 * Looks for the usl folder and then for T.goal inside it, ignoring the case of both names. If
 * either is missing, the result has exists false and no errors, so the task simply has no goal.
 * Once the file is found, exists stays true even if reading or parsing fails, and the result then
 * carries errors but no goal.
 */
#include "verify/goal_file.h"

#include "field/task_files.h"
#include "text/case_fold.h"
#include "text/file_limits.h"
#include "text/textfile.h"
#include "verify/goal_parser.h"

#include <filesystem>

namespace kuzbrik {
namespace {

constexpr const char* kTaskFolder = "usl";
constexpr const char* kGoalExtension = ".goal";

} // namespace

GoalFile loadTaskGoal(const std::string& dataDir, const std::string& taskName) {
    GoalFile file;
    const std::optional<std::string> folder = findFileIgnoringCase(dataDir, kTaskFolder);
    if (!folder) {
        return file;
    }
    const std::optional<std::string> path = findFileIgnoringCase(*folder, taskName + kGoalExtension);
    if (!path) {
        return file;
    }
    file.exists = true;
    // Messages name the folder as "usl" but use the goal file's name exactly as it is spelled on
    // disk.
    const std::string displayName =
        std::string(kTaskFolder) + "/" + std::filesystem::path(*path).filename().string();
    const FileResult text = readTextFile(*path, kMaxReadingFileBytes);
    if (!text.ok()) {
        file.errors.push_back(capitalisedFirst(describeReadFailure(displayName, text.error())));
        return file;
    }
    GoalParse parse = parseGoal(text.value(), displayName);
    file.goal = std::move(parse.goal);
    file.errors = std::move(parse.errors);
    return file;
}

} // namespace kuzbrik
