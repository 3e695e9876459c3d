// The translucent cubes and letters of a goal. They are drawn by showpole() itself onto an empty
// board, so a ghost cube is exactly the cube the board would show at that scale, and then only the
// pixels that differ from the empty board are blended into the picture: the grid and the white
// around them leave the board as it was. A cell that holds something else now gets a small cube in
// its corner instead, since a translucent cube over another would mix two colours into one that no
// cube has.
#include "field_render/canvas.h"
#include "field_render/colour_marks.h"
#include "field_render/goal_overlay_parts.h"
#include "field_render/showpole.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

namespace kuzbrik {
namespace {

constexpr int kCell = 35;
// How much of a ghost covers the cell beneath: enough to read, little enough to see through.
constexpr double kGhostOpacity = 0.45;
// Letters are thin strokes: they need more to be read.
constexpr double kLetterOpacity = 0.7;
constexpr int kCornerCube = 13; // the side of a small cube in a cell's corner, in logical pixels

// The colour digits (1..6) a kind of cell may show; none for an empty cell or a wall.
std::vector<int> kindDigits(CellKind kind) {
    switch (kind) {
    case CellKind::Green:
        return {1};
    case CellKind::Blue:
        return {2};
    case CellKind::Red:
        return {3};
    case CellKind::Yellow:
        return {4};
    case CellKind::Lettered:
        return {5};
    case CellKind::Gray:
        return {6};
    case CellKind::Coloured:
    case CellKind::AnyCube:
        return {1, 2, 3, 4};
    case CellKind::Empty:
    case CellKind::Wall:
        return {};
    }
    return {};
}

// The cell that shows the kinds: a cube of their one colour, or a cube of unknown colour whose
// quarters take the colours in turn; a wall when the only kind is a wall; nothing for an empty cell.
std::optional<TCell> ghostCell(const std::vector<CellKind>& kinds) {
    std::vector<int> digits;
    for (const CellKind kind : kinds) {
        for (const int digit : kindDigits(kind)) {
            if (std::find(digits.begin(), digits.end(), digit) == digits.end()) {
                digits.push_back(digit);
            }
        }
    }
    TCell cell;
    if (digits.size() == 1) {
        cell.kind = kFree + char32_t(digits.front());
        return cell;
    }
    if (!digits.empty()) {
        cell.kind = kUnknownColour;
        for (int quarter = 1; quarter <= 4; ++quarter) {
            cell.colors[quarter] = digits[(quarter - 1) % digits.size()];
        }
        return cell;
    }
    if (std::find(kinds.begin(), kinds.end(), CellKind::Wall) != kinds.end()) {
        cell.kind = kWall;
        return cell;
    }
    return std::nullopt;
}

struct Ghosts {
    Board board; // cells of kind 0, which showpole() leaves empty, except the ghost cubes
    std::vector<std::pair<Place, TCell>> corners;
    std::vector<std::pair<Place, std::string>> letters;
    bool any = false;
};

bool holdsSomething(const Board* board, Place place) {
    const char32_t kind = board == nullptr ? kFree : board->pole[place.x][place.y].kind;
    return kind != kFree && kind != kStart && kind != 0;
}

Ghosts collectGhosts(const Goal& goal, const Board* board) {
    Ghosts ghosts;
    for (const Condition& condition : goal.conditions) {
        const Place place = condition.place;
        if (condition.type == ConditionType::CellHolds && onField(place.x, place.y)) {
            if (const std::optional<TCell> cell = ghostCell(condition.kinds)) {
                if (holdsSomething(board, place)) {
                    ghosts.corners.emplace_back(place, *cell);
                } else {
                    ghosts.board.pole[place.x][place.y] = *cell;
                }
                ghosts.any = true;
            }
        } else if (condition.type == ConditionType::Word) {
            int x = condition.place.x;
            for (const std::string& letter : condition.letters) {
                if (onField(x, condition.place.y)) {
                    ghosts.letters.emplace_back(Place{x, condition.place.y}, letter);
                    ghosts.any = true;
                }
                ++x;
            }
        }
    }
    return ghosts;
}

// Letters in the goal's ink on a white box, which the empty board's white makes invisible.
void drawLetters(QImage& layer, const Ghosts& ghosts, double scale) {
    Canvas canvas(layer, scale);
    canvas.setFont(fieldFont(), kGoalInk);
    canvas.setBrushColour(qRgb(255, 255, 255));
    for (const auto& [place, letter] : ghosts.letters) {
        canvas.textCentred(kCell * place.x - kCell, kCell * place.y - 34, kCell,
                           QString::fromStdString(letter));
    }
}

void fillSquare(Canvas& canvas, int x1, int y1, int x2, int y2, QRgb colour) {
    canvas.painter().fillRect(canvas.pictureArea(x1, y1, x2, y2), QColor(colour));
}

// A small cube in the cell's top right corner: its colour (or the quarters of several, or a wall's
// black) in a one-pixel frame, with its colour's mark when the board shows marks.
void drawCornerGhost(Canvas& canvas, Place place, const TCell& cell, bool colourMarks) {
    const int x2 = kCell * place.x - 3;
    const int x1 = x2 - kCornerCube;
    const int y1 = kCell * (place.y - 1) + 4;
    const int y2 = y1 + kCornerCube;
    const QRgb black = qRgb(0, 0, 0);
    fillSquare(canvas, x1, y1, x2, y2, cell.kind == kWall ? qRgb(255, 0, 0) : black);
    if (cell.kind == kUnknownColour) {
        const int mx = x1 + kCornerCube / 2;
        const int my = y1 + kCornerCube / 2;
        fillSquare(canvas, x1 + 1, y1 + 1, mx, my, cubeColour(cell.colors[1]).value_or(black));
        fillSquare(canvas, x1 + 1, my, mx, y2 - 1, cubeColour(cell.colors[2]).value_or(black));
        fillSquare(canvas, mx, y1 + 1, x2 - 1, my, cubeColour(cell.colors[3]).value_or(black));
        fillSquare(canvas, mx, my, x2 - 1, y2 - 1, cubeColour(cell.colors[4]).value_or(black));
        return;
    }
    const int digit = int(cell.kind - kFree);
    fillSquare(canvas, x1 + 1, y1 + 1, x2 - 1, y2 - 1, cubeColour(digit).value_or(black));
    if (colourMarks && cell.kind != kWall) {
        drawColourMark(canvas.painter(), canvas.pictureArea(x1 + 1, y1 + 1, x2 - 1, y2 - 1), digit, 0.7);
    }
}

QRgb mixed(QRgb under, QRgb over, double share) {
    const auto channel = [share](int a, int b) { return int(std::lround(a + (b - a) * share)); };
    return qRgb(channel(qRed(under), qRed(over)), channel(qGreen(under), qGreen(over)),
                channel(qBlue(under), qBlue(over)));
}

// A pixel a ghost changes: the colour it is blended towards and how much of it.
struct GhostPixel {
    int x;
    int y;
    QRgb colour;
    float share; // kept small: a large board at a large scale has many such pixels
};

void collectDifferences(const QImage& empty, const QImage& layer, double share,
                        std::vector<GhostPixel>& into) {
    for (int y = 0; y < layer.height(); ++y) {
        const auto* emptyRow = reinterpret_cast<const QRgb*>(empty.constScanLine(y));
        const auto* layerRow = reinterpret_cast<const QRgb*>(layer.constScanLine(y));
        for (int x = 0; x < layer.width(); ++x) {
            if (layerRow[x] != emptyRow[x]) {
                into.push_back({x, y, layerRow[x], float(share)});
            }
        }
    }
}

// Everything the ghosts' pixels depend on.
std::string ghostKey(const Ghosts& ghosts, const FieldDrawing& drawing) {
    std::string key = std::to_string(drawing.scale) + (drawing.colourMarks ? "+" : "-");
    for (int x = 1; x <= kFieldSize; ++x) {
        for (int y = 1; y <= kFieldSize; ++y) {
            const TCell& cell = ghosts.board.pole[x][y];
            if (cell.kind != 0) {
                key += ' ' + std::to_string(x * 10 + y) + ':' + std::to_string(int(cell.kind));
                for (const int colour : cell.colors) {
                    key += std::to_string(colour);
                }
            }
        }
    }
    for (const auto& [place, letter] : ghosts.letters) {
        key += ' ' + std::to_string(place.x * 10 + place.y) + '=' + letter;
    }
    return key;
}

// The ghosts drawn onto an empty board, as the pixels they change. A run redraws the board for every
// step with the same goal, so the last goal's pixels are kept and drawn again.
const std::vector<GhostPixel>& ghostPixels(const Ghosts& ghosts, const FieldDrawing& drawing,
                                           const Sprites& sprites) {
    thread_local std::string cachedKey;
    thread_local std::vector<GhostPixel> cached;
    std::string key = ghostKey(ghosts, drawing);
    if (key == cachedKey) {
        return cached;
    }
    cached.clear();
    QImage empty;
    showpole(empty, Board{}, 'u', QImage(), sprites, drawing);
    QImage cubes;
    showpole(cubes, ghosts.board, 'u', QImage(), sprites, drawing);
    collectDifferences(empty, cubes, kGhostOpacity, cached);
    if (!ghosts.letters.empty()) {
        QImage letters = empty.copy();
        drawLetters(letters, ghosts, drawing.scale);
        collectDifferences(empty, letters, kLetterOpacity, cached);
    }
    cachedKey = std::move(key);
    return cached;
}

void blendGhostPixels(QImage& picture, const std::vector<GhostPixel>& pixels) {
    for (const GhostPixel& pixel : pixels) {
        if (pixel.x < picture.width() && pixel.y < picture.height()) {
            auto* row = reinterpret_cast<QRgb*>(picture.scanLine(pixel.y));
            row[pixel.x] = mixed(row[pixel.x], pixel.colour, pixel.share);
        }
    }
}

} // namespace

double goalOverlayScale(double scale) {
    return std::isnan(scale) ? 1.0 : std::clamp(scale, 0.25, 8.0);
}

void drawGoalGhosts(QImage& picture, const Goal& goal, const GoalGhostsDrawing& drawn) {
    const Ghosts ghosts = collectGhosts(goal, drawn.board);
    if (!ghosts.any) {
        return;
    }
    const FieldDrawing drawing{goalOverlayScale(drawn.scale), drawn.colourMarks, false};
    if (picture.format() != QImage::Format_RGB32) {
        picture = picture.convertToFormat(QImage::Format_RGB32);
    }
    blendGhostPixels(picture, ghostPixels(ghosts, drawing, drawn.sprites));
    if (!ghosts.corners.empty()) {
        Canvas canvas(picture, drawing.scale);
        for (const auto& [place, cell] : ghosts.corners) {
            drawCornerGhost(canvas, place, cell, drawn.colourMarks);
        }
    }
}

} // namespace kuzbrik
