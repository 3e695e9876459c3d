/*
 * Starts a program with posix_spawn, waits for it, and collects its exit code and both output
 * streams. Standard output and error are redirected into two anonymous temporary files, which are
 * read back from the start after the child has exited. A failure to create the files or to spawn
 * returns the default result with no output.
 */
#include "cli_process.h"

#include <cstdio>
#include <memory>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace kuzbrik::testing {

namespace {

struct Closer {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, Closer>;

std::string readAll(std::FILE* file) {
    // The child wrote through duplicated descriptors that share the file offset, so the position
    // must go back to the start before reading.
    std::rewind(file);
    std::string bytes;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;) {
        bytes.append(buffer, n);
    }
    return bytes;
}

std::vector<char*> pointers(const std::vector<std::string>& strings) {
    std::vector<char*> result;
    for (const std::string& s : strings) {
        // The pointers borrow the strings' storage, so the vectors of strings must outlive the
        // spawn.
        result.push_back(const_cast<char*>(s.c_str()));
    }
    // argv and envp lists are terminated by a null pointer.
    result.push_back(nullptr);
    return result;
}

} // namespace

// The output goes to unnamed temporary files rather than pipes, so a chatty program can never block
// on a pipe that is not being read.
CliResult runProgram(const std::string& program, const std::vector<std::string>& args,
                     const std::vector<std::string>* environment) {
    CliResult result;
    const File out(std::tmpfile());
    const File err(std::tmpfile());
    if (!out || !err) {
        return result;
    }
    std::vector<std::string> command{program};
    command.insert(command.end(), args.begin(), args.end());
    std::vector<char*> argv = pointers(command);
    // With no environment given, envp stays empty and the test's own environ is passed instead.
    std::vector<char*> envp = environment ? pointers(*environment) : std::vector<char*>{};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fileno(out.get()), 1);
    posix_spawn_file_actions_adddup2(&actions, fileno(err.get()), 2);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(),
                                    environment ? envp.data() : environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        return result;
    }
    int status = 0;
    // A child stopped by a signal leaves exitCode at -1.
    if (waitpid(pid, &status, 0) == pid && WIFEXITED(status)) {
        result.exitCode = WEXITSTATUS(status);
    }
    result.out = readAll(out.get());
    result.err = readAll(err.get());
    return result;
}

std::string cliPath() {
    return KUZBRIK_CLI;
}

CliResult runCli(const std::vector<std::string>& args) {
    return runProgram(cliPath(), args);
}

} // namespace kuzbrik::testing
