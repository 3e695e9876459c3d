// The promises a successful translation makes to the executor, checked one by one.
#pragma once

#include "lang/program.h"

#include <string>

namespace kuzbrik::testing {

// The first broken promise, or an empty text when all hold.
std::string brokenInvariant(const Program& program);

} // namespace kuzbrik::testing
