/*
 * Runs a pupil's program on the task's planned variants one after another and counts how many the
 * goal accepts. planVariants decides which variant numbers to run and whether they are only a
 * sample; one VariantRunner then runs each number in that order. Each failure goes to the failure
 * hook and the first one is kept in the report. The cancel flag is read before each variant, and
 * the progress hook may also stop the run. checkSummaryText turns the finished report into the one
 * Russian line the window shows.
 */
#include "verify/check_all.h"

#include <algorithm>

namespace kuzbrik {
namespace {

// How often progress is reported: about 200 times in a check, and never less often than every
// 1000 variants, so that a window's progress bar moves smoothly without costing the run.
long long progressStep(long long total) {
    // Example: 50 planned variants gives 0, clamped up to 1, so progress is reported after every
    // variant; 1,000,000 gives 5000, clamped down to 1000.
    return std::clamp(total / 200, 1LL, 1000LL);
}

bool wantsToStop(const CheckHooks& hooks) {
    return hooks.cancel != nullptr && hooks.cancel->load(std::memory_order_relaxed);
}

// True for 1, 21 and 101, but not for 11 or 111: these counts take the singular genitive ("из 21
// варианта"), and every other count takes the plural ("из 11 вариантов").
bool endsInOne(VariantNumber count) {
    return count % 10 == 1 && count % 100 != 11;
}

// "из 1 варианта", "из 4 вариантов", "из 21 проверенного варианта"
std::string ofVariants(VariantNumber count, bool checked = false) {
    const std::string adjective = !checked ? "" : endsInOne(count) ? " проверенного" : " проверенных";
    return "из " + variantText(count) + adjective + (endsInOne(count) ? " варианта" : " вариантов");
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
    // A program that is not ready is still handed to the runner, so every planned variant is
    // counted and reported as failed, along with this reason.
    report.programProblem = program.ready ? "" : program.problem;
    VariantRunner runner(task, goal, program, options.run);
    const long long step = progressStep(report.planned);
    for (const VariantNumber variant : plan.numbers) {
        // The flag is read only between variants, so a variant that has already started always
        // runs to its end.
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
            // The hook gets the failure before it may be moved into firstFailure; moving first
            // would hand the hook an emptied reason.
            if (hooks.failure) {
                hooks.failure(failure);
            }
            if (!report.firstFailure) {
                report.firstFailure = std::move(failure);
            }
        }
        const long long done = report.passed + report.failed;
        // Progress is reported on every step-th variant and always on the last one. A false on
        // that last call leaves cancelled false, because nothing was skipped.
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
    // The failure count is joined to the planned count with the matching plural form, e.g. 1
    // failure out of 4 gives "Не решено на 1 из 4 вариантов".
    const auto planned = static_cast<VariantNumber>(report.planned);
    if (!report.sampled) {
        return report.failed == 0
                   ? "Решено на всех вариантах (" + std::to_string(report.passed) + ")"
                   : "Не решено на " + std::to_string(report.failed) + " " + ofVariants(planned);
    }
    // A sample also names the task's full variant count, so the pupil can see that not every
    // variant was run.
    const std::string all = " (всего их " + variantText(report.taskVariants) + ")";
    if (report.failed == 0) {
        return "Решено на всех " + std::to_string(report.planned) + " проверенных вариантах" + all;
    }
    return "Не решено на " + std::to_string(report.failed) + " " + ofVariants(planned, true) + all;
}

} // namespace kuzbrik
