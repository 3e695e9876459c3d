/*
 * Tests Canvas, a drawing surface over a QImage, by painting on white paper and reading exact
 * pixels back. A Canvas is built over an image and an optional scale. Pen colour and width, brush
 * colour and font are set first and carry over to later rectangle, line, sprite, text and picture
 * calls. At scale 1 the tests pin the exact pixels each call covers. At whole scales every device
 * pixel must equal the scale-1 pixel at x/scale, y/scale. At other scales they check where edges
 * round to, that thin lines keep a pixel, and that text and pictures grow with the scale.
 */
#include "field_render/canvas.h"

#include <QFontInfo>
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

namespace kuzbrik::testing {
namespace {

// Paper, pen and brush colours all differ, so an expected pixel tells which of the three painted
// it.
constexpr QRgb kPaper = qRgb(255, 255, 255);
constexpr QRgb kInk = qRgb(0, 0, 128);
constexpr QRgb kFill = qRgb(0, 128, 0);

// Format_RGB32 makes pixel() return opaque values that compare with == against qRgb constants.
QImage paper(int size = 40) {
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(kPaper);
    return image;
}

// Every pixel of the row (or column) from `from` to `to` inclusive.
std::vector<QRgb> rowOf(const QImage& image, int y, int from, int to) {
    std::vector<QRgb> pixels;
    // Bounds are inclusive: rowOf(image, 12, 9, 20) gives twelve pixels, one outside each edge of
    // a rectangle spanning columns 10..19.
    for (int x = from; x <= to; ++x) {
        pixels.push_back(image.pixel(x, y));
    }
    return pixels;
}

TEST(Canvas, RectangleCoversUpToButNotIncludingItsSecondCornerWithTheOutlineInside) {
    QImage image = paper();
    Canvas canvas(image);
    canvas.setPenColour(kInk);
    canvas.setBrushColour(kFill);
    canvas.rectangle(10, 10, 20, 16);
    // For rectangle(10, 10, 20, 16), columns 10 and 19 are outline, 11..18 fill, and 9 and 20
    // paper. So x2 and y2 are exclusive and the outline sits on the first and last covered pixel.
    EXPECT_EQ(rowOf(image, 12, 9, 20), (std::vector<QRgb>{kPaper, kInk, kFill, kFill, kFill, kFill, kFill,
                                                          kFill, kFill, kFill, kInk, kPaper}));
    // Rows 10 and 15 are the outline; row 16 is past the exclusive corner and row 9 is before the
    // start.
    EXPECT_EQ(image.pixel(12, 10), kInk);
    EXPECT_EQ(image.pixel(12, 15), kInk);
    EXPECT_EQ(image.pixel(12, 16), kPaper);
    EXPECT_EQ(image.pixel(12, 9), kPaper);
}

TEST(Canvas, WidePenOutlineStaysInsideTheRectangle) {
    QImage image = paper();
    Canvas canvas(image);
    canvas.setPenColour(kInk);
    canvas.setPenWidth(2);
    canvas.setBrushColour(kFill);
    canvas.rectangle(10, 10, 20, 20);
    // With pen width 2 the outline takes columns 10-11 and 18-19, growing inward, so the covered
    // area stays 10..19.
    EXPECT_EQ(rowOf(image, 15, 9, 20), (std::vector<QRgb>{kPaper, kInk, kInk, kFill, kFill, kFill, kFill,
                                                          kFill, kFill, kInk, kInk, kPaper}));
    EXPECT_EQ(image.pixel(15, 11), kInk);
    EXPECT_EQ(image.pixel(15, 12), kFill);
    EXPECT_EQ(image.pixel(15, 20), kPaper);
}

TEST(Canvas, LineLeavesOutItsEndPoint) {
    struct Case {
        const char* name;
        int x1, y1, x2, y2;
        std::vector<QPoint> drawn;
        QPoint left;
    };
    // Each case lists pixels that must be inked and the end point that must stay paper; the
    // leftwards and rising cases show the last point is left out whichever way the line runs.
    const std::vector<Case> cases = {
        {"horizontal", 2, 5, 6, 5, {{2, 5}, {5, 5}}, {6, 5}},
        {"vertical", 5, 2, 5, 6, {{5, 2}, {5, 5}}, {5, 6}},
        {"falling diagonal", 2, 2, 6, 6, {{2, 2}, {3, 3}, {5, 5}}, {6, 6}},
        {"rising diagonal", 2, 6, 6, 2, {{2, 6}, {4, 4}, {5, 3}}, {6, 2}},
        {"leftwards", 6, 5, 2, 5, {{6, 5}, {3, 5}}, {2, 5}},
    };
    for (const Case& c : cases) {
        QImage image = paper(10);
        Canvas canvas(image);
        canvas.setPenColour(kInk);
        canvas.line(c.x1, c.y1, c.x2, c.y2);
        for (const QPoint& p : c.drawn) {
            EXPECT_EQ(image.pixel(p), kInk) << c.name << " at " << p.x() << "," << p.y();
        }
        EXPECT_EQ(image.pixel(c.left), kPaper) << c.name << " end point";
    }
}

TEST(Canvas, DrawingPastTheEdgesIsClipped) {
    QImage image = paper(10);
    Canvas canvas(image);
    canvas.setPenColour(kInk);
    canvas.setBrushColour(kFill);
    // The first rectangle covers -5..2, so its outline shows at 2,2 and its fill at 0,0. The
    // second covers 8..29, so only fill reaches 9,9. The line is cut to the image but still inks
    // 9,5.
    canvas.rectangle(-5, -5, 3, 3);
    canvas.rectangle(8, 8, 30, 30);
    canvas.line(-10, 5, 20, 5);
    EXPECT_EQ(image.pixel(0, 0), kFill);
    EXPECT_EQ(image.pixel(2, 2), kInk);
    EXPECT_EQ(image.pixel(9, 9), kFill);
    EXPECT_EQ(image.pixel(9, 5), kInk);
    EXPECT_EQ(image.pixel(5, 6), kPaper);
}

TEST(Canvas, SpriteWhitePixelsAreTransparent) {
    QImage sprite(4, 4, QImage::Format_RGB32);
    sprite.fill(Qt::white);
    sprite.setPixel(1, 1, qRgb(200, 0, 0));
    sprite.setPixel(2, 2, qRgb(254, 255, 255)); // nearly white is a colour like any other
    QImage image = paper(10);
    image.fill(kFill);
    Canvas canvas(image);
    // The sprite's pixel 1,1 lands at 4,4 and 2,2 at 5,5; its pure white pixels, such as 0,0 at
    // 3,3, leave the fill showing.
    canvas.drawSprite(3, 3, sprite);
    canvas.drawSprite(8, 8, sprite); // partly outside
    EXPECT_EQ(image.pixel(4, 4), qRgb(200, 0, 0));
    EXPECT_EQ(image.pixel(5, 5), qRgb(254, 255, 255));
    EXPECT_EQ(image.pixel(3, 3), kFill);
    EXPECT_EQ(image.pixel(6, 6), kFill);
    // Of the sprite at 8,8 only its top left two by two fits, which puts its red pixel at 9,9.
    EXPECT_EQ(image.pixel(9, 9), qRgb(200, 0, 0));
}

TEST(Canvas, PenStateCarriesOverBetweenCalls) {
    QImage image = paper(10);
    Canvas canvas(image);
    canvas.setPenColour(kInk);
    // Width 3 followed by 1: the later setting wins, so the line at y = 1 is one pixel thick,
    // while the colour set before is kept.
    canvas.setPenWidth(3);
    canvas.setPenWidth(1);
    canvas.line(0, 1, 9, 1);
    EXPECT_EQ(canvas.penColour(), kInk);
    EXPECT_EQ(image.pixel(4, 0), kPaper);
    EXPECT_EQ(image.pixel(4, 1), kInk);
    EXPECT_EQ(image.pixel(4, 2), kPaper);
}

TEST(Canvas, TextStandsOnABoxOfTheBrushColour) {
    QImage image = paper(60);
    Canvas canvas(image);
    QFont font(QStringLiteral("Times new roman CYR"));
    font.setPixelSize(16);
    canvas.setFont(font, qRgb(255, 255, 255));
    canvas.setBrushColour(qRgb(0, 0, 0));
    const QString text = QStringLiteral("W?");
    const int width = canvas.textWidth(text);
    const int height = canvas.textHeight(text);
    ASSERT_GT(width, 8);
    ASSERT_GE(height, 16);
    // The box centred in a square from (1, 3): its corner is where the halves of the room put it.
    const int size = std::max(width, height) + 8;
    canvas.textCentred(1, 3, size, text);
    // Worked: with width 20 and height 18, size is 28, so the box starts at 1 + 4 = 5 across and 3
    // + 5 = 8 down.
    const int left = 1 + (size - width) / 2;
    const int top = 3 + (size - height) / 2;
    // Brush black at both inside corners and paper one past the right and bottom edges: the box is
    // exactly textWidth by textHeight.
    EXPECT_EQ(image.pixel(left, top), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(left + width - 1, top + height - 1), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(left + width, top), kPaper);
    EXPECT_EQ(image.pixel(left, top + height), kPaper);
    int light = 0;
    for (int y = top; y < top + height; ++y) {
        for (int x = left; x < left + width; ++x) {
            // Counts near-white pixels in the box, that is the white letters on the black brush.
            light += qGray(image.pixel(x, y)) > 200;
        }
    }
    EXPECT_GT(light, 10) << "the letters are drawn in the font colour";
}

// Widths are kept between canvases: a canvas with another font, or the same text set larger, must
// not be given the width measured for the first one.
TEST(Canvas, TextWidthFollowsTheFontWhenWidthsAreKept) {
    QFont font(QStringLiteral("Times new roman CYR"));
    font.setPixelSize(16);
    QFont wide = font;
    wide.setPixelSize(40);
    const QString text = QStringLiteral("WWW");
    QImage image = paper(60);
    // Each call builds a fresh Canvas on the same image, so a width remembered from an earlier
    // canvas would show if it ignored the font or the scale.
    const auto widthIn = [&](const QFont& f, double scale) {
        Canvas canvas(image, scale);
        canvas.setFont(f, kInk);
        return canvas.textWidth(text);
    };
    const int small = widthIn(font, 1.0);
    EXPECT_EQ(widthIn(font, 1.0), small);
    // At scale 1 the width matches Qt's own measure of the text on that image.
    EXPECT_EQ(widthIn(font, 1.0), QFontMetrics(font, &image).horizontalAdvance(text));
    // The 40-pixel font is two and a half times the 16-pixel one, so more than double is asked.
    EXPECT_GT(widthIn(wide, 1.0), small * 2);
    EXPECT_GT(widthIn(font, 2.0), small + small / 2);
    // Asked again after the larger widths, the first width must be unchanged.
    EXPECT_EQ(widthIn(font, 1.0), small);
}

// A copy of the picture taken before drawing keeps its pixels: every kind of drawing writes only
// the canvas's own picture.
TEST(Canvas, DrawingLeavesACopyOfThePictureAsItWas) {
    QImage image = paper();
    // The copy shares the image's pixel data until one of them is written, so any drawing that
    // wrote the shared data would show in the copy.
    const QImage copy = image;
    {
        Canvas canvas(image);
        canvas.setPenColour(kInk);
        canvas.setBrushColour(kFill);
        canvas.rectangle(2, 2, 20, 20);
        canvas.line(0, 0, 30, 17);
        canvas.line(0, 30, 39, 30);
        // A picture in a format other than the paper's is drawn too.
        canvas.draw(25, 25, paper(5).convertToFormat(QImage::Format_RGB888));
    }
    EXPECT_EQ(copy, paper());
    EXPECT_EQ(image.pixel(10, 10), kFill);
    EXPECT_EQ(image.pixel(0, 0), kInk);
    EXPECT_EQ(image.pixel(20, 30), kInk);
}

// The same drawing on a canvas of scale 1 and one of a whole scale.
void drawShapes(Canvas& canvas) {
    canvas.setPenColour(kInk);
    canvas.setBrushColour(kFill);
    canvas.rectangle(2, 3, 12, 9);
    canvas.setPenWidth(2);
    canvas.rectangle(14, 2, 24, 12);
    canvas.line(1, 20, 15, 27);
    canvas.setPenWidth(1);
    canvas.line(0, 14, 30, 14);
    canvas.line(28, 0, 28, 30);
    canvas.line(2, 35, 12, 25);
    canvas.line(20, 36, 13, 29);
    canvas.line(39, 39, 30, 20);
    QImage sprite(5, 5, QImage::Format_RGB32);
    sprite.fill(Qt::white);
    sprite.setPixel(1, 2, qRgb(200, 0, 0));
    sprite.setPixel(3, 0, qRgb(0, 0, 0));
    canvas.drawSprite(31, 4, sprite);
    canvas.drawSprite(37, 37, sprite); // partly outside
}

TEST(Canvas, AtAWholeScaleEveryPixelBecomesABlock) {
    QImage plain = paper();
    Canvas one(plain);
    drawShapes(one);
    for (int scale : {2, 3}) {
        QImage large = paper(40 * scale);
        Canvas canvas(large, scale);
        drawShapes(canvas);
        int wrong = 0;
        for (int y = 0; y < large.height(); ++y) {
            for (int x = 0; x < large.width(); ++x) {
                // At scale 3, device pixels 0..2 of each row must all copy logical pixel 0: no
                // smoothing and no offset.
                wrong += large.pixel(x, y) != plain.pixel(x / scale, y / scale);
            }
        }
        EXPECT_EQ(wrong, 0) << "scale " << scale;
    }
}

TEST(Canvas, AtOtherScalesAreasMapToTheNearestPixelsAndThinLinesStay) {
    struct Case {
        double scale;
        int from, to; // where the logical pixels 10..13 land
    };
    // 10 and 14 map to 15 and 21 at 1.5, to 5 and 7 at 0.5, and to 22.5 and 31.5 at 2.25, which
    // land on 23 and 32.
    for (const Case& c : std::vector<Case>{{1.5, 15, 21}, {0.5, 5, 7}, {2.25, 23, 32}}) {
        QImage image = paper(int(40 * c.scale));
        Canvas canvas(image, c.scale);
        canvas.setPenColour(kInk);
        canvas.setBrushColour(kFill);
        canvas.rectangle(10, 10, 14, 14);
        // The outline is on the first and last mapped pixel and paper lies one beyond each, so
        // edges go to the nearest device pixel.
        EXPECT_EQ(image.pixel(c.from, c.from), kInk) << c.scale;
        EXPECT_EQ(image.pixel(c.to - 1, c.to - 1), kInk) << c.scale;
        EXPECT_EQ(image.pixel(c.to, c.to - 1), kPaper) << c.scale;
        EXPECT_EQ(image.pixel(c.from - 1, c.from), kPaper) << c.scale;
    }
    // At half size a one-pixel line at an odd place would round to nothing.
    QImage image = paper(20);
    Canvas canvas(image, 0.5);
    canvas.setPenColour(kInk);
    // Lines at x = 1, 5, ..., 37 fall at 0.5, 2.5, ..., 18.5, two device columns apart, so each
    // must ink a column of its own.
    for (int x = 1; x < 40; x += 4) {
        canvas.line(x, 0, x, 40);
    }
    int inked = 0;
    for (int x = 0; x < 20; ++x) {
        inked += image.pixel(x, 10) == kInk;
    }
    EXPECT_EQ(inked, 10) << "each of the ten lines keeps a column of its own";
}

TEST(Canvas, AtOtherScalesSlantedLinesAreUnbrokenAndKeepToTheirPath) {
    for (double scale : {1.5, 2.5, 0.75}) {
        const int side = int(std::lround(40 * scale));
        QImage image = paper(side);
        Canvas canvas(image, scale);
        canvas.setPenColour(kInk);
        canvas.line(4, 4, 34, 34);
        canvas.line(4, 34, 19, 4);
        const int first = int(std::lround(4 * scale));
        const int last = int(std::lround(33 * scale));
        for (int y = first; y <= last; ++y) {
            bool onDiagonal = false;
            for (int x = 0; x < side; ++x) {
                // A row passes if it has ink within int(scale) + 1 columns of the main diagonal,
                // which allows for the line's thickness when scaled.
                if (image.pixel(x, y) == kInk && std::abs(x - y) <= int(scale) + 1) {
                    onDiagonal = true;
                }
            }
            EXPECT_TRUE(onDiagonal) << "scale " << scale << " row " << y;
        }
        EXPECT_EQ(image.pixel(side - 1, side - 1), kPaper) << scale;
        // At 1.5, first is 6 and last is 50, so the point 6,25 lies left of both lines and must
        // stay paper.
        EXPECT_EQ(image.pixel(first, last / 2), kPaper) << "nothing off the lines, scale " << scale;
    }
}

TEST(Canvas, TextIsSetInAFontAsMuchLargerAndCentredInTheScaledSquare) {
    QFont font(QStringLiteral("Times new roman CYR"));
    font.setPixelSize(16);
    const QString text = QStringLiteral("Ж");
    QImage small = paper(60);
    Canvas one(small);
    one.setFont(font, qRgb(255, 255, 255));
    QImage image = paper(120);
    Canvas canvas(image, 2.0);
    canvas.setFont(font, qRgb(255, 255, 255));
    canvas.setBrushColour(qRgb(0, 0, 0));
    // Measures at scale 2 are in device pixels and must be within two of twice the scale-1
    // measures.
    EXPECT_NEAR(canvas.textHeight(text), 2 * one.textHeight(text), 2);
    EXPECT_NEAR(canvas.textWidth(text), 2 * one.textWidth(text), 2);

    // The square at logical 10, 10 with side 35 becomes device 20, 20 with side 70, and the box is
    // centred in it.
    canvas.textCentred(10, 10, 35, text);
    const int left = 20 + (70 - canvas.textWidth(text)) / 2;
    const int top = 20 + (70 - canvas.textHeight(text)) / 2;
    EXPECT_EQ(image.pixel(left, top), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(left - 1, top), kPaper);
    EXPECT_EQ(image.pixel(left, top - 1), kPaper);
    // The box ends exactly at its measured width; one pixel past its right edge is paper.
    EXPECT_EQ(image.pixel(left + canvas.textWidth(text), top), kPaper);
}

// Left half one colour, right half another.
QImage halves(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            image.setPixel(x, y, x < width / 2 ? qRgb(0, 0, 0) : qRgb(200, 100, 40));
        }
    }
    return image;
}

TEST(Canvas, PicturesAreScaledSmoothly) {
    QImage image = paper(80);
    Canvas canvas(image, 2.0);
    // The 40 by 40 picture fills 80 by 80; its black half ends near column 40, where a smoothed
    // pixel falls between the two colours.
    canvas.draw(0, 0, halves(40, 40));
    EXPECT_EQ(image.pixel(5, 40), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(75, 40), qRgb(200, 100, 40));
    const QRgb between = image.pixel(40, 40);
    EXPECT_GT(qRed(between), 0) << "smoothed, not repeated pixels";
    EXPECT_LT(qRed(between), 200) << "smoothed, not repeated pixels";

    // Of a picture larger than the canvas only its top left part shows, scaled like any other.
    canvas.draw(0, 0, halves(1000, 40));
    // The 1000-wide picture is black up to column 500, so the visible part is black even at device
    // column 75.
    EXPECT_EQ(image.pixel(75, 40), qRgb(0, 0, 0));
}

TEST(Canvas, FontFacesOfTheDataMapToLiberationFonts) {
    // The text tests name fonts by these faces; Qt must resolve them to the Liberation families
    // for their measures to hold.
    EXPECT_EQ(QFontInfo(QFont(QStringLiteral("Times new roman CYR"))).family(),
              QStringLiteral("Liberation Serif"));
    EXPECT_EQ(QFontInfo(QFont(QStringLiteral("Arial"))).family(), QStringLiteral("Liberation Sans"));
}

} // namespace
} // namespace kuzbrik::testing
