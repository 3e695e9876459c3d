// The texts the translator shows the pupil for a faulty program.
#pragma once

namespace kuzbrik::diagnostics {

// These texts cover the program's frame: the header comes first, and a program has one "начало",
// outside any procedure, with "конец" after it.
inline constexpr const char* kHeaderNotFirst = "Название программы должно стоять в самом начале";
inline constexpr const char* kBadFormat = "Неверный формат команды";
inline constexpr const char* kSecondStart = "У программы не может быть 2 начала";
inline constexpr const char* kStartInsideProcedure = "Программа не может начинаться внутри процедуры";
inline constexpr const char* kEndWithoutStart = "Концу должно предшествовать начало";
inline constexpr const char* kOpenBranching = "Не завершено ветвление";
inline constexpr const char* kOpenLoop = "Не завершен цикл";
// Rules for procedures: not inside another procedure or the program, named by one word, names
// unique, and their number limited.
inline constexpr const char* kProcedureInsideProcedure =
    "Процедура не должна начинаться внутри другой процедуры";
inline constexpr const char* kProcedureInsideProgram = "Процедура не может начинаться внутри программы";
inline constexpr const char* kProcedureWithoutName = "У процедуры отсутствует имя";
inline constexpr const char* kProcedureNameOneWord = "Имя процедуры должно быть из одного слова";
inline constexpr const char* kDuplicateProcedure = "Две процедуры с одинаковым именем";
inline constexpr const char* kTooManyProcedures = "Слишком много процедур";
// The escaped quotes put the phrase in straight double quotes in the text the pupil sees.
inline constexpr const char* kProcedureEndOutside = "Строка \"конец процедуры\" должна завершать процедуру";
// A statement line must lie inside the program and inside its block.
inline constexpr const char* kOutsideProgram = "Строчка оператора вне программы";
inline constexpr const char* kOutsideProgramBlock = "Строчка оператора вне блока программы";
// Loops and branchings are limited in number, and a branching takes at most one "иначе".
inline constexpr const char* kTooManyLoops = "Слишком много циклов";
inline constexpr const char* kTooManyBranchings = "Слишком много ветвлений";
// The trailing blank belongs to the text.
inline constexpr const char* kElseOutsideBranching =
    "Оператор \"иначе\" используется в конструкции ветвления ";
inline constexpr const char* kSecondElse = "Это ветвление уже имеет ветвь \"иначе\"";
inline constexpr const char* kNoSuchProcedure = "Отсутствует процедура с таким именем";
inline constexpr const char* kBadVariableName = "Недопустимое имя переменной";
// A "выбор" line is followed by a "когда" line, each "когда" belongs to a "выбор", and the number
// of its branches is limited.
inline constexpr const char* kChoiceWithoutWhen = "После слова \"выбор\" должно идти слово \"когда\"";
inline constexpr const char* kWhenOutsideChoice =
    "Оператор \"когда\" должен относиться к оператору \"выбор\"";
inline constexpr const char* kTooManyWhens = "Слишком много ветвей оператора \"выбор\"";
// A closing word must fit its block: "кц" closes a loop, "все" a branching.
inline constexpr const char* kNoLoopToClose = "Нет циклов нуждающихся в завершении";
inline constexpr const char* kBranchingEndsWithVse = "Ветвление завершается словом \"все\"";
inline constexpr const char* kNoBranchingToClose = "Нет ветвлений нуждающихся в завершении";
inline constexpr const char* kLoopEndsWithKc = "Цикл завершается словом \"кц\"";
inline constexpr const char* kUnknownCommand = "Неизвестная команда";
// A program needs both a "начало" and a "конец".
inline constexpr const char* kMissingStart = "Отсутствует начало программы";
inline constexpr const char* kMissingEnd = "Отсутствует конец программы";

} // namespace kuzbrik::diagnostics
