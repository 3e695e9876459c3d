#include "exec/explanations.h"

#include "exec/block_advice.h"

#include <array>

namespace kuzbrik {
namespace {

constexpr std::array kExplanations{
    Explanation{MessageId::HeaderNotFirst,
                "Строка «программа» с названием бывает одна и стоит самой первой, выше «начало» и "
                "«процедура». Перенесите её наверх или сотрите.",
                "начало\nпрограмма Ягоды\nконец", "программа Ягоды\nначало\nконец"},
    Explanation{MessageId::BadFormat,
                "В строке не хватает слова, есть лишнее слово или слово написано не так. Сравните её с "
                "образцом, например «вверх 2», «повторить 3 раз», «если вверх можно то».",
                "начало\nвверх\nконец", "начало\nвверх 1\nконец", badFormatProgramAdvice,
                badFormatLineAdvice},
    Explanation{MessageId::SecondStart,
                "Слово «начало» пишется в программе один раз. Сотрите второе «начало».",
                "начало\nвверх 1\nначало\nконец", "начало\nвверх 1\nконец"},
    Explanation{
        MessageId::StartInsideProcedure, "Перед «начало» закончите процедуру строкой «конец процедуры».",
        "процедура шаг\nвверх 1\nначало\nконец", "процедура шаг\nвверх 1\nконец процедуры\nначало\nконец"},
    Explanation{MessageId::EndWithoutStart,
                "«конец» закрывает программу, которая начинается словом «начало». Процедура "
                "закрывается строкой «конец процедуры».",
                "процедура шаг\nвверх 1\nконец\nначало\nконец",
                "процедура шаг\nвверх 1\nконец процедуры\nначало\nконец"},
    Explanation{MessageId::OpenBranching,
                "Выше есть «если» или «выбор», которое не закрыто словом «все». Допишите «все» после его "
                "команд.",
                "начало\nесли вверх можно то\nвверх 1\nконец",
                "начало\nесли вверх можно то\nвверх 1\nвсе\nконец"},
    Explanation{MessageId::OpenLoop,
                "Выше есть цикл («повторить», «пока» или «для»), который не закрыт словом «кц». Допишите "
                "«кц» после его команд.",
                "начало\nповторить 3 раз\nвверх 1\nконец", "начало\nповторить 3 раз\nвверх 1\nкц\nконец"},
    Explanation{MessageId::ProcedureInsideProcedure,
                "Сначала закончите процедуру строкой «конец процедуры», потом начинайте следующую.",
                "процедура шаг\nвверх 1\nпроцедура прыжок\nконец процедуры\nначало\nконец",
                "процедура шаг\nвверх 1\nконец процедуры\nпроцедура прыжок\nконец процедуры\nначало\nконец"},
    Explanation{MessageId::ProcedureInsideProgram,
                "Процедуры пишутся выше строки «начало», а в программе их вызывают: «исполнить шаг».",
                "начало\nпроцедура шаг\nвверх 1\nконец процедуры\nконец",
                "процедура шаг\nвверх 1\nконец процедуры\nначало\nисполнить шаг\nконец"},
    Explanation{MessageId::ProcedureWithoutName, "После слова «процедура» напишите её имя: «процедура шаг».",
                "процедура\nвверх 1\nконец процедуры\nначало\nконец",
                "процедура шаг\nвверх 1\nконец процедуры\nначало\nконец"},
    Explanation{MessageId::ProcedureNameOneWord,
                "Имя процедуры — одно слово без пробелов. Соедините слова чертой: «процедура шаг_вправо».",
                "процедура шаг вправо\nвправо 1\nконец процедуры\nначало\nконец",
                "процедура шаг_вправо\nвправо 1\nконец процедуры\nначало\nконец", nullptr,
                procedureNameLineAdvice},
    Explanation{MessageId::DuplicateProcedure,
                "Две процедуры не могут называться одинаково. Дайте второй другое имя, например «шаг2».",
                "процедура шаг\nконец процедуры\nпроцедура шаг\nконец процедуры\nначало\nконец",
                "процедура шаг\nконец процедуры\nпроцедура шаг2\nконец процедуры\nначало\nконец", nullptr,
                duplicateProcedureLineAdvice},
    Explanation{MessageId::TooManyProcedures,
                "В программе может быть не больше 101 процедуры. Соедините похожие процедуры в одну.", "",
                ""},
    Explanation{MessageId::ProcedureEndOutside,
                "«конец процедуры» закрывает процедуру, а здесь процедура не начата. Начните её строкой "
                "«процедура шаг» выше «начало» или сотрите эту строку.",
                "начало\nвверх 1\nконец процедуры\nконец", "начало\nвверх 1\nконец"},
    Explanation{MessageId::OutsideProgram,
                "Команды пишутся между «начало» и «конец» или внутри процедуры. Перенесите эту строку ниже "
                "«начало».",
                "если вверх можно то\nвсе\nначало\nконец", "начало\nесли вверх можно то\nвсе\nконец", nullptr,
                outsideProgramLineAdvice},
    Explanation{MessageId::OutsideProgramBlock,
                "Команды пишутся между «начало» и «конец» или внутри процедуры. Перенесите эту строку ниже "
                "«начало».",
                "вверх 1\nначало\nконец", "начало\nвверх 1\nконец", nullptr, outsideProgramLineAdvice},
    Explanation{MessageId::TooManyLoops,
                "В программе может быть не больше 400 циклов и ветвлений. Один цикл «повторить» заменит "
                "много одинаковых строк.",
                "", ""},
    Explanation{MessageId::TooManyBranchings,
                "В программе может быть не больше 400 циклов и ветвлений. Соберите одинаковые части в "
                "процедуру и вызывайте её: «исполнить шаг».",
                "", ""},
    Explanation{MessageId::ElseOutsideBranching,
                "«иначе» бывает только внутри «если … то» или «выбор». Если перед ним цикл, закройте "
                "цикл словом «кц».",
                "начало\nиначе\nвлево 1\nконец",
                "начало\nесли вверх можно то\nвверх 1\nиначе\nвлево 1\nвсе\nконец"},
    Explanation{MessageId::SecondElse,
                "У одного «если» только одно «иначе». Для другого случая напишите внутри «иначе» новое "
                "«если … то … все».",
                "начало\nесли вверх можно то\nвверх 1\nиначе\nвниз 1\nиначе\nвлево 1\nвсе\nконец",
                "начало\nесли вверх можно то\nвверх 1\nиначе\nесли вниз можно то\nвниз 1\nиначе\nвлево "
                "1\nвсе\nвсе\nконец",
                secondElseProgramAdvice, nullptr},
    Explanation{MessageId::NoSuchProcedure,
                "Процедуры с таким именем нет выше этой строки. Опишите её выше, чем вызываете, и "
                "проверьте имя: большие и маленькие буквы различаются.",
                "начало\nисполнить шаг\nконец",
                "процедура шаг\nвверх 1\nконец процедуры\nначало\nисполнить "
                "шаг\nконец",
                callProgramAdvice, callLineAdvice},
    Explanation{MessageId::BadVariableName,
                "В имени переменной цикла не бывает цифр и знаков «+» и «-». Возьмите букву: «для i от 1 "
                "до 5 шаг 1 делать».",
                "начало\nдля i1 от 1 до 5 шаг 1 делать\nкц\nконец",
                "начало\nдля i от 1 до 5 шаг 1 делать\nкц\nконец", nullptr, variableNameLineAdvice},
    Explanation{MessageId::ChoiceWithoutWhen,
                "Сразу после «выбор цвета» или «выбор направления» идёт строка «когда …:». Пояснение в "
                "скобках «{…}» поставьте ниже.",
                "начало\nвыбор направления\nвверх 1\nвсе\nконец",
                "начало\nвыбор направления\nкогда вверх можно:\nвверх 1\nвсе\nконец", nullptr,
                choiceWithoutWhenLineAdvice},
    Explanation{MessageId::WhenOutsideChoice,
                "«когда» пишется только внутри «выбор», до его «иначе». Проверьте, что выше есть «выбор "
                "цвета» или «выбор направления» и что каждое «если» внутри закрыто словом «все».",
                "начало\nкогда вверх можно:\nвверх 1\nконец",
                "начало\nвыбор направления\nкогда вверх можно:\nвверх 1\nвсе\nконец"},
    Explanation{MessageId::TooManyWhens,
                "В одном «выбор» может быть не больше 6 строк «когда». Остальные случаи соберите в "
                "«иначе».",
                "", ""},
    Explanation{MessageId::NoLoopToClose,
                "Лишнее «кц»: все циклы уже закрыты. Сотрите эту строку или начните цикл выше, например "
                "«повторить 3 раз».",
                "начало\nвверх 1\nкц\nконец", "начало\nповторить 3 раз\nвверх 1\nкц\nконец"},
    Explanation{MessageId::BranchingEndsWithVse,
                "«если» и «выбор» закрываются словом «все», а «кц» закрывает циклы. Напишите здесь «все».",
                "начало\nесли вверх можно то\nвверх 1\nкц\nконец",
                "начало\nесли вверх можно то\nвверх 1\nвсе\nконец", branchingEndsWithVseAdvice, nullptr},
    Explanation{MessageId::NoBranchingToClose,
                "Лишнее «все»: все ветвления уже закрыты. Сотрите эту строку или начните выше «если … то».",
                "начало\nвверх 1\nвсе\nконец", "начало\nесли вверх можно то\nвверх 1\nвсе\nконец"},
    Explanation{MessageId::LoopEndsWithKc,
                "Циклы «повторить», «пока» и «для» закрываются словом «кц», а «все» закрывает «если» и "
                "«выбор». Напишите здесь «кц».",
                "начало\nповторить 2 раз\nвверх 1\nвсе\nконец", "начало\nповторить 2 раз\nвверх 1\nкц\nконец",
                loopEndsWithKcAdvice, nullptr},
    Explanation{MessageId::UnknownCommand,
                "Строка начинается со слова, которого нет в языке. Команды: вверх, вниз, влево, вправо, "
                "повторить, пока, если, выбор, для, исполнить. Пояснение возьмите в фигурные скобки: "
                "«{иду к кубику}».",
                "начало\nиду к кубику\nконец", "начало\n{иду к кубику}\nконец", nullptr,
                unknownCommandLineAdvice},
    Explanation{MessageId::MissingStart,
                "В программе нет строки «начало». Напишите «начало» перед командами и «конец» после них; "
                "процедуру выше закройте строкой «конец процедуры».",
                "процедура шаг\nвверх 1\n", "процедура шаг\nвверх 1\nконец процедуры\nначало\nконец",
                missingStartAdvice, nullptr},
    Explanation{MessageId::MissingEnd,
                "Последняя строка программы — «конец». Допишите её. Проверьте и скобки: незакрытая «{» "
                "прячет всё, что ниже.",
                "начало\nвверх 1\n", "начало\nвверх 1\nконец", missingEndAdvice, nullptr},

    Explanation{MessageId::BlockedUp,
                "Впереди стена, край поля или кубик, который некуда толкнуть. Посчитайте свободные клетки "
                "и поставьте число меньше или проверяйте путь: «пока вверх можно повторять».",
                "начало\nвверх 9\nконец", "начало\nвверх 7\nконец"},
    Explanation{MessageId::BlockedDown,
                "Впереди стена, край поля или кубик, который некуда толкнуть. Посчитайте свободные клетки "
                "и поставьте число меньше или проверяйте путь: «пока вниз можно повторять».",
                "начало\nвниз 1\nконец", "начало\nесли вниз можно то\nвниз 1\nвсе\nконец"},
    Explanation{MessageId::BlockedLeft,
                "Впереди стена, край поля или кубик, который некуда толкнуть. Посчитайте свободные клетки "
                "и поставьте число меньше или проверяйте путь: «пока влево можно повторять».",
                "начало\nвлево 2\nконец", "начало\nвлево 1\nконец"},
    Explanation{MessageId::BlockedRight,
                "Впереди стена, край поля или кубик, который некуда толкнуть. Посчитайте свободные клетки "
                "и поставьте число меньше или проверяйте путь: «пока вправо можно повторять».",
                "начало\nвправо 7\nконец", "начало\nпока вправо можно повторять\nвправо 1\nкц\nконец"},
    Explanation{MessageId::NoCubesSeen,
                "Условие «кубик …» смотрит на клетки сверху, справа, снизу и слева от Кузябрика, и там нет "
                "цветного кубика. Подойдите к кубику вплотную, а потом спрашивайте о цвете.",
                "начало\nесли кубик красный то\nвверх 1\nвсе\nконец",
                "начало\nвправо 1\nесли кубик красный то\nвверх 1\nвсе\nконец"},
    Explanation{MessageId::SeveralCubes,
                "Рядом с Кузябриком стоят два цветных кубика или больше, и он не знает, о каком спрашивают. "
                "Встаньте так, чтобы рядом был только один кубик.",
                "начало\nвверх 1\nесли кубик красный то\nвниз 1\nвсе\nконец",
                "начало\nвправо 1\nесли кубик красный то\nвверх 1\nвсе\nконец"},
    Explanation{MessageId::NumberTooBig,
                "Число получилось слишком большим: Кузябрик считает только до 2147483647. Возьмите число "
                "поменьше, например «повторить 100 раз».",
                "начало\nповторить 9999999999 раз\nкц\nконец", "начало\nповторить 100 раз\nкц\nконец"},
    Explanation{MessageId::NestingTooDeep,
                "Процедура вызывает себя снова и снова и не останавливается. Вызывайте её внутри «если» с "
                "условием, которое когда-нибудь станет неверным: «если вверх можно то».",
                "процедура шаг\nисполнить шаг\nконец процедуры\nначало\nисполнить шаг\nконец",
                "процедура шаг\nесли вверх можно то\nвверх 1\nисполнить шаг\nвсе\nконец процедуры\nначало\n"
                "исполнить шаг\nконец"},
};

// Every message but the run's modes (and None) has exactly one row.
constexpr bool everyFailureHasOneRow() {
    for (size_t i = 1; i < kMessageCount; ++i) {
        const auto id = static_cast<MessageId>(i);
        int rows = 0;
        for (const Explanation& entry : kExplanations) {
            rows += entry.id == id ? 1 : 0;
        }
        if (rows != (id >= MessageId::Running && id <= MessageId::DebugFinished ? 0 : 1)) {
            return false;
        }
    }
    return true;
}
static_assert(everyFailureHasOneRow(), "every message but the run's modes has one explanation");

} // namespace

std::span<const Explanation> explanations() {
    return kExplanations;
}

const Explanation* findExplanation(MessageId id) {
    for (const Explanation& entry : kExplanations) {
        if (entry.id == id) {
            return &entry;
        }
    }
    return nullptr;
}

std::string explain(MessageId id, std::string_view line) {
    return explain(id, ExplainContext{{}, -1, nullptr, {}, line});
}

std::string explain(MessageId id, const ExplainContext& context) {
    const Explanation* entry = findExplanation(id);
    if (entry == nullptr) {
        return {};
    }
    if (isBlockedMove(id)) {
        std::string advice = blockedMoveAdvice(id, context.shown, context.block);
        return advice.empty() ? std::string(entry->text) : advice; // no count shown: the general text
    }
    if (entry->program != nullptr) {
        if (std::string advice = entry->program({context.lines, context.line}); !advice.empty()) {
            return advice;
        }
    }
    const bool known = context.line >= 0 && static_cast<size_t>(context.line) < context.lines.size();
    const std::string_view line =
        known ? std::string_view(context.lines[static_cast<size_t>(context.line)]) : context.typedLine;
    const std::string advice = entry->line != nullptr ? entry->line(line) : std::string();
    return advice.empty() ? std::string(entry->text) : advice;
}

} // namespace kuzbrik
