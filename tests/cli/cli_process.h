// Runs kuzbrik-cli as a separate process and captures what it prints.
#pragma once

#include <array>
#include <cstdio>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace kuzbrik::testing {

struct CliResult {
    int exitCode = -1;
    std::string out; // stdout only
    std::string err; // stderr, captured through a file
};

// Arguments are passed through the shell, each in single quotes.
inline CliResult runCli(const std::vector<std::string>& args, const std::string& errFile) {
    std::string command = std::string("'") + KUZBRIK_CLI + "'";
    for (const auto& arg : args) {
        command += " '" + arg + "'";
    }
    command += " 2>'" + errFile + "'";
    CliResult result;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return result;
    }
    std::array<char, 4096> buffer{};
    size_t n = 0;
    while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) {
        result.out.append(buffer.data(), n);
    }
    const int status = ::pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (FILE* f = std::fopen(errFile.c_str(), "rb")) {
        while ((n = std::fread(buffer.data(), 1, buffer.size(), f)) > 0) {
            result.err.append(buffer.data(), n);
        }
        std::fclose(f);
    }
    return result;
}

} // namespace kuzbrik::testing
