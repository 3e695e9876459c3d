// A small reader of "--name value" and "--flag" arguments for the subcommands.
#pragma once

#include "text/result.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace kuzbrik::cli {

struct ParsedArguments {
    std::map<std::string, std::string> options; // "--board" -> value
    std::set<std::string> flags;                // "--debug"
    std::vector<std::string> positional;
};

// valueOptions take a value; flagOptions stand alone. Anything else starting with "--", or a value
// option at the end, makes the arguments unusable, and the error says which.
Result<ParsedArguments> parseArguments(const std::vector<std::string>& args,
                                       const std::set<std::string>& valueOptions,
                                       const std::set<std::string>& flagOptions);

// A decimal integer in the range, or nothing.
std::optional<long long> parseInteger(const std::string& text, long long min, long long max);

// The most threads a command that checks many programs may be given with --jobs.
inline constexpr long long kMaxJobs = 256;

// Reads the option `name` into `value` when it is given: true when it is missing or a decimal integer
// in the range; otherwise prints which numbers it takes and gives false.
bool readNumberOption(const ParsedArguments& parsed, const std::string& name, long long min, long long max,
                      long long& value);

// Prints "kuzbrik-cli: message" on stderr, escaped for the terminal.
void printError(const std::string& message);

// printError, and returns the usage exit code.
int usageError(const std::string& message);

} // namespace kuzbrik::cli
