/*
 * Builds the Russian advice for a blocked move. blockedMoveAdvice maps the message id to a
 * direction and reads the cell count from the shown text after the message's prefix. With a
 * matching recorded MoveBlock, recordedAdvice and causeText describe the exact cause and stopping
 * cell; otherwise general advice is given.
 */
#include "exec/block_advice.h"

#include "field/cube_words.h"

#include <algorithm>
#include <array>
#include <utility>

namespace kuzbrik {
namespace {

// "1 клетку", "3 клетки", "9 клеток".
std::string cells(const std::string& count) {
    // Picks the noun form from the last digits. A final 1 takes one form; 2 to 4 take another; 0,
    // 5 to 9, and any ending 11 to 19 take the third. For example, "21" has last 1 and no teen,
    // while "12" is a teen.
    const int last = count.empty() ? 0 : count.back() - '0';
    const bool teen = count.size() > 1 && count[count.size() - 2] == '1';
    const char* word = teen || last == 0 || last > 4 ? "клеток" : last == 1 ? "клетку" : "клетки";
    return count + " " + word;
}

// The board's own label of a cell: columns a..h from the left, rows 1..8 from the bottom.
std::string cellName(Place place) {
    // Rows are flipped because y counts from the top: y 1 becomes row kFieldSize, and y kFieldSize
    // becomes row 1. x 1 becomes column a.
    return std::string(1, static_cast<char>('a' + place.x - 1)) + std::to_string(kFieldSize + 1 - place.y);
}

std::string causeText(const MoveBlock& block) {
    // The cell one step past the stop in the blocked direction; only the wall cause names it.
    const Place ahead{block.stop.x + stepX(block.direction), block.stop.y + stepY(block.direction)};
    switch (block.cause) {
    case BlockCause::Wall:
        return "впереди стена на клетке " + cellName(ahead);
    case BlockCause::Edge:
        return "впереди край поля";
    case BlockCause::CubeAtWall:
    case BlockCause::CubeAtEdge:
        break;
    case BlockCause::None:
        return {};
    }
    // Cube causes fall through to here. The text names the first cube and says whether a wall or
    // the edge holds it, worded differently when more than one cube stands in the row.
    const bool wall = block.cause == BlockCause::CubeAtWall;
    const std::string behind = block.cubes == 1 ? (wall ? "за ним стена" : "за ним край поля")
                               : wall ? "за ним стоят другие кубики, а за последним стена"
                                      : "за ним стоят другие кубики до самого края поля";
    return "впереди " + cubeWords(block.cubeKind) + " на клетке " + cellName(block.cube) +
           ", и толкнуть его некуда: " + behind;
}

std::string wordOf(char direction) {
    switch (direction) {
    case 'u':
        return "вверх";
    case 'd':
        return "вниз";
    case 'l':
        return "влево";
    default:
        return "вправо";
    }
}

std::string recordedAdvice(const std::string& way, const std::string& count, const MoveBlock& block) {
    std::string text =
        "Кузябрик не смог пройти " + way + " на " + cells(count) + ": " + causeText(block) + ". ";
    if (block.made == 0) {
        return text + "Он не сдвинулся с клетки " + cellName(block.stop) +
               ". Сотрите эту команду или сначала обойдите препятствие.";
    }
    const std::string made = std::to_string(block.made);
    return text + "Он прошёл " + cells(made) + " и остановился на клетке " + cellName(block.stop) +
           ". Поставьте число меньше: «" + way + " " + made + "».";
}

} // namespace

std::string blockedMoveAdvice(MessageId id, std::string_view shown, const MoveBlock* block) {
    static constexpr std::array<std::pair<MessageId, char>, 4> kDirections{{{MessageId::BlockedUp, 'u'},
                                                                            {MessageId::BlockedDown, 'd'},
                                                                            {MessageId::BlockedLeft, 'l'},
                                                                            {MessageId::BlockedRight, 'r'}}};
    for (const auto& [blocked, direction] : kDirections) {
        if (id != blocked) {
            continue;
        }
        const std::string_view prefix = messageText(id);
        // The count is the text after the prefix, with quotes removed. min keeps substr in range
        // for text shorter than the prefix, and starts_with then rejects such text.
        std::string count(shown.substr(std::min(prefix.size(), shown.size())));
        std::erase(count, '"');
        if (count.empty() || !shown.starts_with(prefix)) {
            return {};
        }
        const std::string way = wordOf(direction);
        // The recorded block is used only when it has a cause and points the same way as the
        // message; otherwise the generic advice follows.
        if (block != nullptr && block->cause != BlockCause::None && block->direction == direction) {
            return recordedAdvice(way, count, *block);
        }
        return "Кузябрик не смог пройти " + way + " на " + cells(count) +
               ": впереди стена, край поля или кубик, который некуда толкнуть. Он прошёл, сколько смог. "
               "Поставьте число меньше или проверяйте путь: «пока " +
               way + " можно повторять».";
    }
    return {};
}

} // namespace kuzbrik
