// The texts a run shows in the status line and in message boxes.
#pragma once

#include <string_view>

namespace kuzbrik {

inline constexpr std::string_view kRunningMessage = "Исполняю программу";
inline constexpr std::string_view kDebugMessage = "Запущен режим отладки";
inline constexpr std::string_view kHintDemoMessage = "Демонстрирую подсказку к задаче";
inline constexpr std::string_view kHintFailedMessage = "Ошибка в подсказке!";
inline constexpr std::string_view kDebugFinishedMessage = "Отладка завершена.";

inline constexpr std::string_view kNoCubesSeenMessage = "Не вижу цветных кубиков поблизости";
inline constexpr std::string_view kSeveralCubesMessage = "Рядом несколько цветных кубиков";
inline constexpr std::string_view kNumberTooBigMessage = "Слишком большое число";
inline constexpr std::string_view kNestingTooDeepMessage = "Слишком глубокая вложенность вызовов";

// A blocked move: the prefix of its direction, the count and a closing double quote.
inline constexpr std::string_view kBlockedUpPrefix = "Не могу выполнить команду \"ВВЕРХ ";
inline constexpr std::string_view kBlockedDownPrefix = "Не могу выполнить команду \"ВНИЗ ";
inline constexpr std::string_view kBlockedLeftPrefix = "Не могу выполнить команду \"ВЛЕВО ";
inline constexpr std::string_view kBlockedRightPrefix = "Не могу выполнить команду \"ВПРАВО ";

} // namespace kuzbrik
