// kuzbrik-cli class: makes a class folder and hands in programs, as the window does, for scripts and
// for a teacher importing earlier work.
#include "cli/commands.h"
#include "cli/output.h"

#include "classroom/class_folder.h"
#include "classroom/hand_in.h"
#include "classroom/progress.h"
#include "cli/arguments.h"
#include "files/program_file.h"
#include "text/escape.h"
#include "verify/check_all.h"
#include "verify/task_for_check.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace kuzbrik::cli {
namespace {

using namespace kuzbrik::classroom;

// "Лесенка, Улитка" names two tasks: blanks around a name are not part of it.
std::vector<std::string> splitCommas(const std::string& text) {
    // Returns only the non-empty trimmed parts: "a, ,b," gives "a" and "b". Only spaces are
    // trimmed, not tabs.
    std::vector<std::string> parts;
    std::size_t at = 0;
    // The `<=` lets the text after the last comma be read. With no comma left, find's npos is
    // clamped to size, and `at` becomes size + 1, which ends the loop.
    while (at <= text.size()) {
        const std::size_t comma = std::min(text.find(',', at), text.size());
        std::size_t begin = at;
        std::size_t end = comma;
        while (begin < end && text[begin] == ' ') {
            ++begin;
        }
        while (end > begin && text[end - 1] == ' ') {
            --end;
        }
        if (end > begin) {
            parts.push_back(text.substr(begin, end - begin));
        }
        at = comma + 1;
    }
    return parts;
}

int initCommand(const std::vector<std::string>& args) {
    const Result<ParsedArguments> read =
        parseArguments(args, {"--data", "--tasks", "--title", "--group"}, {"--refer"});
    if (!read.ok()) {
        return usageError(read.error());
    }
    const ParsedArguments& parsed = read.value();
    if (!parsed.options.count("--data") || parsed.positional.size() != 1) {
        return usageError("команде class init нужны папка класса и --data ПАПКА_С_ЗАДАЧАМИ");
    }
    ClassInitOptions options;
    options.dataDir = parsed.options.at("--data");
    if (parsed.options.count("--tasks")) {
        options.tasks = splitCommas(parsed.options.at("--tasks"));
        // Giving --tasks with nothing but commas and spaces is refused. Without --tasks,
        // options.tasks keeps its default.
        if (options.tasks.empty()) {
            return usageError("--tasks: не названо ни одной задачи");
        }
    }
    // --refer turns the copy of the tasks off.
    options.copyTasks = parsed.flags.count("--refer") == 0;
    if (parsed.options.count("--title")) {
        options.title = parsed.options.at("--title");
    }
    if (parsed.options.count("--group")) {
        options.group = parsed.options.at("--group");
    }
    const Result<ClassFolder> made = createClass(parsed.positional.front(), options);
    if (!made.ok()) {
        return usageError(made.error());
    }
    out() << escapedControls(made.value().dir) << "\n";
    return kExitOk;
}

// Everything a hand-in needs, read from the arguments before any file is touched.
struct HandInRequest {
    std::string dir;
    std::string task;
    std::string program;
    Pupil pupil;
    int hints = 0;
    CheckOptions check;
};

std::optional<HandInRequest> readHandInRequest(const std::vector<std::string>& args) {
    const Result<ParsedArguments> read =
        parseArguments(args, {"--task", "--pupil", "--name", "--hints", "--max-lines"}, {});
    if (!read.ok()) {
        usageError(read.error());
        return std::nullopt;
    }
    const ParsedArguments& parsed = read.value();
    if (!parsed.options.count("--task") || parsed.positional.size() != 2) {
        usageError("команде class hand-in нужны папка класса, --task ЗАДАЧА и файл программы");
        return std::nullopt;
    }
    HandInRequest request{parsed.positional[0], parsed.options.at("--task"), parsed.positional[1], {}, 0, {}};
    // Without --pupil the pupil is the account running the program.
    request.pupil.login = parsed.options.count("--pupil") ? parsed.options.at("--pupil") : currentLogin();
    if (parsed.options.count("--name")) {
        request.pupil.displayName = cleanDisplayName(parsed.options.at("--name"));
    }
    // Checked after the choice, so the account's own login is also refused if it cannot name a
    // folder.
    if (!isValidPupilName(request.pupil.login)) {
        usageError("имя ученика «" + request.pupil.login + "» не годится для имени папки");
        return std::nullopt;
    }
    long long hints = 0;
    // The cap of 1,000,000 keeps the hint count within int for the cast below. --max-lines is read
    // straight into the check options, so the run's own line limit stays when it is missing.
    if (!readNumberOption(parsed, "--hints", 0, 1'000'000, hints) ||
        !readNumberOption(parsed, "--max-lines", 0, std::numeric_limits<long long>::max(),
                          request.check.run.lineLimit)) {
        // readNumberOption has already printed which numbers it takes.
        return std::nullopt;
    }
    request.hints = static_cast<int>(hints);
    return request;
}

int handInCommand(const std::vector<std::string>& args) {
    const std::optional<HandInRequest> request = readHandInRequest(args);
    if (!request) {
        // The usage message was printed while the request was read.
        return kExitUsage;
    }
    const Result<ClassFolder> folder = openClass(request->dir);
    if (!folder.ok()) {
        return usageError(folder.error());
    }
    const std::vector<std::string>& tasks = folder.value().tasks;
    // Only a task listed in the class can be handed in, whatever the data folder holds.
    if (std::find(tasks.begin(), tasks.end(), request->task) == tasks.end()) {
        return usageError("в классе " + request->dir + " нет задачи " + request->task);
    }
    const TaskForCheck task = loadTaskForCheck(folder.value().dataDir, request->task);
    if (!task.ok) {
        // Every reason the task cannot be loaded is printed, not just the first.
        for (const std::string& error : task.errors) {
            printError(error);
        }
        return kExitUsage;
    }
    const LinesResult program = readProgramFile(request->program);
    if (!program.ok()) {
        return usageError(program.error());
    }
    if (program.value().empty()) {
        out() << "empty\n";
        return kExitEmpty;
    }
    const CheckReport report = checkAllVariants(task.board, task.goal, program.value(), request->check);
    HandIn handIn;
    handIn.task = request->task;
    handIn.pupil = request->pupil;
    handIn.time = handInTimeNow();
    handIn.hintsWatched = request->hints;
    handIn.passed = report.passed;
    // Each checked variant either passed or failed, so their sum is the total the mark is measured
    // against.
    handIn.total = report.passed + report.failed;
    handIn.program = program.value();
    const Result<std::string> written = writeHandIn(folder.value(), handIn);
    if (!written.ok()) {
        return usageError(written.error());
    }
    // Set before recordHandIn, which gets the whole HandIn including the file written.
    handIn.file = written.value();
    out() << escapedControls(written.value()) << "\n";
    out() << report.passed << " passed, " << report.failed << " failed\n";
    // Flushed so the hand-in's path and counts are out before any error about the progress files.
    out().flush();
    // The hand-in is kept whatever happens to the progress files: they can be made again from it.
    if (const Status recorded = recordHandIn(folder.value(), handIn); !recorded.ok()) {
        printError(recorded.error());
    }
    return kExitOk;
}

} // namespace

// The first argument picks the subcommand, and the rest goes to it unchanged.
int classCommand(const std::vector<std::string>& args) {
    if (args.empty()) {
        return usageError("команде class нужна подкоманда: init, hand-in или report");
    }
    const std::string sub = args.front();
    const std::vector<std::string> rest(args.begin() + 1, args.end());
    if (sub == "init") {
        return initCommand(rest);
    }
    if (sub == "hand-in") {
        return handInCommand(rest);
    }
    if (sub == "report") {
        return classReportCommand(rest);
    }
    return usageError("неизвестная подкоманда class " + sub + ": нужна init, hand-in или report");
}

} // namespace kuzbrik::cli
