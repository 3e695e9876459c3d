#include "cli/commands.h"
#include "cli/output.h"

#include "cli/arguments.h"
#include "exec/explanations.h"
#include "files/program_file.h"
#include "lang/translator.h"

namespace kuzbrik::cli {

int checkCommand(const std::vector<std::string>& args) {
    const Result<ParsedArguments> read = parseArguments(args, {}, {"--debug", "--explain"});
    if (!read.ok()) {
        return usageError(read.error());
    }
    const ParsedArguments& parsed = read.value();
    if (parsed.positional.size() != 1) {
        return usageError("команде check нужен ровно один файл программы");
    }
    const LinesResult file = readProgramFile(parsed.positional.front());
    if (!file.ok()) {
        return usageError(file.error());
    }
    const std::vector<std::string>& lines = file.value();
    if (lines.empty()) {
        out() << "empty\n";
        return kExitEmpty;
    }
    Program program;
    const Translation translation = translateLines(program, lines, parsed.flags.count("--debug") > 0);
    if (translation.ok) {
        out() << "ok\n";
        return kExitOk;
    }
    out() << translation.offendingLine + 1 << ": " << translation.diagnostic << "\n";
    if (parsed.flags.count("--explain") > 0) {
        // The debug run's extra "конец" lies below the file's last line.
        const size_t line = static_cast<size_t>(translation.offendingLine);
        out() << explain(translation.diagnostic, line < lines.size() ? lines[line] : std::string()) << "\n";
    }
    return kExitFailed;
}

} // namespace kuzbrik::cli
