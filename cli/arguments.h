// A small reader of "--name value" and "--flag" arguments for the subcommands.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace kuzbrik::cli {

struct ParsedArguments {
    std::map<std::string, std::string> options; // "--board" -> value
    std::set<std::string> flags;                // "--debug"
    std::vector<std::string> positional;
    std::string error; // non-empty when the arguments are unusable
};

// valueOptions take a value; flagOptions stand alone. Anything else starting with "--" is an error.
ParsedArguments parseArguments(const std::vector<std::string>& args,
                               const std::set<std::string>& valueOptions,
                               const std::set<std::string>& flagOptions);

// A decimal integer in the range, or nothing.
std::optional<long long> parseInteger(const std::string& text, long long min, long long max);

// Prints "kuzbrik-cli: message" on stderr and returns the usage exit code.
int usageError(const std::string& message);

} // namespace kuzbrik::cli
