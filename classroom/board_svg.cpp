// The board as a small SVG picture, drawn like the window's board in the window's colours: navy grid,
// walls and hidden cells black in a red frame, cubes with a black frame and inner square (the
// diagonals stop at the inner square, so a cube's middle shows its colour), letters and "?" in white,
// and the executor as an arrow pointing where it faces. Offsets of cells being pushed are not drawn:
// a board at the end of a run has none.
#include "classroom/class_report.h"

#include "classroom/markup.h"
#include "field/board_palette.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace kuzbrik::classroom {
namespace {

// The executor's arrow: orange in a black frame, a colour no cell has.
constexpr Rgb kExecutorColour{255, 140, 0};

std::string colourText(Rgb colour) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", colour.red, colour.green, colour.blue);
    return text;
}

std::string number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

// Draws into one string; `size` is a cell's side in pixels, grid line included.
class SvgBoard {
public:
    explicit SvgBoard(int size) : size_(size) {}

    void rect(double x, double y, double w, double h, Rgb fill, std::optional<Rgb> stroke = {},
              double strokeWidth = 1) {
        svg_ += "<rect x=\"" + number(x) + "\" y=\"" + number(y) + "\" width=\"" + number(w) +
                "\" height=\"" + number(h) + "\" fill=\"" + colourText(fill) + "\"";
        if (stroke) {
            svg_ += " stroke=\"" + colourText(*stroke) + "\" stroke-width=\"" + number(strokeWidth) + "\"";
        }
        svg_ += "/>";
    }
    void line(double x1, double y1, double x2, double y2, Rgb colour) {
        svg_ += "<line x1=\"" + number(x1) + "\" y1=\"" + number(y1) + "\" x2=\"" + number(x2) + "\" y2=\"" +
                number(y2) + "\" stroke=\"" + colourText(colour) + "\" stroke-width=\"1\"/>";
    }
    void text(double centreX, double centreY, const std::string& letters) {
        const double fontSize = std::max(6.0, size_ * 0.6);
        svg_ += "<text x=\"" + number(centreX) + "\" y=\"" + number(centreY + fontSize * 0.35) +
                "\" font-family=\"Liberation Serif, Times New Roman, serif\" font-size=\"" +
                number(fontSize) + "\" text-anchor=\"middle\" fill=\"" + colourText(kBoardTextColour) +
                "\">" + escapedMarkup(letters) + "</text>";
    }
    void polygon(const std::string& points, Rgb fill, Rgb stroke) {
        svg_ += "<polygon points=\"" + points + "\" fill=\"" + colourText(fill) + "\" stroke=\"" +
                colourText(stroke) + "\" stroke-width=\"1\"/>";
    }
    void raw(const std::string& text) { svg_ += text; }

    // The inside of cell (x, y), 1..8, within its grid lines.
    double left(int x) const { return (x - 1) * size_ + 1; }
    double top(int y) const { return (y - 1) * size_ + 1; }
    double inner() const { return size_ - 1; }
    int size() const { return size_; }
    std::string take() { return std::move(svg_); }

private:
    int size_;
    std::string svg_;
};

void drawCube(SvgBoard& svg, int x, int y, Rgb colour) {
    const double l = svg.left(x);
    const double t = svg.top(y);
    const double s = svg.inner();
    const double inset = std::max(2.0, s * 4 / 34);
    svg.rect(l + 0.5, t + 0.5, s - 1, s - 1, colour, kBoardCubeOutline);
    svg.rect(l + inset, t + inset, s - 2 * inset, s - 2 * inset, colour, kBoardCubeOutline);
    svg.line(l, t, l + inset, t + inset, kBoardCubeOutline);
    svg.line(l + s, t, l + s - inset, t + inset, kBoardCubeOutline);
    svg.line(l, t + s, l + inset, t + s - inset, kBoardCubeOutline);
    svg.line(l + s, t + s, l + s - inset, t + s - inset, kBoardCubeOutline);
}

void drawBlock(SvgBoard& svg, int x, int y, bool question) {
    const double width = std::max(1.0, svg.size() * 2.0 / 35);
    svg.rect(svg.left(x) + width / 2, svg.top(y) + width / 2, svg.inner() - width, svg.inner() - width,
             kBoardWallFill, kBoardWallOutline, width);
    if (question) {
        svg.text(svg.left(x) + svg.inner() / 2, svg.top(y) + svg.inner() / 2, "?");
    }
}

// Quarters in the order the board keeps them: top left, bottom left, top right, bottom right; a digit
// without a colour is black, as in the window.
void drawUnknownColour(SvgBoard& svg, int x, int y, const TCell& cell) {
    const double half = svg.inner() / 2;
    const double l = svg.left(x);
    const double t = svg.top(y);
    const double lefts[] = {l, l, l + half, l + half};
    const double tops[] = {t, t + half, t, t + half};
    for (int q = 0; q < 4; ++q) {
        svg.rect(lefts[q], tops[q], half, half, boardCubeColour(cell.colors[q + 1]).value_or(kBoardWallFill));
    }
    const double box = svg.inner() * 0.4;
    svg.rect(l + half - box / 2, t + half - box / 2, box, box, kBoardWallFill);
    svg.text(l + half, t + half, "?");
}

void drawStartMark(SvgBoard& svg, int x, int y) {
    const double half = svg.inner() / 2;
    svg.raw("<circle cx=\"" + number(svg.left(x) + half) + "\" cy=\"" + number(svg.top(y) + half) +
            "\" r=\"" + number(half * 0.6) + "\" fill=\"none\" stroke=\"" + colourText(kExecutorColour) +
            "\" stroke-width=\"2\"/>");
}

// Draws one cell; returns true when it was a start cell.
bool drawCell(SvgBoard& svg, int x, int y, const TCell& cell) {
    const char32_t kind = cell.kind;
    if (kind >= kGreenCube && kind <= kGrayCube) {
        drawCube(svg, x, y, *boardCubeColour(int(kind - kFree)));
        if (kind == kLetterCube) {
            svg.text(svg.left(x) + svg.inner() / 2, svg.top(y) + svg.inner() / 2, cell.letter);
        }
    } else if (kind == kWall || kind == kHidden) {
        drawBlock(svg, x, y, kind == kHidden);
    } else if (kind == kUnknownColour) {
        drawUnknownColour(svg, x, y, cell);
    } else if (kind == kStart) {
        drawStartMark(svg, x, y);
        return true;
    }
    return false;
}

// An arrow across the cell pointing where the executor faces.
void drawExecutor(SvgBoard& svg, int x, int y, char heading) {
    const double l = svg.left(x);
    const double t = svg.top(y);
    const double s = svg.inner();
    const double m = s * 0.15;
    // Pointing up: tip at the top middle, base at the bottom corners; turned for the other headings.
    const double tip[2] = {s / 2, m};
    const double a[2] = {m, s - m};
    const double b[2] = {s - m, s - m};
    const auto turned = [&](const double* p) {
        double px = p[0];
        double py = p[1];
        switch (heading) {
        case 'r':
            std::swap(px, py);
            px = s - px;
            break;
        case 'd':
            py = s - py;
            break;
        case 'l':
            std::swap(px, py);
            break;
        default:
            break;
        }
        return number(l + px) + "," + number(t + py);
    };
    svg.polygon(turned(tip) + " " + turned(a) + " " + turned(b), kExecutorColour, kBoardCubeOutline);
}

} // namespace

std::string boardSvg(const Board& board, int cellSize) {
    cellSize = std::clamp(cellSize, 6, 100);
    const int side = kFieldSize * cellSize + 1;
    SvgBoard svg(cellSize);
    svg.raw("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(side) + "\" height=\"" +
            std::to_string(side) + "\" viewBox=\"0 0 " + std::to_string(side) + " " + std::to_string(side) +
            "\" shape-rendering=\"crispEdges\">");
    svg.rect(0, 0, side, side, kBoardFreeCell);
    for (int i = 0; i <= kFieldSize; ++i) {
        const double at = i * cellSize + 0.5;
        svg.line(at, 0, at, side, kBoardGridColour);
        svg.line(0, at, side, at, kBoardGridColour);
    }
    bool startDrawn = false;
    for (int x = 1; x <= kFieldSize; ++x) {
        for (int y = 1; y <= kFieldSize; ++y) {
            startDrawn = drawCell(svg, x, y, board.pole[x][y]) || startDrawn;
        }
    }
    if (!startDrawn && onField(board.posX, board.posY)) {
        drawExecutor(svg, board.posX, board.posY, board.heading);
    }
    svg.raw("</svg>");
    return svg.take();
}

} // namespace kuzbrik::classroom
