// A small drawing surface over a QImage with the classic bitmap-canvas rules the board drawing relies
// on: whole-pixel rectangles and lines, a pen that keeps its colour and width between calls, a brush,
// sprites with white as the transparent colour, and text on a box of the brush colour.
#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QImage>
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
    // Draws on `target`, which is converted to 32-bit RGB when it has another format.
    explicit Canvas(QImage& target);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    void setPenColour(QRgb colour) { penColour_ = colour; }
    void setPenWidth(int width) { penWidth_ = width < 1 ? 1 : width; }
    void setBrushColour(QRgb colour) { brushColour_ = colour; }
    void setFont(const QFont& font, QRgb colour);

    QRgb penColour() const { return penColour_; }
    int penWidth() const { return penWidth_; }

    // Copies `picture` unchanged with its top left corner at (x, y).
    void draw(int x, int y, const QImage& picture);
    // Fills x1..x2-1, y1..y2-1 with the brush and outlines it with the pen, inside that area.
    void rectangle(int x1, int y1, int x2, int y2);
    // A line from (x1, y1) towards (x2, y2) that leaves out its end point.
    void line(int x1, int y1, int x2, int y2);
    // Draws `sprite` with its top left corner at (x, y); its white pixels leave the canvas as it was.
    void drawSprite(int x, int y, const QImage& sprite);
    // Draws `text` with its top left corner at (x, y) on a box of the brush colour.
    void textOut(int x, int y, const QString& text);
    int textWidth(const QString& text) const;
    int textHeight(const QString& text) const;

private:
    void fill(int x1, int y1, int x2, int y2, QRgb colour);
    void plotPen(int x, int y);
    QPainter& textPainter();

    QImage& target_;
    QRgb penColour_ = qRgb(0, 0, 0);
    int penWidth_ = 1;
    QRgb brushColour_ = qRgb(255, 255, 255);
    QFont font_;
    QRgb fontColour_ = qRgb(0, 0, 0);
    QFontMetrics metrics_;
    // Opened at the first text and kept, since opening a painter costs more than drawing a letter.
    std::unique_ptr<QPainter> textPainter_;
};

} // namespace kuzbrik
