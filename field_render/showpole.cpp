#include "field_render/showpole.h"

#include "field_render/canvas.h"
#include "field_render/colour_marks.h"
#include "field_render/sprite_outline.h"
#include "field_render/task_loader.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace kuzbrik {

namespace {

constexpr int kCell = 35;
constexpr QRgb kNavy = qRgb(0, 0, 128);
constexpr QRgb kRed = qRgb(255, 0, 0);
constexpr QRgb kBlack = qRgb(0, 0, 0);
constexpr QRgb kWhite = qRgb(255, 255, 255);

int spriteForHeading(char heading) {
    switch (heading) {
    case 'r':
        return kSpriteRight;
    case 'd':
        return kSpriteDown;
    case 'l':
        return kSpriteLeft;
    default:
        return kSpriteUp;
    }
}

// How much of the inner square of a cube, and of a quarter, a colour mark takes. A quarter's mark is
// kept small, so the four of a cube of unknown colour stand apart, each in the middle of its quarter,
// clear of the "?" in the middle of the cube.
constexpr double kCubeMarkShare = 0.62;
constexpr double kQuarterMarkShare = 0.36;

// Where one cell is drawn: X and Y are its right and bottom grid lines, (dx, dy) its offsets.
struct CellPlace {
    int X;
    int Y;
    int dx;
    int dy;
};

double usableScale(double scale) {
    return std::isnan(scale) ? 1.0 : std::clamp(scale, 0.25, 8.0);
}

void prepareFieldPicture(QImage& fieldPic, double scale) {
    const int side = int(std::lround(kFieldPixels * scale));
    if (fieldPic.size() != QSize(side, side) || fieldPic.format() != QImage::Format_RGB32) {
        fieldPic = QImage(side, side, QImage::Format_RGB32);
    }
}

// A background that does not cover the whole field would leave parts of the previous frame, so the
// field is cleared to white first.
void drawBackground(Canvas& canvas, const QImage& backPic) {
    if (backPic.width() < kFieldPixels || backPic.height() < kFieldPixels) {
        canvas.setBrushColour(kWhite);
        canvas.setPenColour(kWhite);
        canvas.rectangle(0, 0, kFieldPixels, kFieldPixels);
    }
    if (!backPic.isNull()) {
        canvas.draw(0, 0, backPic);
    }
}

// Grid lines at every multiple of 35; the lines at 280 fall outside, so 279 closes the right and
// bottom edges.
void drawGrid(Canvas& canvas, bool strong) {
    canvas.setPenColour(strong ? kBlack : kNavy);
    canvas.setPenWidth(strong ? 2 : 1);
    for (int i = 0; i <= kFieldSize; ++i) {
        canvas.line(kCell * i, 0, kCell * i, kFieldPixels);
        canvas.line(0, kCell * i, kFieldPixels, kCell * i);
    }
    canvas.line(kFieldPixels - 1, 0, kFieldPixels - 1, kFieldPixels);
    canvas.line(0, kFieldPixels - 1, kFieldPixels, kFieldPixels - 1);
    canvas.setPenWidth(1);
}

// Centred across the cell from its left grid line and down from the line below its top one. The
// divisions truncate toward zero, so a text wider than the cell moves right rather than left.
void centreText(Canvas& canvas, const QString& text, const CellPlace& at) {
    canvas.textCentred(at.X - kCell + at.dx, at.Y - 34 + at.dy, kCell, text);
}

// A cube: a filled square with both diagonals and an inner square, outlined in the current pen;
// with `mark`, its colour's mark in the middle.
void drawCube(Canvas& canvas, int digit, const CellPlace& at, bool mark) {
    const int left = at.X - 34 + at.dx;
    const int top = at.Y - 34 + at.dy;
    const int right = at.X + at.dx;
    const int bottom = at.Y + at.dy;
    canvas.setBrushColour(*cubeColour(digit));
    canvas.rectangle(left, top, right, bottom);
    canvas.line(left, top, right, bottom);
    canvas.line(left, bottom, right, top);
    const int innerLeft = at.X - 30 + at.dx;
    const int innerTop = at.Y - 30 + at.dy;
    canvas.rectangle(innerLeft, innerTop, at.X - 4 + at.dx, at.Y - 4 + at.dy);
    if (mark) {
        drawColourMark(canvas.painter(),
                       canvas.pictureArea(innerLeft, innerTop, at.X - 4 + at.dx, at.Y - 4 + at.dy), digit,
                       kCubeMarkShare);
    }
}

// A wall block, or with `question` a hidden cell. Both leave the pen black and 1 pixel wide for the
// cells that follow.
void drawBlock(Canvas& canvas, const CellPlace& at, bool question) {
    canvas.setBrushColour(kBlack);
    canvas.setPenColour(kRed);
    canvas.setPenWidth(2);
    canvas.rectangle(at.X - 34 + at.dx, at.Y - 34 + at.dy, at.X + at.dx, at.Y + at.dy);
    if (question) {
        centreText(canvas, QStringLiteral("?"), at);
    }
    canvas.setPenWidth(1);
    canvas.setPenColour(kBlack);
}

// A quarter whose digit has no colour is left black, so a bad digit shows instead of stopping the
// whole drawing.
void drawQuarter(Canvas& canvas, int digit, int x1, int y1, int x2, int y2, bool mark) {
    canvas.setBrushColour(cubeColour(digit).value_or(kBlack));
    canvas.rectangle(x1, y1, x2, y2);
    if (mark) {
        drawColourMark(canvas.painter(), canvas.pictureArea(x1, y1, x2, y2), digit, kQuarterMarkShare);
    }
}

// A cube of unknown colour: four quarters in its candidate colours and a "?" on black.
void drawUnknownColour(Canvas& canvas, const TCell& cell, const CellPlace& at, bool marks) {
    const int left = at.X - 34 + at.dx;
    const int top = at.Y - 34 + at.dy;
    const int middleX = at.X - 17 + at.dx;
    const int middleY = at.Y - 17 + at.dy;
    const int right = at.X + at.dx;
    const int bottom = at.Y + at.dy;
    drawQuarter(canvas, cell.colors[1], left, top, middleX, middleY, marks);
    drawQuarter(canvas, cell.colors[2], left, middleY, middleX, bottom, marks);
    drawQuarter(canvas, cell.colors[3], middleX, top, right, middleY, marks);
    drawQuarter(canvas, cell.colors[4], middleX, middleY, right, bottom, marks);
    canvas.setBrushColour(kBlack);
    centreText(canvas, QStringLiteral("?"), at);
}

// Draws one cell; returns true when it was a start cell.
bool drawCell(Canvas& canvas, const TCell& cell, const CellPlace& at, const Board& board,
              const Sprites& sprites, const FieldDrawing& looks) {
    const bool marks = looks.colourMarks;
    const char32_t kind = cell.kind;
    if (kind >= kGreenCube && kind <= kGrayCube) {
        drawCube(canvas, int(kind - kFree), at, marks);
        if (kind == kLetterCube) {
            // White on the gray cube is too faint in the high-contrast view; black keeps 5:1.
            if (looks.highContrast) {
                canvas.setFont(fieldFont(), kBlack);
            }
            centreText(canvas, QString::fromStdString(cell.letter), at);
            if (looks.highContrast) {
                canvas.setFont(fieldFont(), kWhite);
            }
        }
    } else if (kind == kWall || kind == kHidden) {
        drawBlock(canvas, at, kind == kHidden);
    } else if (kind == kUnknownColour) {
        drawUnknownColour(canvas, cell, at, marks);
    } else if (kind == kStart) {
        const int sprite = board.startCount == 1 ? kSpriteUp : kSpriteStartMark;
        canvas.drawSprite(at.X - kCell, at.Y - kCell, sprites.images[sprite]);
        return true;
    }
    return false;
}

// Scans x outer, y inner, so later cells cover earlier ones where offsets make them overlap.
bool drawCells(Canvas& canvas, const Board& board, const Sprites& sprites, const FieldDrawing& looks) {
    bool startDrawn = false;
    for (int x = 1; x <= kFieldSize; ++x) {
        for (int y = 1; y <= kFieldSize; ++y) {
            const TCell& cell = board.pole[x][y];
            const CellPlace at{kCell * x, kCell * y, cell.dx, cell.dy};
            startDrawn = drawCell(canvas, cell, at, board, sprites, looks) || startDrawn;
        }
    }
    return startDrawn;
}

} // namespace

QFont fieldFont() {
    QFont font(QStringLiteral("Times new roman CYR"));
    font.setPixelSize(16);
    return font;
}

void showpole(QImage& fieldPic, const Board& board, char heading, const QImage& backPic,
              const Sprites& sprites) {
    showpole(fieldPic, board, heading, backPic, sprites, FieldDrawing{});
}

void showpole(QImage& fieldPic, const Board& board, char heading, const QImage& backPic,
              const Sprites& sprites, const FieldDrawing& drawing) {
    const double scale = usableScale(drawing.scale);
    prepareFieldPicture(fieldPic, scale);
    Canvas canvas(fieldPic, scale);
    canvas.setFont(fieldFont(), kWhite);
    drawBackground(canvas, backPic);
    drawGrid(canvas, drawing.highContrast);
    if (!drawCells(canvas, board, sprites, drawing) && drawing.executor) {
        const int x = kCell * board.posX - kCell + board.posDX;
        const int y = kCell * board.posY - kCell + board.posDY;
        const QImage& sprite = sprites.images[spriteForHeading(heading)];
        if (drawing.highContrast) {
            canvas.drawSprite(x, y, spriteOutline(sprite));
        }
        canvas.drawSprite(x, y, sprite);
    }
}

} // namespace kuzbrik
