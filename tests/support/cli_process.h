// Runs kuzbrik-cli, or another program, as a separate process and captures what it prints.
#pragma once

#include <string>
#include <vector>

namespace kuzbrik::testing {

struct CliResult {
    int exitCode = -1; // -1 when the program did not start or did not exit by itself
    std::string out;
    std::string err;
};

// Runs `program` with `args` and no shell in between. `environment` ("NAME=value") replaces the
// test's own when given.
CliResult runProgram(const std::string& program, const std::vector<std::string>& args,
                     const std::vector<std::string>* environment = nullptr);

// kuzbrik-cli of this build.
CliResult runCli(const std::vector<std::string>& args);
std::string cliPath();

} // namespace kuzbrik::testing
