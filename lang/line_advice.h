// Advice made from the pupil's own line: what in it draws the message and the line put right. Each
// builder belongs to one message or two; the table of explanations names the builder of each message.
#pragma once

#include <string>
#include <string_view>

namespace kuzbrik {

// A builder takes the line as typed (tabs and comments included) and returns the advice, or empty when
// the line shows nothing beyond what the message's general explanation says.
using LineAdvice = std::string (*)(std::string_view line);

std::string unknownCommandLineAdvice(std::string_view line);
std::string badFormatLineAdvice(std::string_view line);
std::string outsideProgramLineAdvice(std::string_view line); // both messages of a line outside the program
std::string choiceWithoutWhenLineAdvice(std::string_view line);
std::string variableNameLineAdvice(std::string_view line);
std::string procedureNameLineAdvice(std::string_view line);
std::string duplicateProcedureLineAdvice(std::string_view line);
std::string callLineAdvice(std::string_view line);

} // namespace kuzbrik
