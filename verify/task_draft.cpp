/*
 * Checks and saves a task being edited in the task editor. checkDraft collects name, field and
 * goal problems in that order, and only when there are none does it run every variant of the draft
 * board with the draft's solution. saveTaskDraft builds the whole set of files before writing any.
 * The set is the field, statement, goal, two pictures, hint, and a tale when there is one, each
 * encoded by its kind and then written together by writeFileSet. existingTaskName finds a stored
 * task with the same name, ignoring case.
 */
#include "verify/task_draft.h"

#include "field/field_file.h"
#include "field/field_ops.h"
#include "files/hint_file.h"
#include "files/paths.h"
#include "text/case_fold.h"
#include "text/encoding.h"
#include "text/file_limits.h"
#include "text/file_set.h"
#include "text/textfile.h"
#include "verify/goal_parser.h"
#include "verify/task_for_check.h"

#include <algorithm>
#include <filesystem>
#include <optional>

namespace kuzbrik {
namespace {

namespace fs = std::filesystem;

// Every line, the last included, ends with CRLF; no lines give an empty text.
std::string joinedLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line;
        text += "\r\n";
    }
    return text;
}

// The same label as placeName: (1, kFieldSize) gives "a1".
std::string place(int x, int y) {
    return std::string(1, static_cast<char>('a' + x - 1)) + std::to_string(kFieldSize + 1 - y);
}

// The old bytes of a text file the save replaces, so that it keeps its encoding; nothing for a new
// file (or one that cannot be read: then it is written as a new one would be).
std::optional<std::string> oldBytesOf(const std::string& path) {
    if (!isRegularFile(path)) {
        return std::nullopt;
    }
    FileResult bytes = readFileBytes(path, kMaxReadingFileBytes);
    // A file that exists but fails to read, or is over kMaxReadingFileBytes, is treated like a new
    // file.
    return bytes.ok() ? std::optional<std::string>(std::move(bytes).value()) : std::nullopt;
}

// A text file of the task: a rewritten file keeps its encoding, a new one gets `forNewFile`.
std::string textBytes(const std::string& path, const std::string& text, TextEncoding forNewFile) {
    const std::optional<std::string> old = oldBytesOf(path);
    return encodeReplacingText(text, old ? &*old : nullptr, forNewFile);
}

enum class Kind { Field, Statement, Goal, Picture, Hint, Tale };

struct Part {
    std::vector<std::string> names;
    Kind kind;
    // Only Picture parts set this pointer. It points into the draft, so a Part must not outlive
    // the draft it was built from.
    const std::string* bytes = nullptr; // pictures: the bytes as they are
};

// The field and hint encoders return a Result and can fail. The text kinds always give bytes, and
// a new statement or tale is written as Cp1251 while a new goal is written as UTF-8.
Result<std::string> bytesOf(const TaskDraft& draft, const Part& part, const std::string& path) {
    switch (part.kind) {
    case Kind::Field:
        return encodeFieldFile(draft.cells);
    case Kind::Statement:
        return textBytes(path, joinedLines(draft.statement), TextEncoding::Cp1251);
    case Kind::Goal: // what a teacher's text editor writes
        return textBytes(path, draft.goal, TextEncoding::Utf8);
    case Kind::Tale:
        return textBytes(path, joinedLines(draft.tale), TextEncoding::Cp1251);
    case Kind::Hint:
        return encodeHintFile(draft.solution);
    case Kind::Picture:
        break;
    }
    // Reached only for Picture, the one kind whose bytes pointer is set.
    return *part.bytes;
}

Result<std::vector<FileInSet>> filesOf(const std::string& dataDir, const TaskDraft& draft) {
    using Files = Result<std::vector<FileInSet>>;
    // An unusable name fails before any path is built, and any later failure also returns before
    // writing, so a failed save writes none of the files.
    if (const Status hint = checkHintName(draft.name); !hint.ok()) {
        return Files::failure(hint.error());
    }
    std::vector<Part> parts = {
        {{"usl", draft.name + ".kzb"}, Kind::Field},
        {{"usl", draft.name + ".usl"}, Kind::Statement},
        {{"usl", draft.name + ".goal"}, Kind::Goal},
        {{"usl", draft.name + ".bgd"}, Kind::Picture, &draft.background},
        {{"usl", draft.name + ".pic"}, Kind::Picture, &draft.picture},
        {{"podskazki", draft.name + ".pds"}, Kind::Hint},
    };
    // Without tale lines, no tale file joins the set.
    if (!draft.tale.empty()) {
        parts.push_back({{"skazka", draft.name + ".txt"}, Kind::Tale});
    }
    std::vector<FileInSet> files;
    for (const Part& part : parts) {
        const std::optional<std::string> path = dataPath(dataDir, part.names);
        if (!path) {
            return Files::failure("имя задачи «" + draft.name + "» не годится для файла");
        }
        // For example "usl/T.goal", used in the messages below.
        const std::string displayName = part.names[0] + "/" + part.names[1];
        Result<std::string> bytes = bytesOf(draft, part, *path);
        if (!bytes.ok()) {
            return Files::failure("файл " + displayName + " не записан: " + bytes.error());
        }
        files.push_back({*path, displayName, std::move(bytes).value()});
    }
    return files;
}

} // namespace

// Examples: "" fails; "a/b" fails; "a..b" and ".." fail for two dots; ".x" and " x" fail for their
// first character; "x." passes.
Status checkTaskName(const std::string& name) {
    if (name.empty()) {
        return Status::failure("у задачи нет имени");
    }
    if (name.find('/') != std::string::npos || name.find('\0') != std::string::npos) {
        return Status::failure("в имени задачи не может быть знаков «/» и нулевых символов");
    }
    if (name == "." || name == ".." || name.find("..") != std::string::npos) {
        return Status::failure("в имени задачи не может быть двух точек подряд");
    }
    if (name.front() == ' ' || name.back() == ' ' || name.front() == '.') {
        return Status::failure("имя задачи не может начинаться с пробела или точки и кончаться пробелом");
    }
    return Done{};
}

// Cells are visited row by row from y = 1, so problems are listed in that order. The colour slots
// start at index 1 and a colour is chosen when a slot holds 1..4. A missing start is put first;
// more than one start is not reported here. The encoding problems of the field come after the
// others.
std::vector<std::string> fieldProblems(const Grid& cells) {
    std::vector<std::string> problems;
    int starts = 0;
    for (int y = 1; y <= kFieldSize; ++y) {
        for (int x = 1; x <= kFieldSize; ++x) {
            const TCell& cell = cells[x][y];
            starts += cell.kind == kStart ? 1 : 0;
            if (cell.kind == kUnknownColour && std::none_of(cell.colors.begin() + 1, cell.colors.end(),
                                                            [](int c) { return c >= 1 && c <= 4; })) {
                problems.push_back("у кубика случайного цвета на клетке " + place(x, y) +
                                   " не выбран ни один цвет");
            }
            if (cell.kind == kLetterCube && cell.letter.empty()) {
                problems.push_back("у кубика с буквой на клетке " + place(x, y) + " нет буквы");
            }
        }
    }
    if (starts == 0) {
        problems.insert(problems.begin(), "на поле нет клетки старта");
    }
    for (std::string& problem : fieldEncodingProblems(cells)) {
        problems.push_back(std::move(problem));
    }
    return problems;
}

// Copies every cell into taskPole and counts the starts, and only then calls resetField on the
// board.
Board draftBoard(const Grid& cells) {
    Board board;
    board.startCount = 0;
    for (int x = 1; x <= kFieldSize; ++x) {
        for (int y = 1; y <= kFieldSize; ++y) {
            board.taskPole[x][y] = cells[x][y];
            board.startCount += cells[x][y].kind == kStart ? 1 : 0;
        }
    }
    resetField(board);
    return board;
}

// A check that was cancelled, ran no variants, failed any variant or found a problem in the
// solution program cannot be saved, even if its other counts look clean.
bool DraftCheck::saveable() const {
    return problems.empty() && report.planned > 0 && report.failed == 0 && !report.cancelled &&
           report.programProblem.empty();
}

DraftCheck checkDraft(const TaskDraft& draft, const CheckHooks& hooks) {
    DraftCheck check;
    // checkHintName runs only on a name that passed checkTaskName, so an empty name gives a single
    // message.
    if (const Status name = checkTaskName(draft.name); !name.ok()) {
        check.problems.push_back(name.error());
    } else if (const Status hint = checkHintName(draft.name); !hint.ok()) {
        check.problems.push_back(hint.error());
    }
    for (std::string& problem : fieldProblems(draft.cells)) {
        check.problems.push_back(std::move(problem));
    }
    // Without a name there is no file to name yet: the message points at the goal's tab.
    const GoalParse goal = draft.name.empty() ? parseGoalAt(draft.goal, kGoalTabPlace, "цели")
                                              : parseGoal(draft.goal, "usl/" + draft.name + ".goal");
    check.problems.insert(check.problems.end(), goal.errors.begin(), goal.errors.end());
    // No errors and no goal means the text holds no condition; that case is reported here so that
    // problems is never empty without a goal.
    if (goal.errors.empty() && !goal.goal) {
        check.problems.push_back("у задачи нет цели: напишите хотя бы одно условие");
    }
    // The early return leaves report at its default. Past this point, problems is empty, so the
    // goal has no errors and is present, and dereferencing goal.goal is valid.
    if (!check.problems.empty()) {
        return check;
    }
    check.report = checkAllVariants(draftBoard(draft.cells), *goal.goal, draft.solution, {}, hooks);
    return check;
}

Status saveTaskDraft(const std::string& dataDir, const TaskDraft& draft) {
    const std::string lead = "Не удалось сохранить задачу: ";
    const Result<std::vector<FileInSet>> files = filesOf(dataDir, draft);
    if (!files.ok()) {
        return Status::failure(lead + files.error());
    }
    for (const FileInSet& file : files.value()) {
        // create_directories on a folder that already exists just returns, so repeating it for
        // files in the same folder is harmless.
        std::error_code ignored; // a folder that cannot be made fails the write, which names it
        fs::create_directories(fs::path(file.path).parent_path(), ignored);
    }
    if (const Status saved = writeFileSet(dataDir, files.value()); !saved.ok()) {
        return Status::failure(lead + saved.error());
    }
    return Done{};
}

std::optional<std::string> existingTaskName(const std::string& dataDir, const std::string& name) {
    const std::vector<std::string> names = taskNames(dataDir);
    // An exact match wins over a case-folded one. Otherwise the first name in taskNames' order
    // whose foldCase equals the wanted one is returned, spelled as stored.
    if (std::find(names.begin(), names.end(), name) != names.end()) {
        return name;
    }
    const std::string wanted = foldCase(name);
    for (const std::string& existing : names) {
        if (foldCase(existing) == wanted) {
            return existing;
        }
    }
    return std::nullopt;
}

} // namespace kuzbrik
