#include "cli/commands.h"
#include "cli/output.h"

#include "cli/arguments.h"
#include "exec/explanations.h"
#include "files/program_file.h"
#include "lang/translator.h"
#include "text/escape.h"

#include <utility>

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
    const std::string& path = parsed.positional.front();
    LinesResult file = readProgramFile(path);
    if (!file.ok()) {
        return usageError(file.error());
    }
    if (file.value().empty()) {
        out() << "empty\n";
        return kExitEmpty;
    }
    Program program;
    // The lines are given away, so a long program's text is held once; --explain reads its line again.
    const Translation translation =
        translateLines(program, std::move(file.value()), parsed.flags.count("--debug") > 0);
    if (translation.ok) {
        out() << "ok\n";
        return kExitOk;
    }
    // The diagnostic and the explanation quote the program's own line, which may hold any bytes.
    out() << translation.offendingLine + 1 << ": " << escapedControls(translation.diagnostic) << "\n";
    if (parsed.flags.count("--explain") > 0) {
        // The debug run's extra "конец" lies below the file's last line.
        const LinesResult again = readProgramFile(path);
        ExplainContext context;
        if (again.ok()) {
            context.lines = again.value();
        }
        context.line = translation.offendingLine;
        out() << escapedControls(explain(translation.message, context)) << "\n";
    }
    return kExitFailed;
}

} // namespace kuzbrik::cli
