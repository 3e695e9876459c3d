#include "cli/commands.h"

#include "cli/arguments.h"
#include "files/program_file.h"
#include "lang/translator.h"

#include <iostream>

namespace kuzbrik::cli {

int checkCommand(const std::vector<std::string>& args) {
    const ParsedArguments parsed = parseArguments(args, {}, {"--debug"});
    if (!parsed.error.empty()) {
        return usageError(parsed.error);
    }
    if (parsed.positional.size() != 1) {
        return usageError("команде check нужен ровно один файл программы");
    }
    const LinesResult file = readProgramFile(parsed.positional.front());
    if (!file.ok) {
        return usageError(file.error);
    }
    const std::vector<std::string>& lines = file.lines;
    if (lines.empty()) {
        std::cout << "empty\n";
        return kExitEmpty;
    }
    Program program;
    const Translation translation = translateLines(program, lines, parsed.flags.count("--debug") > 0);
    if (translation.ok) {
        std::cout << "ok\n";
        return kExitOk;
    }
    std::cout << translation.offendingLine + 1 << ": " << translation.diagnostic << "\n";
    return kExitFailed;
}

} // namespace kuzbrik::cli
