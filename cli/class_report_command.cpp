// kuzbrik-cli class report: not built yet.
#include "cli/commands.h"

#include "cli/arguments.h"

namespace kuzbrik::cli {

int classReportCommand(const std::vector<std::string>& /*args*/) {
    printError("class report ещё не готов");
    return kExitUsage;
}

} // namespace kuzbrik::cli
