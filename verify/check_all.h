// "Проверить на всех вариантах": a pupil's program, run without a window on every variant of the
// task (or a large sample of them), judged by the task's goal. Runs on the caller's thread.
#pragma once

#include "field/board.h"
#include "field/variants.h"
#include "verify/goal.h"
#include "verify/variant_plan.h"
#include "verify/variant_runner.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kuzbrik {

struct CheckOptions {
    VerifySettings run;
    VariantNumber enumerationLimit = kEnumerationLimit;
    int sampleSize = kSampleSize;
    std::uint64_t sampleSeed = kDefaultSampleSeed;
};

struct VariantFailure {
    VariantNumber variant = 0; // replays with instantiateVariant or a VariantChooser
    std::string reason;        // see VariantVerdict
};

struct CheckHooks {
    // Called now and then, and once at the end, with the variants done and the variants planned.
    // Returning false cancels the check.
    std::function<bool(long long done, long long total)> progress;
    // Another thread may set it to cancel the check; it is read before every variant.
    const std::atomic<bool>* cancel = nullptr;
    // Called for every variant that is not solved, in the order of the variant numbers.
    std::function<void(const VariantFailure&)> failure;
};

struct CheckReport {
    VariantNumber taskVariants = 1; // all variants of the task
    bool sampled = false;           // only a sample of them was planned
    long long planned = 0;          // variants the check meant to run
    long long passed = 0;
    long long failed = 0;
    bool cancelled = false; // stopped early: passed + failed < planned
    std::optional<VariantFailure> firstFailure;
    std::string programProblem; // the program is empty or does not translate; every variant fails
};

CheckReport checkAllVariants(const Board& task, const Goal& goal, const std::vector<std::string>& lines,
                             const CheckOptions& options = {}, const CheckHooks& hooks = {});

// The same with a program already prepared (a grade prepares each file once).
CheckReport checkPreparedProgram(const Board& task, const Goal& goal, PreparedProgram& program,
                                 const CheckOptions& options = {}, const CheckHooks& hooks = {});

// The line the window shows: "Решено на всех вариантах (4)", "Не решено на 1 из 4 вариантов",
// with the sample's size when only a sample was run, and "Проверка остановлена" when cancelled.
std::string checkSummaryText(const CheckReport& report);

} // namespace kuzbrik
