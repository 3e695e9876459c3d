#include "verify/check_all.h"

#include <algorithm>

namespace kuzbrik {
namespace {

// How often progress is reported: about 200 times in a check, and never less often than every
// 1000 variants, so that a window's progress bar moves smoothly without costing the run.
long long progressStep(long long total) {
    return std::clamp(total / 200, 1LL, 1000LL);
}

bool wantsToStop(const CheckHooks& hooks) {
    return hooks.cancel != nullptr && hooks.cancel->load(std::memory_order_relaxed);
}

bool endsInOne(VariantNumber count) {
    return count % 10 == 1 && count % 100 != 11;
}

// "из 1 варианта", "из 4 вариантов", "из 21 варианта"
std::string ofVariants(VariantNumber count) {
    return "из " + variantText(count) + (endsInOne(count) ? " варианта" : " вариантов");
}

// "1 вариант", "3 варианта", "10000 вариантов"
std::string countedVariants(long long count) {
    const long long lastTwo = count % 100;
    const long long last = count % 10;
    const bool few = last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14);
    return std::to_string(count) + (endsInOne(static_cast<VariantNumber>(count)) ? " вариант"
                                    : few                                        ? " варианта"
                                                                                 : " вариантов");
}

} // namespace

CheckReport checkPreparedProgram(const Board& task, const Goal& goal, PreparedProgram& program,
                                 const CheckOptions& options, const CheckHooks& hooks) {
    const VariantPlan plan =
        planVariants(task, options.enumerationLimit, options.sampleSize, options.sampleSeed);
    CheckReport report;
    report.taskVariants = plan.total;
    report.sampled = plan.sampled;
    report.planned = static_cast<long long>(plan.numbers.size());
    report.programProblem = program.ready ? "" : program.problem;
    VariantRunner runner(task, goal, program, options.run);
    const long long step = progressStep(report.planned);
    for (const VariantNumber variant : plan.numbers) {
        if (wantsToStop(hooks)) {
            report.cancelled = true;
            break;
        }
        VariantVerdict verdict = runner.run(variant);
        if (verdict.solved) {
            ++report.passed;
        } else {
            ++report.failed;
            VariantFailure failure{variant, std::move(verdict.reason)};
            if (hooks.failure) {
                hooks.failure(failure);
            }
            if (!report.firstFailure) {
                report.firstFailure = std::move(failure);
            }
        }
        const long long done = report.passed + report.failed;
        if (hooks.progress && (done % step == 0 || done == report.planned) &&
            !hooks.progress(done, report.planned)) {
            report.cancelled = done < report.planned;
            break;
        }
    }
    return report;
}

CheckReport checkAllVariants(const Board& task, const Goal& goal, const std::vector<std::string>& lines,
                             const CheckOptions& options, const CheckHooks& hooks) {
    PreparedProgram program = prepareProgram(lines);
    return checkPreparedProgram(task, goal, program, options, hooks);
}

std::string checkSummaryText(const CheckReport& report) {
    if (report.cancelled) {
        return "Проверка остановлена";
    }
    const std::string sample = report.sampled ? " (проверено " + countedVariants(report.planned) + " " +
                                                    ofVariants(report.taskVariants) + ")"
                                              : "";
    if (report.failed == 0) {
        return report.sampled ? "Решено на всех проверенных вариантах" + sample
                              : "Решено на всех вариантах (" + std::to_string(report.passed) + ")";
    }
    return "Не решено на " + std::to_string(report.failed) + " " +
           ofVariants(static_cast<VariantNumber>(report.planned)) + sample;
}

} // namespace kuzbrik
