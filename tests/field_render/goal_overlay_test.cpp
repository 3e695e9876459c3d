// The goal drawn over the board: where each kind of condition shows, that the cells stay visible,
// the colours of a judged goal, and the same drawing at a larger scale.
#include "board_pictures.h"
#include "field_render/goal_overlay.h"
#include "field_render/showpole.h"

#include <gtest/gtest.h>

#include <set>

namespace kuzbrik::testing {
namespace {

using Cells = std::set<std::pair<int, int>>;

// Near-white, so the overlay's colours differ from the background around every cell.
constexpr QRgb kBack = qRgb(250, 250, 250);

// Each builder sets the condition's type and only the fields these tests fill in for it; every
// other field keeps Condition's default.
Condition executorAt(Place place) {
    Condition condition;
    condition.type = ConditionType::ExecutorAt;
    condition.place = place;
    return condition;
}

Condition executorAtStart() {
    Condition condition;
    condition.type = ConditionType::ExecutorAtStart;
    return condition;
}

Condition cellHolds(Place place, std::vector<CellKind> kinds) {
    Condition condition;
    condition.type = ConditionType::CellHolds;
    condition.place = place;
    condition.kinds = std::move(kinds);
    return condition;
}

Condition areaCount(Place from, Place to, int count, std::vector<CellKind> kinds) {
    Condition condition;
    condition.type = ConditionType::AreaCount;
    condition.area = Area{AreaShape::Rectangle, from, to};
    condition.count = count;
    condition.kinds = std::move(kinds);
    return condition;
}

Condition word(Place place, std::vector<std::string> letters) {
    Condition condition;
    condition.type = ConditionType::Word;
    condition.place = place;
    condition.letters = std::move(letters);
    return condition;
}

Goal goalOf(std::vector<Condition> conditions) {
    return Goal{"usl/T.goal", std::move(conditions)};
}

// A board with a little of everything, the executor away from the cells the goals name.
Board mixedBoard() {
    // The executor is moved to (8, 5) and its direction and the offsets of pole[2][5] are zeroed,
    // so the board drawn under the overlay is the same for every case.
    Board board = boardWithoutText();
    board.posX = 8;
    board.posY = 5;
    board.posDX = 0;
    board.pole[2][5].dx = 0;
    board.pole[2][5].dy = 0;
    return board;
}

// The board alone, drawn over a solid 280 x 280 background at `scale`; it is the "before" that
// overlay pictures are compared with.
QImage boardPicture(const Board& board, double scale) {
    QImage picture;
    showpole(picture, board, 'u', solidPicture(280, 280, kBack), blockSprites(), FieldDrawing{scale});
    return picture;
}

// The board is drawn at the overlay's own scale before the overlay is drawn on it. `overlay` is a
// by-value copy, so pointing it at `board` leaves the caller's overlay untouched. The pointer is
// used only within this call.
QImage withGoal(const Board& board, const Goal& goal, GoalOverlay overlay) {
    QImage picture = boardPicture(board, overlay.scale);
    overlay.board = &board;
    drawGoalOverlay(picture, goal, blockSprites(), overlay);
    return picture;
}

// The picture's pixels of cell (x, y), grid line included.
QRect cellPixels(int x, int y, double scale) {
    // Both edges come from rounding logical edges, so neighbouring cells tile with no gap or
    // overlap at fractional scales. Example: at scale 2, cell (3, 2) spans x 140..209 and y
    // 70..139.
    const auto at = [scale](int logical) { return int(std::lround(logical * scale)); };
    return QRect(QPoint(at(35 * (x - 1)), at(35 * (y - 1))), QPoint(at(35 * x) - 1, at(35 * y) - 1));
}

// A cell counts as changed at its first differing pixel. The break leaves the row, and the outer
// loop's test stops the remaining rows of that cell. Both pictures must be the same size and drawn
// at `scale`.
Cells changedCells(const QImage& before, const QImage& after, double scale) {
    Cells cells;
    for (int x = 1; x <= 8; ++x) {
        for (int y = 1; y <= 8; ++y) {
            const QRect area = cellPixels(x, y, scale);
            for (int py = area.top(); py <= area.bottom() && !cells.count({x, y}); ++py) {
                for (int px = area.left(); px <= area.right(); ++px) {
                    if (before.pixel(px, py) != after.pixel(px, py)) {
                        cells.insert({x, y});
                        break;
                    }
                }
            }
        }
    }
    return cells;
}

// Only the RGB part is compared; the alpha byte is masked off on both sides.
int pixelsOf(const QImage& image, const QRect& area, QRgb colour) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            count += (image.pixel(x, y) & 0xffffffu) == (colour & 0xffffffu);
        }
    }
    return count;
}

// The border cells of the inclusive rectangle. A one-row rectangle such as (1, 3)..(8, 3) gives
// all 8 cells. A 4 x 4 one such as (2, 4)..(5, 7) gives its 12 outer cells.
Cells rectangleEdge(int x1, int y1, int x2, int y2) {
    Cells cells;
    for (int x = x1; x <= x2; ++x) {
        for (int y = y1; y <= y2; ++y) {
            if (x == x1 || x == x2 || y == y1 || y == y2) {
                cells.insert({x, y});
            }
        }
    }
    return cells;
}

// `cells` is the exact set of board cells the condition alone is expected to alter.
struct DrawnCase {
    const char* name;
    Condition condition;
    Cells cells;
};

// The start cell (6, 7) is not on the board; it comes from `overlay.starts`, which every test
// using these cases sets. The word from (7, 1) has three letters but only two cells left in its
// row.
std::vector<DrawnCase> drawnCases() {
    return {
        {"the executor's target cell", executorAt({3, 2}), {{3, 2}}},
        {"the start cell", executorAtStart(), {{6, 7}}},
        {"a green cube on a free cell", cellHolds({5, 5}, {CellKind::Green}), {{5, 5}}},
        {"a red cube over a blue one", cellHolds({3, 2}, {CellKind::Red}), {{3, 2}}},
        {"any coloured cube", cellHolds({1, 4}, {CellKind::Coloured}), {{1, 4}}},
        {"a wall", cellHolds({6, 2}, {CellKind::Wall}), {{6, 2}}},
        {"an empty cell", cellHolds({7, 6}, {CellKind::Empty}), {{7, 6}}},
        {"a row with a count", areaCount({1, 3}, {8, 3}, 4, {CellKind::Empty}), rectangleEdge(1, 3, 8, 3)},
        {"a rectangle with a count", areaCount({2, 4}, {5, 7}, 0, {CellKind::Red}),
         rectangleEdge(2, 4, 5, 7)},
        {"the whole board", areaCount({1, 1}, {8, 8}, 1, {CellKind::Gray}), rectangleEdge(1, 1, 8, 8)},
        {"a word", word({3, 8}, {"К", "О", "Т"}), {{3, 8}, {4, 8}, {5, 8}}},
        {"a word running off the board", word({7, 1}, {"Д", "О", "М"}), {{7, 1}, {8, 1}}},
    };
}

// Each condition is drawn alone, and the changed cells must match the expected set exactly,
// neither more nor fewer.
TEST(GoalOverlay, EachConditionChangesOnlyItsOwnCells) {
    const Board board = mixedBoard();
    const QImage plain = boardPicture(board, 1.0);
    for (const DrawnCase& c : drawnCases()) {
        GoalOverlay overlay;
        overlay.starts = {{6, 7}};
        const QImage drawn = withGoal(board, goalOf({c.condition}), overlay);
        EXPECT_EQ(changedCells(plain, drawn, 1.0), c.cells) << c.name;
    }
}

// A ghost on a free cell lets the cell show through; on a cell that holds another cube it is a small
// cube in the corner, so the two colours never mix into one that no cube has.
TEST(GoalOverlay, AGhostIsPaleOnAFreeCellAndSmallOverAnotherCube) {
    const Board board = mixedBoard();
    // This relies on boardWithoutText putting a blue cube at (3, 2); without it the pixel checks
    // below mean nothing.
    ASSERT_EQ(board.pole[3][2].kind, kBlueCube);
    const QImage plain = boardPicture(board, 1.0);
    const QImage drawn = withGoal(board, goalOf({cellHolds({3, 2}, {CellKind::Red})}), GoalOverlay{});
    // Cell (3, 2) starts at pixel (70, 35), so this point lies 3 pixels in from its left edge and
    // halfway down.
    const QPoint inCube(70 + 3, 35 + 17); // between the cube's frame and its inner square
    ASSERT_EQ(plain.pixel(inCube) & 0xffffffu, qRgb(0, 0, 255) & 0xffffffu);
    EXPECT_EQ(drawn.pixel(inCube), plain.pixel(inCube)) << "the blue cube stays blue";
    // The 15 x 15 square at the cell's top right corner must hold more than 50 pure red pixels out
    // of 225.
    EXPECT_GT(pixelsOf(drawn, QRect(70 + 20, 35 + 4, 15, 15), qRgb(255, 0, 0)), 50) << "red in its corner";

    const QImage ghost = withGoal(board, goalOf({cellHolds({5, 5}, {CellKind::Red})}), GoalOverlay{});
    // Cell (5, 5) starts at (140, 140). A ghost there is blended with what lies under it, so its
    // green stays above 60 instead of the 0 of a solid red cube.
    const QRgb pale = ghost.pixel(140 + 3, 140 + 17);
    EXPECT_GT(qRed(pale), 200);
    EXPECT_GT(qGreen(pale), 60) << "not the red of a real cube";
}

// Judged, every condition shows in green where it held and in red where it failed; unjudged, in
// neither, and a list of verdicts that does not fit the goal counts as none.
TEST(GoalOverlay, AJudgedGoalShowsHeldInGreenAndFailedInRed) {
    const Board board = mixedBoard();
    for (const DrawnCase& c : drawnCases()) {
        for (const bool held : {true, false}) {
            GoalOverlay overlay;
            overlay.starts = {{6, 7}};
            // One verdict per condition, in order. Each case here has one condition, so this list
            // fits the goal.
            overlay.held = {held};
            const QImage drawn = withGoal(board, goalOf({c.condition}), overlay);
            // A std::set is ordered, so begin() is the expected cell with the smallest x, then the
            // smallest y.
            const QRect cell = cellPixels(c.cells.begin()->first, c.cells.begin()->second, 1.0);
            const QRgb wanted = held ? kGoalHeldColour : kGoalFailedColour;
            const QRgb other = held ? kGoalFailedColour : kGoalHeldColour;
            EXPECT_GT(pixelsOf(drawn, cell, wanted), 20) << c.name << (held ? ", held" : ", failed");
            // The opposite verdict's colour must not appear anywhere on the 280 x 280 picture.
            EXPECT_EQ(pixelsOf(drawn, QRect(0, 0, 280, 280), other), 0) << c.name;
        }
        // No verdicts at all, and two verdicts for a goal of one condition, must both draw neither
        // judged colour.
        for (const std::vector<bool>& unjudged : {std::vector<bool>{}, std::vector<bool>{true, true}}) {
            GoalOverlay overlay;
            overlay.starts = {{6, 7}};
            overlay.held = unjudged;
            const QImage drawn = withGoal(board, goalOf({c.condition}), overlay);
            EXPECT_EQ(pixelsOf(drawn, QRect(0, 0, 280, 280), kGoalHeldColour) +
                          pixelsOf(drawn, QRect(0, 0, 280, 280), kGoalFailedColour),
                      0)
                << c.name << ", " << unjudged.size() << " verdicts";
        }
    }
}

TEST(GoalOverlay, EachConditionOfAGoalGetsItsOwnVerdict) {
    const Board board = mixedBoard();
    GoalOverlay overlay;
    // The verdicts pair with the conditions by index: true for the executor at (8, 5), false for
    // the gray cube at (5, 5).
    overlay.held = {true, false};
    const QImage drawn =
        withGoal(board, goalOf({executorAt({8, 5}), cellHolds({5, 5}, {CellKind::Gray})}), overlay);
    EXPECT_GT(pixelsOf(drawn, cellPixels(8, 5, 1.0), kGoalHeldColour), 20);
    EXPECT_EQ(pixelsOf(drawn, cellPixels(8, 5, 1.0), kGoalFailedColour), 0);
    EXPECT_GT(pixelsOf(drawn, cellPixels(5, 5, 1.0), kGoalFailedColour), 20);
    EXPECT_EQ(pixelsOf(drawn, cellPixels(5, 5, 1.0), kGoalHeldColour), 0);
}

// Before a run with several start cells the start condition outlines each of them.
TEST(GoalOverlay, StartPlacesAreTheStartCellsOrTheExecutor) {
    Board board = mixedBoard();
    // With no start cells on the board, the start places are just the executor's cell.
    EXPECT_EQ(boardStartPlaces(board), (std::vector<Place>{{8, 5}}));
    board.pole[2][2].kind = kStart;
    board.pole[7][3].kind = kStart;
    // Marking two cells as kStart and raising startCount makes those two cells the start places,
    // in the order listed.
    board.startCount = 2;
    EXPECT_EQ(boardStartPlaces(board), (std::vector<Place>{{2, 2}, {7, 3}}));

    const QImage plain = boardPicture(board, 1.0);
    GoalOverlay overlay;
    overlay.starts = boardStartPlaces(board);
    // The executor's own cell (8, 5) must stay unchanged; only the two start cells are outlined.
    EXPECT_EQ(changedCells(plain, withGoal(board, goalOf({executorAtStart()}), overlay), 1.0),
              (Cells{{2, 2}, {7, 3}}));
}

// At a whole scale the drawing without text is the scale-one drawing enlarged; with text (counts and
// letters) the same cells change.
TEST(GoalOverlay, AtScaleTwoTheSameCellsChangeAsAtScaleOne) {
    const Board board = mixedBoard();
    // Five conditions with no counts or letters, so no text is drawn. Text set at another scale is
    // not a plain enlargement.
    const Goal textless =
        goalOf({executorAt({3, 2}), cellHolds({5, 5}, {CellKind::Green}), cellHolds({6, 2}, {CellKind::Wall}),
                cellHolds({7, 6}, {CellKind::Empty}), cellHolds({3, 2}, {CellKind::Green, CellKind::Red})});
    // Both unjudged and judged drawings are checked. The judged list has one verdict for each of
    // the five conditions.
    for (const std::vector<bool>& held :
         {std::vector<bool>{}, std::vector<bool>{true, false, true, false, true}}) {
        GoalOverlay one;
        one.held = held;
        GoalOverlay two = one;
        two.scale = 2.0;
        const QImage small = withGoal(board, textless, one);
        const QImage large = withGoal(board, textless, two);
        int wrong = 0;
        for (int y = 0; y < large.height(); ++y) {
            for (int x = 0; x < large.width(); ++x) {
                // Integer halving maps each 2 x 2 block of the large picture onto one pixel of the
                // small one. Example: (5, 7) must equal (2, 3).
                wrong += large.pixel(x, y) != small.pixel(x / 2, y / 2);
            }
        }
        EXPECT_EQ(wrong, 0) << held.size() << " verdicts";
    }

    // Every case together includes counts and words, so only the sets of changed cells are
    // compared, not pixels.
    std::vector<Condition> all;
    for (const DrawnCase& c : drawnCases()) {
        all.push_back(c.condition);
    }
    GoalOverlay one;
    one.starts = {{6, 7}};
    GoalOverlay two = one;
    two.scale = 2.0;
    EXPECT_EQ(changedCells(boardPicture(board, 2.0), withGoal(board, goalOf(all), two), 2.0),
              changedCells(boardPicture(board, 1.0), withGoal(board, goalOf(all), one), 1.0));
}

// Two counts in the same corner cell stand apart instead of one hiding the other.
TEST(GoalOverlay, CountsSharingACornerCellStandApart) {
    const Board board = mixedBoard();
    // Both rectangles have their top left corner at (2, 4). The first ends at (6, 8), the second
    // at (8, 6).
    const Goal goal = goalOf(
        {areaCount({2, 4}, {6, 8}, 0, {CellKind::Red}), areaCount({2, 4}, {8, 6}, 0, {CellKind::Green})});
    const QImage drawn = withGoal(board, goal, GoalOverlay{});
    const QRect firstCorner = cellPixels(2, 4, 1.0);
    // The second count is expected at its rectangle's top right corner, (8, 4), instead of the
    // shared corner.
    const QRect secondCorner = cellPixels(8, 4, 1.0);
    const QRgb red = qRgb(255, 0, 0);
    const QRgb green = qRgb(0, 128, 0);
    // The colours are compared by the sum of the channel differences, under 100, because a count's
    // text edges are smoothed.
    const auto near = [](QRgb a, QRgb b) {
        return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b)) <
               100;
    };
    const auto countNear = [&](const QRect& area, QRgb colour) {
        int count = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                count += near(drawn.pixel(x, y), colour);
            }
        }
        return count;
    };
    EXPECT_GT(countNear(firstCorner, red), 20);
    // Fewer than 5 green-like pixels in the shared corner means the green count was not drawn over
    // the red one.
    EXPECT_LT(countNear(firstCorner, green), 5);
    EXPECT_GT(countNear(secondCorner, green), 20);
}

} // namespace
} // namespace kuzbrik::testing
