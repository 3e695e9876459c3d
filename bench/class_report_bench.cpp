// The class's table of 30 pupils x the 13 bundled tasks, every hand-in checked again on every variant,
// against what it replaces: one `kuzbrik-cli verify` per hand-in (the task loaded, the program read
// and checked on every variant), done in-process one after another. And the table on two cores
// against one.
#include "classroom/class_report.h"
#include "classroom/hand_in.h"
#include "files/program_file.h"
#include "ratios.h"
#include "verify/task_for_check.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using namespace kuzbrik;

const std::string kSourceDir = KUZBRIK_SOURCE_DIR;
constexpr int kPupils = 30;

struct HandedIn {
    std::string task;
    std::string programFile; // the same program as a .prg file, for the verify runs
};

// Most pupils hand in the solution; some a program that does nothing, one that does not translate,
// or one that walks a little and stops, so that the table has every mark and failing boards to draw.
std::vector<std::string> programFor(int pupil, int task, const std::string& name) {
    switch ((pupil + task) % 6) {
    case 3:
        return {"начало", "конец"};
    case 4:
        return pupil % 2 ? std::vector<std::string>{"начало", "прыгнуть", "конец"}
                         : std::vector<std::string>{"начало", "вправо 1", "вверх 1", "влево 3", "конец"};
    default:
        return readProgramFile(kSourceDir + "/tests/solutions/" + name + ".prg").value();
    }
}

struct Fixture {
    std::filesystem::path root = std::filesystem::temp_directory_path() / "kuzbrik-class-report-bench";
    classroom::ClassFolder folder;
    std::vector<HandedIn> handIns;

    Fixture() {
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "programs");
        classroom::ClassInitOptions options;
        options.dataDir = kSourceDir + "/data";
        const Result<classroom::ClassFolder> made =
            classroom::createClass((root / "class").string(), options);
        if (!made.ok()) {
            std::fprintf(stderr, "%s\n", made.error().c_str());
            std::exit(1);
        }
        folder = made.value();
        for (int p = 0; p < kPupils; ++p) {
            for (std::size_t t = 0; t < folder.tasks.size(); ++t) {
                handIn(p, static_cast<int>(t));
            }
        }
    }

    void handIn(int pupil, int task) {
        const std::string& name = folder.tasks[static_cast<std::size_t>(task)];
        classroom::HandIn handIn;
        handIn.task = name;
        handIn.pupil = {"pupil" + std::to_string(pupil), "Ученик " + std::to_string(pupil)};
        handIn.time = classroom::handInTimeNow();
        handIn.program = programFor(pupil, task, name);
        const std::filesystem::path file =
            root / "programs" / (handIn.pupil.login + "-" + std::to_string(task) + ".prg");
        std::ofstream stream(file, std::ios::binary);
        for (const std::string& line : handIn.program) {
            stream << line << "\n";
        }
        if (!classroom::writeHandIn(folder, handIn).ok()) {
            std::fprintf(stderr, "the hand-in of %s failed\n", handIn.pupil.login.c_str());
            std::exit(1);
        }
        handIns.push_back({name, file.string()});
    }

    ~Fixture() { std::filesystem::remove_all(root); }
};

Fixture& fixture() {
    static Fixture instance;
    return instance;
}

// One verify per hand-in, as a script calling `kuzbrik-cli verify` for each would do, in-process.
void BM_VerifyEachHandIn(benchmark::State& state) {
    const Fixture& f = fixture();
    for (auto _ : state) {
        long long passed = 0;
        for (const HandedIn& handedIn : f.handIns) {
            const TaskForCheck task = loadTaskForCheck(f.folder.dataDir, handedIn.task);
            const LinesResult program = readProgramFile(handedIn.programFile);
            passed += checkAllVariants(task.board, task.goal,
                                       program.ok() ? program.value() : std::vector<std::string>{})
                          .passed;
        }
        benchmark::DoNotOptimize(passed);
    }
    state.counters["hand-ins"] = static_cast<double>(f.handIns.size());
}

void BM_ClassReport(benchmark::State& state) {
    const Fixture& f = fixture();
    classroom::ReportOptions options;
    options.jobs = static_cast<int>(state.range(0));
    for (auto _ : state) {
        const Result<classroom::ClassReport> report = classroom::buildReport(f.folder, options);
        if (!report.ok() || report.value().rows.size() != kPupils) {
            state.SkipWithError("the report failed");
            return;
        }
        benchmark::DoNotOptimize(report.value().rows.data());
    }
}

// The report runs on threads, and the question is how long one waits: real time for all three.
BENCHMARK(BM_VerifyEachHandIn)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClassReport)->Arg(1)->Arg(2)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return kuzbrik::bench::runWithRatios(
        argc, argv, {{"BM_ClassReport/1", "BM_VerifyEachHandIn"}, {"BM_ClassReport/2", "BM_ClassReport/1"}});
}
