// Translation speed of a long program against splitting the same text into lines.
#include "lang/translator.h"
#include "ratios.h"
#include "text/lines.h"

#include <string>

namespace {

// A program of about `lines` lines: 101 procedures, 400 blocks, and moves, comments and blank lines.
std::string generateProgram(int lines) {
    std::string text = "программа большая\r\n";
    for (int p = 1; p <= 101; ++p) {
        text += "процедура п" + std::to_string(p) + "\r\n  вверх 1 {шаг}\r\nконец процедуры\r\n";
    }
    text += "начало\r\n";
    // The fixed lines are 305 before the body (header, 101 three-line procedures, "начало"), 800
    // block openers and closers, and the final "конец": 1106 in all. For 100000 this leaves 98894
    // body lines.
    const int bodyLines = lines - 304 - 800 - 2;
    // Integer division drops the remainder. For 100000, perBlock is 247, so the text has 1106 +
    // 400·247 = 99906 lines, slightly fewer than asked.
    const int perBlock = bodyLines / 400;
    for (int block = 0; block < 400; ++block) {
        text += (block % 4 == 0)   ? "повторить 3 раза\r\n"
                : (block % 4 == 1) ? "если вверх можно и кубик не синий то\r\n"
                : (block % 4 == 2) ? "для i от 1 до 10 шаг 2 делать\r\n"
                                   : "пока вправо можно повторять\r\n";
        for (int i = 0; i < perBlock; ++i) {
            switch (i % 5) {
            case 0:
                // Only the "для i" blocks (block % 4 == 2) declare i, so only their moves use it.
                text += (block % 4 == 2) ? "    вправо 2+i\r\n" : "    вправо 2+1\r\n";
                break;
            case 1:
                text += "  { комментарий к шагу }\r\n";
                break;
            case 2:
                text += "\r\n";
                break;
            case 3:
                // 1 + i % 101 stays within 1..101, the procedures declared above.
                text += "    исполнить п" + std::to_string(1 + i % 101) + "\r\n";
                break;
            default:
                text += "    вниз   1   {вниз}\r\n";
            }
        }
        // "если" blocks close with "все"; every other block closes with "кц".
        text += (block % 4 == 1) ? "все\r\n" : "кц\r\n";
    }
    text += "конец\r\n";
    return text;
}

void BM_Split(benchmark::State& state) {
    const std::string text = generateProgram(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto lines = kuzbrik::splitLines(text);
        benchmark::DoNotOptimize(lines.data());
    }
    // With kInvert, the rate becomes seconds per line. Here the line count is the requested
    // range(0), not the slightly smaller count actually generated.
    state.counters["per_line"] =
        benchmark::Counter(static_cast<double>(state.range(0)),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_Translate(benchmark::State& state) {
    const std::vector<std::string> lines =
        kuzbrik::splitLines(generateProgram(static_cast<int>(state.range(0))));
    kuzbrik::Program program;
    // An untimed translation runs first, so a failing program skips the benchmark instead of
    // timing error paths.
    if (!kuzbrik::translateLines(program, lines, false).ok) {
        state.SkipWithError("the generated program does not translate");
        return;
    }
    for (auto _ : state) {
        const kuzbrik::Translation t = kuzbrik::translateLines(program, lines, false);
        benchmark::DoNotOptimize(t.ok);
    }
    // This uses the count splitLines produced, so per_line reflects the lines actually translated.
    state.counters["per_line"] =
        benchmark::Counter(static_cast<double>(lines.size()),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

BENCHMARK(BM_Split)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Translate)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return kuzbrik::bench::runWithRatios(argc, argv,
                                         {{"BM_Translate/100000", "BM_Split/100000"},
                                          {"BM_Translate/1000000", "BM_Split/1000000"},
                                          {"BM_Translate/1000000", "BM_Translate/100000"}});
}
