// The task editor's field: the cell tools, painting with undo and redo, and the drawing.
#include "ui/board/field_canvas.h"
#include "ui/teacher/task_editor.h"

#include "field_render/goal_overlay.h"
#include "field_render/showpole.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <vector>

namespace kuzbrik {
namespace {

TCell plainCell(char32_t kind) {
    TCell cell;
    cell.kind = kind;
    cell.letter = "-";
    return cell;
}

} // namespace

Grid TaskEditor::emptyTaskGrid() {
    Grid grid{};
    for (int x = 1; x <= kFieldSize; ++x) {
        for (int y = 1; y <= kFieldSize; ++y) {
            grid[x][y] = plainCell(kFree);
        }
    }
    grid[1][kFieldSize] = plainCell(kStart); // a1, the bottom left corner
    return grid;
}

void TaskEditor::setTool(CellTool tool) {
    tool_ = tool;
    if (QAbstractButton* chosen = tools->button(static_cast<int>(tool))) {
        chosen->setChecked(true);
    }
}

void TaskEditor::setLetter(const QString& letter) {
    letter_ = letter;
}

void TaskEditor::setRandomColours(const std::array<bool, 4>& colours) {
    for (std::size_t i = 0; i < colours.size(); ++i) {
        colourBoxes[i]->setChecked(colours[i]);
    }
    randomColours_ = colours;
}

TCell TaskEditor::cellForTool() const {
    switch (tool_) {
    case CellTool::Empty:
        return plainCell(kFree);
    case CellTool::Wall:
        return plainCell(kWall);
    case CellTool::Gray:
        return plainCell(kGrayCube);
    case CellTool::Green:
        return plainCell(kGreenCube);
    case CellTool::Blue:
        return plainCell(kBlueCube);
    case CellTool::Red:
        return plainCell(kRedCube);
    case CellTool::Yellow:
        return plainCell(kYellowCube);
    case CellTool::Letter: {
        TCell cell = plainCell(kLetterCube);
        cell.letter = letter_.isEmpty() ? std::string() : letter_.left(1).toStdString();
        return cell;
    }
    case CellTool::Hidden:
        return plainCell(kHidden);
    case CellTool::RandomColour: {
        // The chosen colours fill the four quarters in turn, so the cube shows only colours it may
        // take. With none chosen the quarters are gray (6), which no cube draws: the check refuses it.
        TCell cell = plainCell(kUnknownColour);
        std::vector<int> chosen;
        for (int colour = 1; colour <= 4; ++colour) {
            if (randomColours_[static_cast<std::size_t>(colour - 1)]) {
                chosen.push_back(colour);
            }
        }
        for (std::size_t quarter = 1; quarter <= 4; ++quarter) {
            cell.colors[quarter] = chosen.empty() ? 6 : chosen[(quarter - 1) % chosen.size()];
        }
        return cell;
    }
    case CellTool::Start:
        return plainCell(kStart);
    }
    return plainCell(kFree);
}

void TaskEditor::beginStroke() {
    strokeRemembered_ = false;
}

void TaskEditor::rememberForUndo() {
    if (!strokeRemembered_) {
        undo_.push_back(cells_);
        redo_.clear();
        strokeRemembered_ = true;
    }
}

void TaskEditor::paintCell(int x, int y, bool empty) {
    if (!onField(x, y)) {
        return;
    }
    const TCell cell = empty ? plainCell(kFree) : cellForTool();
    const TCell& old = cells_[x][y];
    if (old.kind == cell.kind && old.letter == cell.letter && old.colors == cell.colors) {
        return;
    }
    rememberForUndo();
    cells_[x][y] = cell;
    edited();
}

void TaskEditor::undo() {
    if (undo_.empty()) {
        return;
    }
    redo_.push_back(cells_);
    cells_ = undo_.back();
    undo_.pop_back();
    strokeRemembered_ = false;
    edited();
}

void TaskEditor::redo() {
    if (redo_.empty()) {
        return;
    }
    undo_.push_back(cells_);
    cells_ = redo_.back();
    redo_.pop_back();
    strokeRemembered_ = false;
    edited();
}

void TaskEditor::redraw() {
    showBoard(draftBoard(shownCells()), true);
}

// The task's own field has no executor until a start cell puts one there; a variant shows it
// where the solution left it.
void TaskEditor::showBoard(const Board& board, bool ownField, std::optional<Place> start) {
    QImage picture;
    FieldDrawing drawing;
    drawing.executor = !ownField;
    showpole(picture, board, board.heading, backPicture_, sprites_, drawing);
    if (goal_) {
        GoalOverlay overlay;
        overlay.starts = start ? std::vector<Place>{*start} : boardStartPlaces(board);
        overlay.board = &board;
        drawGoalOverlay(picture, *goal_, sprites_, overlay);
    }
    canvas->setImage(picture);
}

// A cube of random colour shows only the colours it may take: a quarter of any other colour (a
// task file may list 5 or 6 there) takes the possible ones in turn. The cells themselves keep what
// they hold.
Grid TaskEditor::shownCells() const {
    Grid shown = cells_;
    for (int x = 1; x <= kFieldSize; ++x) {
        for (int y = 1; y <= kFieldSize; ++y) {
            TCell& cell = shown[x][y];
            if (cell.kind != kUnknownColour) {
                continue;
            }
            std::vector<int> possible;
            for (int colour = 1; colour <= 4; ++colour) {
                if (std::find(cell.colors.begin() + 1, cell.colors.end(), colour) != cell.colors.end()) {
                    possible.push_back(colour);
                }
            }
            std::size_t next = 0;
            for (std::size_t quarter = 1; quarter <= 4 && !possible.empty(); ++quarter) {
                if (cell.colors[quarter] < 1 || cell.colors[quarter] > 4) {
                    cell.colors[quarter] = possible[next++ % possible.size()];
                }
            }
        }
    }
    return shown;
}

} // namespace kuzbrik
