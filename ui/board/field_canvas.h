// The task editor's field: the board picture, and the cell under a click or a drag.
#pragma once

#include <QImage>
#include <QWidget>

#include <functional>

namespace kuzbrik {

class FieldCanvas : public QWidget {
    Q_OBJECT
public:
    explicit FieldCanvas(QWidget* parent = nullptr);

    void setImage(const QImage& image);
    const QImage& image() const { return image_; }

    // Board coordinates (1..8, y from the top) of a point, or (0, 0) outside the field.
    QPoint cellAt(const QPoint& point) const;

    std::function<void()> pressed;                       // a new stroke begins
    std::function<void(int x, int y, bool empty)> paint; // left paints, right empties

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void paintAt(const QPoint& point, Qt::MouseButtons buttons);

    QImage image_;
};

} // namespace kuzbrik
