#include "field_render/goal_overlay.h"

#include "field_render/canvas.h"
#include "field_render/colour_marks.h"
#include "field_render/goal_overlay_parts.h"

#include <QPainter>
#include <algorithm>
#include <array>
#include <optional>

namespace kuzbrik {
namespace {

constexpr int kCell = 35;
constexpr int kLastPixel = 279; // the grid line that closes the board's right and bottom edges
constexpr double kFaintOpacity = 0.6;
// Frames in logical pixels: a thin one for an unjudged area, a thick one for a judged condition.
constexpr int kThinFrame = 2;
constexpr int kJudgedFrame = 3;
constexpr int kCountBox = 14; // the square of an area's count
constexpr int kCountInset = 3;

// A rectangle of logical pixels, x1..x2-1 and y1..y2-1.
struct Span {
    int x1;
    int y1;
    int x2;
    int y2;
};

// The inside of the cells from..to, without the grid lines around them.
Span cellsInside(Place from, Place to) {
    return {kCell * (from.x - 1) + 1, kCell * (from.y - 1) + 1, std::min(kCell * to.x, kLastPixel),
            std::min(kCell * to.y, kLastPixel)};
}

struct Ink {
    QColor colour;
    int frame = kThinFrame;
};

// The four sides of the span, `width` logical pixels thick, inside it; the sides do not overlap, so
// a translucent frame is even all round.
void frame(Canvas& canvas, const Span& span, int width, const QColor& colour) {
    QPainter& painter = canvas.painter();
    const auto fill = [&](int x1, int y1, int x2, int y2) {
        if (x1 < x2 && y1 < y2) {
            painter.fillRect(canvas.pictureArea(x1, y1, x2, y2), colour);
        }
    };
    fill(span.x1, span.y1, span.x2, span.y1 + width);
    fill(span.x1, span.y2 - width, span.x2, span.y2);
    fill(span.x1, span.y1 + width, span.x1 + width, span.y2 - width);
    fill(span.x2 - width, span.y1 + width, span.x2, span.y2 - width);
}

// The sprite's edge, in its own pixels: the ring of white just around its shape and the shape's own
// border, so the outline shows on any background and around an executor standing in the cell.
std::vector<QPoint> spriteOutline(const QImage& sprite) {
    const auto shape = [&sprite](int x, int y) {
        return sprite.valid(x, y) && (sprite.pixel(x, y) & 0xffffffu) != 0xffffffu;
    };
    std::vector<QPoint> outline;
    for (int y = 0; y < sprite.height(); ++y) {
        for (int x = 0; x < sprite.width(); ++x) {
            bool outsideNear = false;
            bool shapeNear = false;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const bool side = dx == 0 || dy == 0;
                    shapeNear = shapeNear || shape(x + dx, y + dy);
                    outsideNear = outsideNear || (side && !shape(x + dx, y + dy));
                }
            }
            if (shape(x, y) ? outsideNear : shapeNear) {
                outline.push_back(QPoint(x, y));
            }
        }
    }
    return outline;
}

void executorOutline(Canvas& canvas, const std::vector<QPoint>& outline, Place place, const Ink& ink) {
    if (outline.empty()) { // a sprite with nothing on it: the cell is framed instead
        frame(canvas, cellsInside(place, place), kThinFrame, ink.colour);
        return;
    }
    const int left = kCell * (place.x - 1);
    const int top = kCell * (place.y - 1);
    for (const QPoint& point : outline) {
        const int x = left + point.x();
        const int y = top + point.y();
        canvas.painter().fillRect(canvas.pictureArea(x, y, x + 1, y + 1), ink.colour);
    }
}

// The colour of an area's count: the one kind's own colour, white for empty cells, black for
// walls, the goal's ink for several kinds.
QColor kindColour(const std::vector<CellKind>& kinds) {
    if (kinds.size() != 1) {
        return QColor(kGoalInk);
    }
    switch (kinds.front()) {
    case CellKind::Empty:
        return Qt::white;
    case CellKind::Wall:
        return Qt::black;
    case CellKind::Green:
        return QColor(*cubeColour(1));
    case CellKind::Blue:
        return QColor(*cubeColour(2));
    case CellKind::Red:
        return QColor(*cubeColour(3));
    case CellKind::Yellow:
        return QColor(*cubeColour(4));
    case CellKind::Gray:
    case CellKind::Lettered:
        return QColor(*cubeColour(6));
    default:
        return QColor(kGoalInk);
    }
}

// Where the counts already stand, so that two areas sharing a corner cell put theirs apart.
struct CountCorners {
    std::vector<std::pair<Place, int>> taken;
    bool free(Place cell, int corner) const {
        return std::find(taken.begin(), taken.end(), std::make_pair(cell, corner)) == taken.end();
    }
};

// The count in a small square of the kind's colour, in the first corner of the area not yet taken:
// top left, top right, bottom left, bottom right.
void areaCount(Canvas& canvas, const Condition& condition, const Ink& ink, CountCorners& corners) {
    const Area& area = condition.area;
    const std::array<Place, 4> cells = {area.from, Place{area.to.x, area.from.y},
                                        Place{area.from.x, area.to.y}, area.to};
    int corner = 0;
    while (corner < 4 && !corners.free(cells[size_t(corner)], corner)) {
        ++corner;
    }
    corner = corner == 4 ? 0 : corner;
    corners.taken.emplace_back(cells[size_t(corner)], corner);
    const Span inside = cellsInside(cells[size_t(corner)], cells[size_t(corner)]);
    const int offset = ink.frame + kCountInset;
    const int x = corner % 2 == 0 ? inside.x1 + offset : inside.x2 - offset - kCountBox;
    const int y = corner < 2 ? inside.y1 + offset : inside.y2 - offset - kCountBox;
    const QRectF box = canvas.pictureArea(x, y, x + kCountBox, y + kCountBox);
    QPainter& painter = canvas.painter();
    painter.save();
    QColor fill = kindColour(condition.kinds);
    fill.setAlphaF(0.85f);
    painter.fillRect(box, fill);
    painter.setPen(QPen(ink.colour, std::max(1.0, canvas.scale())));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(box.adjusted(0.5, 0.5, -0.5, -0.5));
    QFont font(QStringLiteral("Arial"));
    font.setBold(true);
    font.setPixelSize(std::max(6, int(std::lround(11 * canvas.scale()))));
    painter.setFont(font);
    painter.setPen(qGray(fill.rgb()) > 140 ? Qt::black : Qt::white);
    painter.drawText(box, Qt::AlignCenter, QString::number(condition.count));
    painter.restore();
}

void drawCondition(Canvas& canvas, const Condition& condition, const GoalOverlay& overlay,
                   const std::vector<QPoint>& outline, const std::optional<Ink>& judged,
                   CountCorners& corners) {
    QColor faint(kGoalInk);
    faint.setAlphaF(float(kFaintOpacity));
    const Ink ink = judged.value_or(Ink{faint, kThinFrame});
    switch (condition.type) {
    case ConditionType::ExecutorAt:
        executorOutline(canvas, outline, condition.place, ink);
        break;
    case ConditionType::ExecutorAtStart:
        for (const Place start : overlay.starts) {
            if (onField(start.x, start.y)) {
                executorOutline(canvas, outline, start, ink);
            }
        }
        break;
    case ConditionType::CellHolds:
        if (condition.kinds.size() == 1 && condition.kinds.front() == CellKind::Empty) {
            const Span inside = cellsInside(condition.place, condition.place);
            frame(canvas, {inside.x1 + 4, inside.y1 + 4, inside.x2 - 4, inside.y2 - 4}, 1, ink.colour);
        }
        break;
    case ConditionType::AreaCount:
        frame(canvas, cellsInside(condition.area.from, condition.area.to), ink.frame, ink.colour);
        areaCount(canvas, condition, ink, corners);
        return;
    case ConditionType::Word:
        break;
    }
    if (judged && condition.type != ConditionType::ExecutorAtStart) {
        const int letters = condition.type == ConditionType::Word ? int(condition.letters.size()) : 1;
        const Place last{std::min(kFieldSize, condition.place.x + std::max(letters, 1) - 1),
                         condition.place.y};
        if (onField(condition.place.x, condition.place.y)) {
            frame(canvas, cellsInside(condition.place, last), judged->frame, judged->colour);
        }
    }
}

} // namespace

void drawGoalOverlay(QImage& picture, const Goal& goal, const Sprites& sprites, const GoalOverlay& overlay) {
    const double scale = goalOverlayScale(overlay.scale);
    drawGoalGhosts(picture, goal, GoalGhostsDrawing{sprites, scale, overlay.colourMarks, overlay.board});
    const bool judged = overlay.held.size() == goal.conditions.size();
    const std::vector<QPoint> outline = spriteOutline(sprites.images[kSpriteUp]);
    Canvas canvas(picture, scale);
    CountCorners corners;
    for (size_t i = 0; i < goal.conditions.size(); ++i) {
        std::optional<Ink> ink;
        if (judged) {
            ink = Ink{QColor(overlay.held[i] ? kGoalHeldColour : kGoalFailedColour), kJudgedFrame};
        }
        drawCondition(canvas, goal.conditions[i], overlay, outline, ink, corners);
    }
}

std::vector<Place> boardStartPlaces(const Board& board) {
    std::vector<Place> starts;
    for (int x = 1; x <= kFieldSize; ++x) {
        for (int y = 1; y <= kFieldSize; ++y) {
            if (board.pole[x][y].kind == kStart) {
                starts.push_back({x, y});
            }
        }
    }
    if (starts.empty()) {
        starts.push_back({board.posX, board.posY});
    }
    return starts;
}

} // namespace kuzbrik
