// A child process started through the small C program child_usage, which reports the kernel's account
// of the child alone: CPU time (user + system), wall time, peak resident memory and exit code.
// Needs KUZBRIK_CHILD_USAGE, the path of child_usage.
#pragma once

#include <cstdio>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace kuzbrik::bench {

struct ChildUsage {
    double cpuSeconds = 0;
    double wallSeconds = 0;
    double maxRssMb = 0;
    bool ok = false; // reported, and the child ended with code 0
};

// What the command prints on its standard output, read through a pipe.
inline std::string outputOf(const std::vector<std::string>& command) {
    std::vector<char*> argv;
    for (const std::string& arg : command) {
        argv.push_back(const_cast<char*>(arg.c_str()));
    }
    argv.push_back(nullptr);
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        return {};
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    std::string output;
    char buffer[256];
    for (ssize_t n; spawned == 0 && (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) {
        output.append(buffer, static_cast<std::size_t>(n));
    }
    close(pipeEnds[0]);
    if (spawned == 0) {
        waitpid(pid, nullptr, 0);
    }
    return output;
}

// Runs the command through child_usage.
inline ChildUsage runChild(std::vector<std::string> command) {
    command.insert(command.begin(), KUZBRIK_CHILD_USAGE);
    long userUs = 0, systemUs = 0, wallUs = 0, maxRssKb = 0;
    int exitCode = -1;
    ChildUsage usage;
    if (std::sscanf(outputOf(command).c_str(), "%ld %ld %ld %ld %d", &userUs, &systemUs, &wallUs, &maxRssKb,
                    &exitCode) != 5) {
        return usage;
    }
    usage.cpuSeconds = static_cast<double>(userUs + systemUs) / 1e6;
    usage.wallSeconds = static_cast<double>(wallUs) / 1e6;
    usage.maxRssMb = static_cast<double>(maxRssKb) / 1024;
    usage.ok = exitCode == 0;
    return usage;
}

} // namespace kuzbrik::bench
