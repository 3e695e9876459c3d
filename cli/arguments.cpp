#include "cli/arguments.h"

#include "cli/commands.h"

#include <charconv>
#include <iostream>

namespace kuzbrik::cli {

ParsedArguments parseArguments(const std::vector<std::string>& args,
                               const std::set<std::string>& valueOptions,
                               const std::set<std::string>& flagOptions) {
    ParsedArguments parsed;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg.size() < 2 || arg.compare(0, 2, "--") != 0) {
            parsed.positional.push_back(arg);
        } else if (flagOptions.count(arg)) {
            parsed.flags.insert(arg);
        } else if (valueOptions.count(arg)) {
            if (i + 1 >= args.size()) {
                parsed.error = "после " + arg + " нужно значение";
                return parsed;
            }
            parsed.options[arg] = args[++i];
        } else {
            parsed.error = "неизвестный параметр " + arg;
            return parsed;
        }
    }
    return parsed;
}

std::optional<long long> parseInteger(const std::string& text, long long min, long long max) {
    long long value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || text.empty() || value < min || value > max) {
        return std::nullopt;
    }
    return value;
}

int usageError(const std::string& message) {
    std::cerr << "kuzbrik-cli: " << message << "\n";
    return kExitUsage;
}

} // namespace kuzbrik::cli
