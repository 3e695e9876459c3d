// A picture stretched to the box, drawn the same whether its window is enabled or not: a dialog that
// disables the main window must not turn the board gray.
#pragma once

#include <QImage>
#include <QWidget>

namespace kuzbrik {

class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr) : QWidget(parent) {}

    void setImage(const QImage& image);
    const QImage& image() const { return image_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage image_;
};

} // namespace kuzbrik
