// Reading the editor's lines in one pass (rawTextLines) against Qt's way round: the whole text to
// UTF-8 by QString::toUtf8 and then split into lines. Cyrillic program text, as pupils write it.
#include "ratios.h"
#include "text/lines.h"
#include "ui/editor/plain_text_lines.h"

#include <QString>

namespace {

constexpr int kLines = 100'000;

QString programText() {
    static const char* const kBody[] = {"  вправо 3 {шаг вперёд}", "  если кубик не красный то",
                                        "    вверх n+1",           "  иначе",
                                        "    исполнить Змейка",    "  все"};
    QString text;
    for (int i = 0; i < kLines; ++i) {
        text += QString::fromUtf8(kBody[i % 6]) + QChar(0x2029);
    }
    return text;
}

void BM_RawTextLines(benchmark::State& state) {
    const QString text = programText();
    for (auto _ : state) {
        benchmark::DoNotOptimize(kuzbrik::rawTextLines(text, kLines));
    }
}

void BM_QtUtf8ThenSplit(benchmark::State& state) {
    QString text = programText();
    text.replace(QChar(0x2029), QLatin1Char('\n'));
    for (auto _ : state) {
        benchmark::DoNotOptimize(kuzbrik::splitLines(text.toUtf8().toStdString()));
    }
}

BENCHMARK(BM_RawTextLines)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QtUtf8ThenSplit)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return kuzbrik::bench::runWithRatios(argc, argv, {{"BM_RawTextLines", "BM_QtUtf8ThenSplit"}});
}
