/*
 * Parses subcommand arguments in one pass. Options are known only through the caller's two sets, a
 * value option takes the next argument whatever it is, and numbers are read with from_chars within
 * a range. Errors are printed on stderr with the program's name, and the caller gets the usage
 * exit code.
 */
#include "cli/arguments.h"
#include "cli/output.h"

#include "cli/commands.h"
#include "text/escape.h"

#include <charconv>
#include <limits>

namespace kuzbrik::cli {

Result<ParsedArguments> parseArguments(const std::vector<std::string>& args,
                                       const std::set<std::string>& valueOptions,
                                       const std::set<std::string>& flagOptions) {
    ParsedArguments parsed;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Anything not starting with "--" is positional, including "-" and "-x".
        if (arg.size() < 2 || arg.compare(0, 2, "--") != 0) {
            parsed.positional.push_back(arg);
        } else if (flagOptions.count(arg)) {
            parsed.flags.insert(arg);
        } else if (valueOptions.count(arg)) {
            if (i + 1 >= args.size()) {
                return Result<ParsedArguments>::failure("после " + arg + " нужно значение");
            }
            // A repeated option keeps its last value. The value may itself start with "--",
            // because it is taken without being checked.
            parsed.options[arg] = args[++i];
        } else {
            return Result<ParsedArguments>::failure("неизвестный параметр " + arg);
        }
    }
    return parsed;
}

std::optional<long long> parseInteger(const std::string& text, long long min, long long max) {
    long long value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // from_chars takes a leading minus but no plus or blanks, and ptr != end refuses trailing
    // text. So "12a" and "+5" fail, and so does a number beyond long long.
    if (ec != std::errc() || ptr != end || text.empty() || value < min || value > max) {
        return std::nullopt;
    }
    return value;
}

bool readNumberOption(const ParsedArguments& parsed, const std::string& name, long long min, long long max,
                      long long& value) {
    const auto given = parsed.options.find(name);
    if (given == parsed.options.end()) {
        // `value` is left untouched here, so the caller's default stands.
        return true;
    }
    const std::optional<long long> number = parseInteger(given->second, min, max);
    if (!number) {
        // No upper bound is printed when max is the largest long long, for example "--max-lines:
        // нужно целое число от 0".
        const std::string upTo =
            max == std::numeric_limits<long long>::max() ? "" : " до " + std::to_string(max);
        usageError(name + ": нужно целое число от " + std::to_string(min) + upTo);
        return false;
    }
    value = *number;
    return true;
}

void printError(const std::string& message) {
    err() << "kuzbrik-cli: " << escapedControls(message) << "\n";
}

int usageError(const std::string& message) {
    printError(message);
    return kExitUsage;
}

} // namespace kuzbrik::cli
