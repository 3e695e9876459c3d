// A process that has ended, and this machine's name: what a test needs to leave a journal behind as if
// its saver had been killed on this machine.
#pragma once

#include <string>
#include <sys/types.h>

namespace kuzbrik::testing {

// The id of a child that has already ended and been reaped.
pid_t deadProcess();
std::string hostName();

} // namespace kuzbrik::testing
