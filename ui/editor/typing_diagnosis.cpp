#include "ui/editor/typing_diagnosis.h"

#include "exec/explanations.h"
#include "lang/program.h"
#include "lang/translator.h"

namespace kuzbrik {

// The message is made as the window makes it after a failed «Пуск»: the diagnostic, and under it
// what it means for this line of this program.
std::optional<TypingDiagnosis> diagnoseProgram(const std::vector<std::string>& lines) {
    if (lines.empty()) {
        return std::nullopt; // «Пуск» translates nothing either
    }
    Program program; // the worker's own: nothing the window reads
    const Translation translation = translateLines(program, lines, false);
    if (translation.ok) {
        return std::nullopt;
    }
    ExplainContext context;
    context.lines = lines;
    context.line = translation.offendingLine;
    context.shown = translation.diagnostic;
    const std::string explanation = explain(translation.message, context);
    TypingDiagnosis diagnosis{translation.offendingLine, translation.diagnostic};
    if (!explanation.empty()) {
        diagnosis.message += '\n' + explanation;
    }
    return diagnosis;
}

} // namespace kuzbrik
