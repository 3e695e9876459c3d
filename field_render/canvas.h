// A small drawing surface over a QImage with the classic bitmap-canvas rules the board drawing relies
// on: whole-pixel rectangles and lines, a pen that keeps its colour and width between calls, a brush,
// sprites with white as the transparent colour, and text on a box of the brush colour.
//
// Coordinates are those of the board's 280-pixel picture. A canvas with a scale other than 1 draws
// the same picture larger: logical pixel x covers the picture's pixels round(x * scale) up to
// round((x + 1) * scale) - 1, so rectangles, level and upright lines and pen widths grow with it,
// while text is set in a font that much larger and stays sharp.
//
// Everything is drawn in the picture's own pixels whatever device pixel ratio the picture carries
// (a window on a scaled screen gives its pictures one); the ratio is back on the picture when the
// canvas is gone.
#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QRectF>
#include <QRgb>
#include <QString>
#include <memory>

class QPainter;

namespace kuzbrik {

// Maps the font faces the data files and drawings name to fonts that exist here with the same
// metrics: "Times new roman CYR" and "Times New Roman" to Liberation Serif, "Arial" to Liberation
// Sans. Call once at start-up, after the application object exists.
void registerFontSubstitutions();

class Canvas {
public:
    // Draws on `target`, which is converted to 32-bit RGB when it has another format, `scale` times
    // larger than the logical coordinates; a scale that is not a positive number counts as 1.
    explicit Canvas(QImage& target, double scale = 1.0);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    void setPenColour(QRgb colour) { penColour_ = colour; }
    void setPenWidth(int width) { penWidth_ = width < 1 ? 1 : width; }
    void setBrushColour(QRgb colour) { brushColour_ = colour; }
    void setFont(const QFont& font, QRgb colour);

    QRgb penColour() const { return penColour_; }
    double scale() const { return scale_; }

    // Copies `picture` with its top left corner at (x, y): unchanged at scale 1, otherwise scaled
    // smoothly.
    void draw(int x, int y, const QImage& picture);
    // Fills x1..x2-1, y1..y2-1 with the brush and outlines it with the pen, inside that area.
    void rectangle(int x1, int y1, int x2, int y2);
    // A line from (x1, y1) towards (x2, y2) that leaves out its end point.
    void line(int x1, int y1, int x2, int y2);
    // Draws `sprite` with its top left corner at (x, y); its white pixels leave the canvas as it was.
    // Scaled as scaledSprite() does.
    void drawSprite(int x, int y, const QImage& sprite);
    // Draws `text` on its box centred in the square of `size` logical pixels with its top left corner
    // at (left, top); the halves of the room left over are truncated toward zero.
    void textCentred(int left, int top, int size, const QString& text);
    // The size of the text's box in the picture's pixels.
    int textWidth(const QString& text) const;
    int textHeight(const QString& text) const;

    // The picture's pixel where logical coordinate `logical` begins.
    int toPicture(int logical) const;
    // The part of the picture that the logical area x1..x2-1, y1..y2-1 covers.
    QRectF pictureArea(int x1, int y1, int x2, int y2) const;
    // A painter on the picture for drawings of its own (in the picture's pixels); it keeps the
    // canvas's font and font colour, so restore whatever else is changed on it.
    QPainter& painter();

private:
    // The picture's rows, fetched once for each drawing call: QImage::scanLine() checks on every
    // call whether the picture is shared, which costs more than filling a short row.
    struct Rows {
        QRgb* bits;
        qsizetype stride;
        int width;
        int height;
        QRgb* row(int y) const { return bits + y * stride; }
    };
    Rows rows();
    void fill(const Rows& rows, int x1, int y1, int x2, int y2, QRgb colour) const;
    static void fillPicture(const Rows& rows, int x1, int y1, int x2, int y2, QRgb colour);
    void plotPen(const Rows& rows, int x, int y) const;
    void scaledLine(int x1, int y1, int x2, int y2);
    void drawKeyed(int x, int y, const QImage& sprite);
    void copyPicture(int x, int y, const QImage& source);
    void textAt(int x, int y, const QString& text);
    const QImage& scaledSprite(const QImage& sprite);

    // The target's device pixel ratio, put back when the canvas is done; until then it is 1, so the
    // painter and the font metrics work in the picture's pixels like the rest of the canvas.
    double targetRatio_ = 1.0;
    QImage& target_;
    double scale_ = 1.0;
    // The scale when it is a whole number (then a coordinate scales by one multiplication), else 0.
    int wholeScale_ = 1;
    QRgb penColour_ = qRgb(0, 0, 0);
    int penWidth_ = 1;
    QRgb brushColour_ = qRgb(255, 255, 255);
    QFont font_;
    QRgb fontColour_ = qRgb(0, 0, 0);
    QFontMetrics metrics_;
    // Opened at the first text and kept, since opening a painter costs more than drawing a letter.
    std::unique_ptr<QPainter> painter_;
};

} // namespace kuzbrik
