#include "cli/commands.h"

#include "cli/arguments.h"

namespace kuzbrik::cli {

int renderCommand(const std::vector<std::string>&) {
    return usageError("команда render пока не готова");
}

} // namespace kuzbrik::cli
