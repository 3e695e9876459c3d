/*
 * Forks a child that exits at once and reaps it, so its id belongs to no living process; also
 * reads the host name.
 */
#include "dead_process.h"

#include <sys/wait.h>
#include <unistd.h>

namespace kuzbrik::testing {

pid_t deadProcess() {
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::_exit(0);
    }
    ::waitpid(pid, nullptr, 0);
    return pid;
}

std::string hostName() {
    // One byte always stays zero, so a truncated name still ends.
    char name[256] = {};
    ::gethostname(name, sizeof name - 1);
    return name;
}

} // namespace kuzbrik::testing
