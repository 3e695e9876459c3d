// kuzbrik-cli class init and class hand-in, driven as a separate process the way a script does.
#include "case_name.h"
#include "cli_process.h"
#include "path_task.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace kuzbrik::testing {
namespace {

namespace fs = std::filesystem;

// A task "Путь" of four variants (the executor starts at a1 or c1, a cube of two colours at d4) whose
// goal is the executor at h1, and a class made on it. The state folder is the test's own.
class CliClass : public ::testing::Test {
protected:
    // Only Путь gets a goal file here; Другая has a board alone, so it is in the data but not in
    // the class made below.
    void SetUp() override {
        const std::string field = pathTaskField();
        temp_.write("data/usl/Путь.kzb", field);
        temp_.write("data/usl/Путь.goal", kPathTaskGoal);
        temp_.write("data/usl/Другая.kzb", field);
        // The tool runs with XDG_STATE_HOME and HOME inside the test's folder and a bare PATH, so
        // whatever it keeps under those locations stays in the test's folder.
        environment_ = {"XDG_STATE_HOME=" + temp_.at("state"), "HOME=" + temp_.path(), "PATH=/usr/bin:/bin"};
        const CliResult made =
            cli({"class", "init", classDir(), "--data", temp_.at("data"), "--tasks", "Путь"});
        ASSERT_EQ(made.exitCode, 0) << made.err;
        // init prints the new class folder's path and a newline on stdout.
        EXPECT_EQ(made.out, classDir() + "\n");
    }

    // Every command goes through runProgram with this environment rather than runCli, so the
    // settings above apply to each call.
    CliResult cli(const std::vector<std::string>& args) const {
        return runProgram(cliPath(), args, &environment_);
    }
    std::string classDir() const { return temp_.at("класс"); }
    // Each call rewrites p.prg and returns its path, so the last program written is the one a
    // command receives.
    std::string program(const std::string& text) const { return temp_.write("p.prg", text); }

    TempFolder temp_;
    std::vector<std::string> environment_;
};

TEST_F(CliClass, HandInIsCheckedOnEveryVariantAndWrittenWithItsResult) {
    // Solves the two variants that start at c1 only: from a1 it stops short.
    const std::string solving = program("начало\nвправо 5\nконец\n");
    const CliResult result = cli({"class", "hand-in", classDir(), "--task", "Путь", "--pupil", "ivanov",
                                  "--name", " Иванов Петя ", "--hints", "3", solving});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    // stdout holds two lines: the path of the stored hand-in file, then the passed and failed
    // counts over the task's four variants.
    const std::size_t lineEnd = result.out.find('\n');
    const std::string path = result.out.substr(0, lineEnd);
    EXPECT_EQ(result.out.substr(lineEnd + 1), "2 passed, 2 failed\n");
    EXPECT_EQ(fs::path(path).parent_path(), fs::path(classDir() + "/сдано/ivanov"));
    // The stored file is key: value lines, a blank line, then the program text; " Иванов Петя " is
    // kept without its outer spaces, and lines: 3 counts the program's three lines.
    const std::string text = TempFolder::read(path);
    EXPECT_NE(text.find("task: Путь\npupil: ivanov\nname: Иванов Петя\ntime: "), std::string::npos) << text;
    EXPECT_NE(text.find("hints: 3\npassed: 2\ntotal: 4\nlines: 3\n\nначало\nвправо 5\nконец\n"),
              std::string::npos)
        << text;
    const std::string progress = TempFolder::read(classDir() + "/сдано/ivanov/успехи.txt");
    // Only the ends of the progress line are pinned, task, passed and total first and 3 last; what
    // lies between is left unchecked.
    EXPECT_TRUE(progress.starts_with("kuzbrik progress 1\nПуть\t2\t4\t")) << progress;
    EXPECT_TRUE(progress.ends_with("\t3\n")) << progress;
}

TEST_F(CliClass, InitTakesTheTasksNamedAndReferenceOnRequest) {
    // A goal for Другая is written first so both tasks named can go into the class.
    temp_.write("data/usl/Другая.goal", "исполнитель a1\n");
    // The task list has a space after the comma; the stored names come in the order given and
    // without it.
    const CliResult made = cli({"class", "init", temp_.at("второй"), "--data", temp_.at("data"), "--tasks",
                                "Другая, Путь", "--refer", "--title", "7 А"});
    ASSERT_EQ(made.exitCode, 0) << made.err;
    EXPECT_EQ(TempFolder::read(temp_.at("второй/класс.txt")),
              "kuzbrik class 1\ntitle: 7 А\ntasks: " + temp_.at("data") + "\ntask: Другая\ntask: Путь\n");
    EXPECT_FALSE(fs::exists(temp_.at("второй/задачи")));
}

TEST_F(CliClass, EmptyProgramIsNotHandedIn) {
    const CliResult result =
        cli({"class", "hand-in", classDir(), "--task", "Путь", "--pupil", "ivanov", program("")});
    // An empty program exits 4, prints "empty" and leaves no pupil folder behind.
    EXPECT_EQ(result.exitCode, 4);
    EXPECT_EQ(result.out, "empty\n");
    EXPECT_FALSE(fs::exists(classDir() + "/сдано/ivanov"));
}

struct ClassErrorCase {
    const char* name;
    std::vector<std::string> args; // "{class}" is the class folder, "{program}" a program, "{data}" the tasks
    const char* message;
};

// Reuses CliClass's SetUp, so each case starts from a freshly made class with Путь.
class CliClassError : public CliClass, public ::testing::WithParamInterface<ClassErrorCase> {};

TEST_P(CliClassError, IsARussianMessageAndExitTwo) {
    // This case alone removes the class folder before the command, to reach the missing-class
    // message.
    if (std::string(GetParam().name) == "class folder gone") {
        fs::remove_all(classDir());
    }
    std::vector<std::string> args;
    for (const std::string& arg : GetParam().args) {
        std::string given = arg;
        // "{class}" is seven characters; what follows it stays, so "{class}2" becomes the class
        // path with 2 appended.
        if (given.starts_with("{class}")) {
            given = classDir() + given.substr(7);
        }
        // "{program}" writes the program that solves two variants, so each case fails on its
        // arguments, not on the program.
        args.push_back(given == "{program}" ? program("начало\nвправо 5\nконец\n")
                       : given == "{data}"  ? temp_.at("data")
                                            : given);
    }
    const CliResult result = cli(args);
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.out, "");
    EXPECT_NE(result.err.find(GetParam().message), std::string::npos) << result.err;
    // No failing command may leave a hand-in or a half-made class behind; "{class}3" is the folder
    // the unknown-task init would have made.
    EXPECT_FALSE(fs::exists(classDir() + "/сдано/ivanov"));
    EXPECT_FALSE(fs::exists(classDir() + "3"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CliClassError,
    ::testing::Values(
        ClassErrorCase{"class folder gone",
                       {"class", "hand-in", "{class}", "--task", "Путь", "--pupil", "ivanov", "{program}"},
                       "недоступна: папка не найдена"},
        ClassErrorCase{"task not in the class",
                       {"class", "hand-in", "{class}", "--task", "Другая", "--pupil", "ivanov", "{program}"},
                       "нет задачи Другая"},
        ClassErrorCase{"pupil name outside",
                       {"class", "hand-in", "{class}", "--task", "Путь", "--pupil", "../ivanov", "{program}"},
                       "не годится для имени папки"},
        ClassErrorCase{
            "missing program",
            {"class", "hand-in", "{class}", "--task", "Путь", "--pupil", "ivanov", "/nonexistent.prg"},
            "/nonexistent.prg"},
        ClassErrorCase{
            "no task", {"class", "hand-in", "{class}", "--pupil", "ivanov", "{program}"}, "--task"},
        ClassErrorCase{"bad hints",
                       {"class", "hand-in", "{class}", "--task", "Путь", "--hints", "-1", "{program}"},
                       "--hints"},
        ClassErrorCase{"init without data", {"class", "init", "{class}2"}, "--data"},
        ClassErrorCase{
            "init over a class", {"class", "init", "{class}", "--data", "{data}"}, "уже есть класс"},
        ClassErrorCase{"init of an unknown task",
                       {"class", "init", "{class}3", "--data", "{data}", "--tasks", "Нет"},
                       "нет задачи Нет"},
        ClassErrorCase{"unknown subcommand", {"class", "hand"}, "неизвестная подкоманда class hand"},
        ClassErrorCase{"report without a folder", {"class", "report"}, "нужна папка класса"}),
    CaseName());

} // namespace
} // namespace kuzbrik::testing
