// The pictures the environment draws for a task of its own: a pale background tinted by the task's
// name, and an illustration with a small copy of the field, the executor and the title. The bundled
// tasks' pictures and those of tasks made in the task editor come from here.
#include "field_render/task_pictures.h"

#include <QColor>
#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <array>
#include <cstdint>
#include <string>

namespace {

constexpr int kFieldSide = 8;
constexpr int kBackgroundSide = 280;
// 280 / 8 = 35 pixels, so the chequer squares of the background line up with the field's cells.
constexpr int kCellPixels = kBackgroundSide / kFieldSide;
constexpr int kPictureWidth = 256;
constexpr int kPictureHeight = 240;

// One cell as the picture needs it: its code, its letter and, for '9', its colour digits.
struct CellLook {
    QChar kind = u'0';
    QChar letter;
    std::array<int, 4> colours{};
};

struct TaskField {
    QString name;
    std::array<std::array<CellLook, kFieldSide>, kFieldSide> cells{}; // [y][x], both from 0
};

// Copies the grid, indexed [x][y] from 1 to 8, into the [y][x] layout from 0 that the drawing
// loops read row by row; grid[3][1], for example, lands in cells[0][2].
TaskField taskFieldOf(const QString& name, const kuzbrik::Grid& grid) {
    TaskField field;
    field.name = name;
    for (int y = 0; y < kFieldSide; ++y) {
        for (int x = 0; x < kFieldSide; ++x) {
            const kuzbrik::TCell& cell = grid[x + 1][y + 1];
            CellLook& look = field.cells[y][x];
            // A kind beyond one UTF-16 unit cannot fit a QChar and becomes '?', which matches none
            // of the kinds drawMiniCell draws, so such a cell stays empty.
            look.kind = QChar(static_cast<char16_t>(cell.kind < 0x10000 ? cell.kind : u'?'));
            const QString letter = QString::fromStdString(cell.letter);
            // Only the letter's first UTF-16 unit is kept; an empty letter becomes '-', and
            // letters are shown only on '5' cells.
            look.letter = letter.isEmpty() ? QChar(u'-') : letter.at(0);
            for (int i = 0; i < 4; ++i) {
                // colors is read from index 1 to 4, so colours[0..3] hold the quarter digits in
                // the order drawMiniCell fills them: top left, top right, bottom left, bottom
                // right.
                look.colours[static_cast<size_t>(i)] = cell.colors[static_cast<size_t>(i) + 1];
            }
        }
    }
    return field;
}

// The tint of a task: every colour of its pictures is derived from one hue.
struct Theme {
    // 0 to 359, used as an HSL hue in degrees.
    int hue = 0;
    std::uint32_t seed = 0;
};

// A small deterministic generator, so that drawing the same task twice gives the same picture.
struct Dice {
    std::uint32_t state;
    int below(int limit) {
        // Each call multiplies and adds with wrapping at 2^32, then drops the low 8 bits before
        // the modulo; the result lies in 0 .. limit - 1, so below(50) gives 0 to 49.
        state = state * 1664525u + 1013904223u;
        return static_cast<int>((state >> 8) % static_cast<std::uint32_t>(limit));
    }
};

// Each byte in turn is xored in and the hash multiplied, wrapping at 2^32, so the result depends
// on every byte and on their order.
std::uint32_t hashOf(const std::string& bytes) {
    std::uint32_t hash = 2166136261u;
    for (unsigned char byte : bytes) {
        hash = (hash ^ byte) * 16777619u;
    }
    return hash;
}

Theme themeFor(const QString& name) {
    const std::uint32_t hash = hashOf(name.toStdString());
    // The hue is the hash modulo 360 (a hash of 1000 gives hue 280), while the whole hash seeds
    // the dice, so names that share a hue can still differ in their blots.
    return {static_cast<int>(hash % 360), hash};
}

// Digits 1 to 4 give green, blue, red and yellow; any other value, including 5, 6 and 0, gives
// grey.
QColor cubeColour(int digit) {
    switch (digit) {
    case 1:
        return QColor(0, 128, 0);
    case 2:
        return QColor(0, 0, 255);
    case 3:
        return QColor(255, 0, 0);
    case 4:
        return QColor(255, 255, 0);
    default:
        return QColor(128, 128, 128);
    }
}

// The background stays pale and quiet: a soft gradient, a few faint blots and a barely visible
// chequer of the cells, so that cubes, walls and the grid drawn over it stand out clearly.
QImage drawBackground(const Theme& theme) {
    // The image starts uninitialised; the gradient fill over its whole rect must come first so
    // that none of it shows through.
    QImage image(kBackgroundSide, kBackgroundSide, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient gradient(0, 0, kBackgroundSide, kBackgroundSide);
    gradient.setColorAt(0, QColor::fromHsl(theme.hue, 150, 247));
    gradient.setColorAt(1, QColor::fromHsl((theme.hue + 40) % 360, 140, 234));
    painter.fillRect(image.rect(), gradient);
    // Seeded from the name, the dice give the same blots every time; adding or moving any below()
    // call shifts every later value and so changes every task's background.
    Dice dice{theme.seed};
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 7; ++i) {
        // The radius runs from 30 to 79 pixels and the hue from 150 to 209 degrees past the
        // theme's. At alpha 90 of 255 the blots stay faint.
        const int radius = 30 + dice.below(50);
        QColor blot = QColor::fromHsl((theme.hue + 150 + dice.below(60)) % 360, 170, 238);
        blot.setAlpha(90);
        painter.setBrush(blot);
        painter.drawEllipse(QPoint(dice.below(kBackgroundSide), dice.below(kBackgroundSide)), radius, radius);
    }
    QColor chequer = QColor::fromHsl(theme.hue, 60, 200);
    chequer.setAlpha(28);
    for (int y = 0; y < kFieldSide; ++y) {
        // Starting each row at y % 2 staggers the squares: row 0 fills columns 0, 2, 4, 6 and row
        // 1 columns 1, 3, 5, 7, 32 tinted cells in all.
        for (int x = (y % 2); x < kFieldSide; x += 2) {
            painter.fillRect(x * kCellPixels, y * kCellPixels, kCellPixels, kCellPixels, chequer);
        }
    }
    return image;
}

void drawSky(QPainter& painter, const Theme& theme) {
    QLinearGradient sky(0, 0, 0, kPictureHeight);
    sky.setColorAt(0, QColor::fromHsl((theme.hue + 200) % 360, 150, 200));
    sky.setColorAt(1, QColor::fromHsl((theme.hue + 170) % 360, 120, 240));
    painter.fillRect(0, 0, kPictureWidth, kPictureHeight, sky);
    // The sun's gradient reaches alpha 0 at radius 30, exactly the circle drawn, so its edge fades
    // into the sky instead of ending sharply.
    QRadialGradient sun(QPointF(224, 86), 30);
    sun.setColorAt(0, QColor(255, 244, 170));
    sun.setColorAt(0.7, QColor(255, 214, 90));
    sun.setColorAt(1, QColor(255, 214, 90, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(sun);
    painter.drawEllipse(QPointF(224, 86), 30, 30);
}

void drawHills(QPainter& painter, const Theme& theme) {
    // No pen is set here; the NoPen left by drawSky keeps the hills without an outline, so drawSky
    // must run first. The second hill, lower (top at 175) and lighter, is drawn later and covers
    // the first.
    const std::array<int, 2> tops{150, 175};
    for (int i = 0; i < 2; ++i) {
        QPainterPath hill;
        hill.moveTo(0, kPictureHeight);
        hill.lineTo(0, tops[i]);
        hill.cubicTo(70, tops[i] - 40 + 20 * i, 170, tops[i] + 30, kPictureWidth, tops[i] - 20);
        hill.lineTo(kPictureWidth, kPictureHeight);
        hill.closeSubpath();
        painter.setBrush(QColor::fromHsl((theme.hue + 90 + 20 * i) % 360, 110, 150 + 25 * i));
        painter.drawPath(hill);
    }
}

// One cell of the small field copy, drawn into `box`.
void drawMiniCell(QPainter& painter, const CellLook& cell, const QRectF& box, const QFont& font) {
    // Inner leaves one pixel on every side, so fills stay clear of the grid lines that
    // drawBoardCard draws over all cells afterwards.
    const QRectF inner = box.adjusted(1, 1, -1, -1);
    const QChar kind = cell.kind;
    // Kinds 7 and 8 are dark squares, 1 to 6 rounded cubes, 9 four coloured quarters and A an
    // orange disk. Any other kind leaves the card showing. Afterwards 8 and 9 get a white '?' and
    // 5 its letter, on top of the fill.
    if (kind == u'7' || kind == u'8') {
        painter.fillRect(inner, QColor(60, 50, 60));
    } else if (kind >= u'1' && kind <= u'6') {
        painter.setBrush(cubeColour(kind.digitValue()));
        painter.setPen(QPen(QColor(40, 40, 40), 0.8));
        painter.drawRoundedRect(inner, 2, 2);
    } else if (kind == u'9') {
        // In a 12-pixel cell the inner box is 10 pixels, so each quarter is 5 by 5.
        const QSizeF half = inner.size() / 2;
        const std::array<QPointF, 4> corners{inner.topLeft(), inner.topLeft() + QPointF(half.width(), 0),
                                             inner.topLeft() + QPointF(0, half.height()),
                                             inner.topLeft() + QPointF(half.width(), half.height())};
        for (int q = 0; q < 4; ++q) {
            painter.fillRect(QRectF(corners[q], half), cubeColour(cell.colours[q]));
        }
    } else if (kind == u'A') {
        painter.setBrush(QColor(255, 150, 60));
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(inner.adjusted(1, 1, -1, -1));
    }
    if (kind == u'8' || kind == u'9') {
        painter.setPen(Qt::white);
        painter.setFont(font);
        painter.drawText(box, Qt::AlignCenter, QStringLiteral("?"));
    } else if (kind == u'5') {
        painter.setPen(Qt::white);
        painter.setFont(font);
        painter.drawText(box, Qt::AlignCenter, QString(cell.letter));
    }
}

// A small copy of the task's field on a white card, tilted a little like a note on a table.
void drawBoardCard(QPainter& painter, const TaskField& field) {
    // 12-pixel cells make the copy 96 pixels a side, and the card adds a 6-pixel margin. The dark
    // rect drawn first, 2 pixels right and 4 down of the card, shows as its shadow.
    constexpr double cell = 12;
    constexpr double side = cell * kFieldSide;
    painter.save();
    // The card is turned 4 degrees anticlockwise about its top left corner; save and restore keep
    // this transform, pen and brush from reaching the character and title drawn after it.
    painter.translate(36, 92);
    painter.rotate(-4);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 50));
    painter.drawRoundedRect(QRectF(-4, -2, side + 12, side + 12), 6, 6);
    painter.setBrush(QColor(255, 253, 245));
    painter.drawRoundedRect(QRectF(-6, -6, side + 12, side + 12), 6, 6);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(8);
    font.setBold(true);
    for (int y = 0; y < kFieldSide; ++y) {
        for (int x = 0; x < kFieldSide; ++x) {
            drawMiniCell(painter, field.cells[y][x], QRectF(x * cell, y * cell, cell, cell), font);
        }
    }
    painter.setPen(QPen(QColor(150, 150, 170), 0.6));
    // Nine lines each way, for i from 0 to 8, frame the eight rows and columns.
    for (int i = 0; i <= kFieldSide; ++i) {
        painter.drawLine(QPointF(i * cell, 0), QPointF(i * cell, side));
        painter.drawLine(QPointF(0, i * cell), QPointF(side, i * cell));
    }
    painter.restore();
}

// The executor as our pictures show it: a round orange fellow with big eyes and a smile.
void drawCharacter(QPainter& painter, const QPointF& centre) {
    painter.save();
    painter.translate(centre);
    painter.setPen(QPen(QColor(120, 60, 20), 2));
    painter.setBrush(QColor(230, 120, 40));
    // Coordinates are relative to the centre. The feet come first, so the body drawn next covers
    // their tops, and the eye whites, pupils and mouth follow on top.
    painter.drawEllipse(QRectF(-14, 26, 12, 8));
    painter.drawEllipse(QRectF(2, 26, 12, 8));
    QRadialGradient body(QPointF(-8, -10), 40);
    body.setColorAt(0, QColor(255, 200, 120));
    body.setColorAt(1, QColor(240, 130, 40));
    painter.setBrush(body);
    painter.drawEllipse(QRectF(-28, -28, 56, 58));
    painter.setBrush(Qt::white);
    painter.setPen(QPen(QColor(90, 50, 20), 1.5));
    painter.drawEllipse(QRectF(-17, -14, 14, 16));
    painter.drawEllipse(QRectF(3, -14, 14, 16));
    painter.setBrush(QColor(40, 30, 30));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QRectF(-11, -9, 7, 8));
    painter.drawEllipse(QRectF(9, -9, 7, 8));
    painter.setPen(QPen(QColor(120, 40, 20), 2.5, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    // Qt arc angles are in sixteenths of a degree, counted anticlockwise from three o'clock; 200
    // to 340 degrees is the ellipse's lower part, a smile.
    painter.drawArc(QRectF(-12, 0, 24, 16), 200 * 16, 140 * 16);
    painter.restore();
}

void drawTitle(QPainter& painter, const Theme& theme, const QString& title) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(26);
    font.setBold(true);
    painter.setFont(font);
    // The ribbon spans x 14 to 242 and y 12 to 56; its white at alpha 200 lets the sky show
    // faintly behind the title, which is centred in a dark shade of the theme hue.
    const QRectF ribbon(14, 12, kPictureWidth - 28, 44);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 200));
    painter.drawRoundedRect(ribbon, 14, 14);
    painter.setPen(QColor::fromHsl(theme.hue, 160, 70));
    painter.drawText(ribbon, Qt::AlignCenter, title);
}

// The layers go back to front, each painted over the last: sky, hills, field card, the executor at
// (190, 170), and the title. The sky must come first, because it covers the uninitialised image.
QImage drawIllustration(const TaskField& field, const Theme& theme) {
    QImage image(kPictureWidth, kPictureHeight, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    drawSky(painter, theme);
    drawHills(painter, theme);
    drawBoardCard(painter, field);
    drawCharacter(painter, QPointF(190, 170));
    drawTitle(painter, theme, field.name);
    return image;
}

} // namespace

namespace kuzbrik {

// Only the name decides the background, so the field's contents never change it.
QImage drawTaskBackground(const QString& taskName) {
    return drawBackground(themeFor(taskName));
}

// The name sets both the tint and the title text; the grid affects only the small card.
QImage drawTaskIllustration(const QString& taskName, const Grid& cells) {
    return drawIllustration(taskFieldOf(taskName, cells), themeFor(taskName));
}

} // namespace kuzbrik
