// Checking a program on many variants of a task against running it headless once per variant, and
// grading a class folder on one core against two.
#include "exec/headless_host.h"
#include "exec/run_program.h"
#include "files/program_file.h"
#include "ratios.h"
#include "verify/grade.h"
#include "verify/task_for_check.h"
#include "verify/variant_runner.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using namespace kuzbrik;

const std::string kSourceDir = KUZBRIK_SOURCE_DIR;
const std::string kDataDir = kSourceDir + "/data";
constexpr int kVariantRuns = 1000;
constexpr int kClassSize = 30;

// The task with the most variants among the bundled ones, and its solution.
const char* const kTask = "Ягоды";

struct Fixture {
    TaskForCheck task = loadTaskForCheck(kDataDir, kTask);
    std::vector<std::string> solution =
        readProgramFile(kSourceDir + "/tests/solutions/" + kTask + ".prg").value();
    VariantNumber variants = variantCount(task.board);
};

const Fixture& fixture() {
    static const Fixture instance;
    return instance;
}

// 1,000 separate headless runs, each translating the program as a run from the window does.
void BM_HeadlessRunTimes1000(benchmark::State& state) {
    const Fixture& f = fixture();
    for (auto _ : state) {
        for (int i = 0; i < kVariantRuns; ++i) {
            Board board = f.task.board;
            Program program;
            RunState run;
            HeadlessHost host(run, kDefaultLineLimit);
            VariantChooser chooser(1 + static_cast<VariantNumber>(i) % f.variants);
            runProgram(board, program, run, host, chooser, f.solution, RunMode::Normal);
            benchmark::DoNotOptimize(board.posX);
        }
    }
}

// The check: one translation, then 1,000 variants (the task's 64, round and round), each judged by
// the goal.
void BM_Check1000Variants(benchmark::State& state) {
    const Fixture& f = fixture();
    for (auto _ : state) {
        PreparedProgram program = prepareProgram(f.solution);
        VariantRunner runner(f.task.board, f.task.goal, program, {});
        int solved = 0;
        for (int i = 0; i < kVariantRuns; ++i) {
            solved += runner.run(1 + static_cast<VariantNumber>(i) % f.variants).solved ? 1 : 0;
        }
        if (solved != kVariantRuns) {
            state.SkipWithError("the solution failed a variant");
            return;
        }
    }
}

// A class folder: the solution written in several ways, and programs that fail in several ways.
// Every program first walks its row to and fro, as pupils' programs do that look around before they
// act, so that a run costs what a pupil's run costs rather than a few statements.
std::vector<std::string> classFolder() {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "kuzbrik-grade-bench";
    std::filesystem::create_directories(folder);
    const std::string lookAround =
        "повторить 20 раз\nпока вправо можно повторять\nвправо 1\nкц\nвлево 6\nкц\n";
    const std::vector<std::string> kinds = {
        "повторить 6 раз\nесли кубик не синий то\nвверх 1\nвниз 1\nвсе\nвправо 1\nкц\n",
        "пока вправо можно повторять\nесли кубик зеленый то\nвверх 1\nвниз 1\nвсе\nвправо 1\nкц\n",
        "повторить 6 раз\nвправо 1\nкц\n",
        "повторить 6 раз\nвверх 1\nвниз 1\nвправо 1\nкц\n",
        "прыгнуть\n",
    };
    std::vector<std::string> paths;
    for (int i = 0; i < kClassSize; ++i) {
        const std::filesystem::path path = folder / ("pupil" + std::to_string(i) + ".prg");
        std::ofstream(path, std::ios::binary) << "программа " << i << "\nначало\n"
                                              << lookAround << kinds[i % kinds.size()] << "конец\n";
        paths.push_back(path.string());
    }
    return paths;
}

void BM_GradeClass(benchmark::State& state) {
    const Fixture& f = fixture();
    const std::vector<std::string> paths = classFolder();
    const int jobs = static_cast<int>(state.range(0));
    for (auto _ : state) {
        const std::vector<GradeRow> rows = gradePrograms(f.task.board, f.task.goal, paths, {}, jobs);
        benchmark::DoNotOptimize(rows.data());
    }
}

BENCHMARK(BM_HeadlessRunTimes1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Check1000Variants)->Unit(benchmark::kMillisecond);
// Grading runs on threads: the CPU time of the main thread would leave out the helpers' work, and
// the question is how much less one waits with two jobs, so it is timed in real time.
BENCHMARK(BM_GradeClass)->Arg(1)->Arg(2)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return kuzbrik::bench::runWithRatios(
        argc, argv,
        {{"BM_Check1000Variants", "BM_HeadlessRunTimes1000"}, {"BM_GradeClass/1", "BM_GradeClass/2"}});
}
