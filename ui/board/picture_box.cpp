/*
 * Holds an image and draws it stretched over the whole box without smoothing. A null image leaves
 * the box unpainted.
 */
#include "ui/board/picture_box.h"

#include <QPainter>

namespace kuzbrik {

void PictureBox::setImage(const QImage& image) {
    image_ = image;
    update();
}

void PictureBox::paintEvent(QPaintEvent*) {
    if (image_.isNull()) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(rect(), image_);
}

} // namespace kuzbrik
