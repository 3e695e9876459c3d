#include "field/canvas.h"

#include <QFontInfo>
#include <gtest/gtest.h>

namespace kuzbrik {
namespace {

constexpr QRgb kPaper = qRgb(255, 255, 255);
constexpr QRgb kInk = qRgb(0, 0, 128);
constexpr QRgb kFill = qRgb(0, 128, 0);

QImage paper(int size = 40) {
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(kPaper);
    return image;
}

// Every pixel of the row (or column) from `from` to `to` inclusive.
std::vector<QRgb> rowOf(const QImage& image, int y, int from, int to) {
    std::vector<QRgb> pixels;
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
    EXPECT_EQ(rowOf(image, 12, 9, 20), (std::vector<QRgb>{kPaper, kInk, kFill, kFill, kFill, kFill, kFill,
                                                          kFill, kFill, kFill, kInk, kPaper}));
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
    canvas.drawSprite(3, 3, sprite);
    canvas.drawSprite(8, 8, sprite); // partly outside
    EXPECT_EQ(image.pixel(4, 4), qRgb(200, 0, 0));
    EXPECT_EQ(image.pixel(5, 5), qRgb(254, 255, 255));
    EXPECT_EQ(image.pixel(3, 3), kFill);
    EXPECT_EQ(image.pixel(6, 6), kFill);
    EXPECT_EQ(image.pixel(9, 9), qRgb(200, 0, 0));
}

TEST(Canvas, PenStateCarriesOverBetweenCalls) {
    QImage image = paper(10);
    Canvas canvas(image);
    canvas.setPenColour(kInk);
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
    canvas.textOut(5, 7, text);
    EXPECT_EQ(image.pixel(5, 7), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(5 + width - 1, 7 + height - 1), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(5 + width, 7), kPaper);
    EXPECT_EQ(image.pixel(5, 7 + height), kPaper);
    int light = 0;
    for (int y = 7; y < 7 + height; ++y) {
        for (int x = 5; x < 5 + width; ++x) {
            light += qGray(image.pixel(x, y)) > 200;
        }
    }
    EXPECT_GT(light, 10) << "the letters are drawn in the font colour";
}

TEST(Canvas, FontFacesOfTheDataMapToLiberationFonts) {
    EXPECT_EQ(QFontInfo(QFont(QStringLiteral("Times new roman CYR"))).family(),
              QStringLiteral("Liberation Serif"));
    EXPECT_EQ(QFontInfo(QFont(QStringLiteral("Arial"))).family(), QStringLiteral("Liberation Sans"));
}

} // namespace
} // namespace kuzbrik
