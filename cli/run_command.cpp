#include "cli/commands.h"

#include "cli/arguments.h"

namespace kuzbrik::cli {

int runCommand(const std::vector<std::string>&) {
    return usageError("команда run пока не готова");
}

} // namespace kuzbrik::cli
