// Every message the translator and a run show the pupil, by identifier, with its exact text. The
// explanations and advice find a message by its identifier; rewording one is a change of one row.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace kuzbrik {

enum class MessageId {
    None, // no message: a translation that succeeded, a run that ended without one
    // The translator's diagnostics.
    HeaderNotFirst,
    BadFormat,
    SecondStart,
    StartInsideProcedure,
    EndWithoutStart,
    OpenBranching,
    OpenLoop,
    ProcedureInsideProcedure,
    ProcedureInsideProgram,
    ProcedureWithoutName,
    ProcedureNameOneWord,
    DuplicateProcedure,
    TooManyProcedures,
    ProcedureEndOutside,
    OutsideProgram,
    OutsideProgramBlock,
    TooManyLoops,
    TooManyBranchings,
    ElseOutsideBranching,
    SecondElse,
    NoSuchProcedure,
    BadVariableName,
    ChoiceWithoutWhen,
    WhenOutsideChoice,
    TooManyWhens,
    NoLoopToClose,
    BranchingEndsWithVse,
    NoBranchingToClose,
    LoopEndsWithKc,
    UnknownCommand,
    MissingStart,
    MissingEnd,
    // The run's modes and the end of a debug run.
    Running,
    Debug,
    HintDemo,
    HintFailed,
    DebugFinished,
    // The run's failures.
    NoCubesSeen,
    SeveralCubes,
    NumberTooBig,
    NestingTooDeep,
    // A blocked move: the text is the prefix, then the count and a closing double quote.
    BlockedUp,
    BlockedDown,
    BlockedLeft,
    BlockedRight,
};

inline constexpr std::size_t kMessageCount = static_cast<std::size_t>(MessageId::BlockedRight) + 1;

struct MessageText {
    MessageId id;
    std::string_view text;
};

// One row per identifier, in the order of the enum.
inline constexpr std::array<MessageText, kMessageCount> kMessageTexts{{
    {MessageId::None, ""},
    {MessageId::HeaderNotFirst, "Название программы должно стоять в самом начале"},
    {MessageId::BadFormat, "Неверный формат команды"},
    {MessageId::SecondStart, "У программы не может быть 2 начала"},
    {MessageId::StartInsideProcedure, "Программа не может начинаться внутри процедуры"},
    {MessageId::EndWithoutStart, "Концу должно предшествовать начало"},
    {MessageId::OpenBranching, "Не завершено ветвление"},
    {MessageId::OpenLoop, "Не завершен цикл"},
    {MessageId::ProcedureInsideProcedure, "Процедура не должна начинаться внутри другой процедуры"},
    {MessageId::ProcedureInsideProgram, "Процедура не может начинаться внутри программы"},
    {MessageId::ProcedureWithoutName, "У процедуры отсутствует имя"},
    {MessageId::ProcedureNameOneWord, "Имя процедуры должно быть из одного слова"},
    {MessageId::DuplicateProcedure, "Две процедуры с одинаковым именем"},
    {MessageId::TooManyProcedures, "Слишком много процедур"},
    {MessageId::ProcedureEndOutside, "Строка \"конец процедуры\" должна завершать процедуру"},
    {MessageId::OutsideProgram, "Строчка оператора вне программы"},
    {MessageId::OutsideProgramBlock, "Строчка оператора вне блока программы"},
    {MessageId::TooManyLoops, "Слишком много циклов"},
    {MessageId::TooManyBranchings, "Слишком много ветвлений"},
    // The trailing blank belongs to the text.
    {MessageId::ElseOutsideBranching, "Оператор \"иначе\" используется в конструкции ветвления "},
    {MessageId::SecondElse, "Это ветвление уже имеет ветвь \"иначе\""},
    {MessageId::NoSuchProcedure, "Отсутствует процедура с таким именем"},
    {MessageId::BadVariableName, "Недопустимое имя переменной"},
    {MessageId::ChoiceWithoutWhen, "После слова \"выбор\" должно идти слово \"когда\""},
    {MessageId::WhenOutsideChoice, "Оператор \"когда\" должен относиться к оператору \"выбор\""},
    {MessageId::TooManyWhens, "Слишком много ветвей оператора \"выбор\""},
    {MessageId::NoLoopToClose, "Нет циклов нуждающихся в завершении"},
    {MessageId::BranchingEndsWithVse, "Ветвление завершается словом \"все\""},
    {MessageId::NoBranchingToClose, "Нет ветвлений нуждающихся в завершении"},
    {MessageId::LoopEndsWithKc, "Цикл завершается словом \"кц\""},
    {MessageId::UnknownCommand, "Неизвестная команда"},
    {MessageId::MissingStart, "Отсутствует начало программы"},
    {MessageId::MissingEnd, "Отсутствует конец программы"},
    {MessageId::Running, "Исполняю программу"},
    {MessageId::Debug, "Запущен режим отладки"},
    {MessageId::HintDemo, "Демонстрирую подсказку к задаче"},
    {MessageId::HintFailed, "Ошибка в подсказке!"},
    {MessageId::DebugFinished, "Отладка завершена."},
    {MessageId::NoCubesSeen, "Не вижу цветных кубиков поблизости"},
    {MessageId::SeveralCubes, "Рядом несколько цветных кубиков"},
    {MessageId::NumberTooBig, "Слишком большое число"},
    {MessageId::NestingTooDeep, "Слишком глубокая вложенность вызовов"},
    {MessageId::BlockedUp, "Не могу выполнить команду \"ВВЕРХ "},
    {MessageId::BlockedDown, "Не могу выполнить команду \"ВНИЗ "},
    {MessageId::BlockedLeft, "Не могу выполнить команду \"ВЛЕВО "},
    {MessageId::BlockedRight, "Не могу выполнить команду \"ВПРАВО "},
}};

constexpr bool rowsFollowTheEnum() {
    for (std::size_t i = 0; i < kMessageTexts.size(); ++i) {
        if (static_cast<std::size_t>(kMessageTexts[i].id) != i) {
            return false;
        }
    }
    return true;
}
static_assert(rowsFollowTheEnum(), "every identifier has its row, in the order of the enum");

// The text of the message; a blocked move's is the prefix its count follows.
constexpr std::string_view messageText(MessageId id) {
    return kMessageTexts[static_cast<std::size_t>(id)].text;
}

constexpr bool isTranslatorMessage(MessageId id) {
    return id >= MessageId::HeaderNotFirst && id <= MessageId::MissingEnd;
}

constexpr bool isBlockedMove(MessageId id) {
    return id >= MessageId::BlockedUp && id <= MessageId::BlockedRight;
}

} // namespace kuzbrik
