// Draws the executor's pictures pics/kz1.bmp .. pics/kz5.bmp and the grid picture setka.bmp into a
// data folder: draw_sprites DATA_DIR
//
// The executor is a round purple fellow seen from above; his beak, eyes and pupils point the way he
// faces. The sprites are 35 x 35 with white as the transparent colour, so no pixel inside a figure
// may be pure white.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>
#include <cstdio>
#include <functional>

namespace {

constexpr int kSprite = 35;
constexpr int kField = 280;
constexpr int kCell = 35;

const QColor kBody(150, 95, 215);
const QColor kOutline(55, 25, 90);
const QColor kFeet(95, 55, 150);
const QColor kBeak(255, 150, 30);
const QColor kEyeWhite(250, 250, 250);
const QColor kCheek(240, 140, 190);
const QColor kMarkFill(232, 218, 246);

QPen outlinePen(qreal width = 1.4) {
    return QPen(kOutline, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void drawFeet(QPainter& p) {
    p.setPen(outlinePen(1.0));
    p.setBrush(kFeet);
    p.drawEllipse(QPointF(10.5, 29.5), 4.2, 3.4);
    p.drawEllipse(QPointF(24.5, 29.5), 4.2, 3.4);
}

// The beak points forward, beyond the body, so the facing reads even at a glance.
void drawBeak(QPainter& p) {
    QPainterPath beak;
    beak.moveTo(17.5, 0.8);
    beak.lineTo(23.0, 9.5);
    beak.lineTo(12.0, 9.5);
    beak.closeSubpath();
    p.setPen(outlinePen(1.2));
    p.setBrush(kBeak);
    p.drawPath(beak);
}

void drawBody(QPainter& p) {
    p.setPen(outlinePen(1.5));
    p.setBrush(kBody);
    p.drawEllipse(QPointF(17.5, 19.0), 12.0, 11.5);
}

void drawFace(QPainter& p) {
    p.setPen(outlinePen(1.0));
    p.setBrush(kEyeWhite);
    p.drawEllipse(QPointF(12.8, 14.5), 3.8, 4.0);
    p.drawEllipse(QPointF(22.2, 14.5), 3.8, 4.0);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(12.8, 12.9), 2.0, 2.0);
    p.drawEllipse(QPointF(22.2, 12.9), 2.0, 2.0);
    p.setBrush(kCheek);
    p.drawEllipse(QPointF(9.0, 21.0), 2.0, 1.5);
    p.drawEllipse(QPointF(26.0, 21.0), 2.0, 1.5);
    p.setPen(outlinePen(1.4));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(13.0, 17.0, 9.0, 7.0), 200 * 16, 140 * 16);
}

void drawExecutor(QPainter& p) {
    drawFeet(p);
    drawBody(p);
    drawBeak(p);
    drawFace(p);
}

// The mark of a possible start place: a dashed ring around a question mark.
void drawStartMark(QPainter& p) {
    QPen ring(kBody, 2.4, Qt::CustomDashLine, Qt::FlatCap);
    ring.setDashPattern({2.2, 1.4});
    p.setPen(ring);
    p.setBrush(kMarkFill);
    p.drawEllipse(QPointF(17.5, 17.5), 14.5, 14.5);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(22);
    font.setBold(true);
    p.setFont(font);
    p.setPen(kOutline);
    p.drawText(QRectF(0, 0, kSprite, kSprite), Qt::AlignCenter, QStringLiteral("?"));
}

// Pixels mostly covered by the figure keep its colour at full strength; the rest become the white
// that the board treats as transparent. A hard edge leaves no light fringe on dark cells.
QImage onWhite(const QImage& figure) {
    const QImage straight = figure.convertToFormat(QImage::Format_ARGB32);
    QImage out(figure.size(), QImage::Format_RGB32);
    for (int y = 0; y < out.height(); ++y) {
        for (int x = 0; x < out.width(); ++x) {
            const QRgb pixel = straight.pixel(x, y);
            QRgb colour = qAlpha(pixel) < 128 ? qRgb(255, 255, 255) : (pixel | 0xff000000u);
            if (qAlpha(pixel) >= 128 && colour == qRgb(255, 255, 255)) {
                colour = qRgb(254, 254, 254);
            }
            out.setPixel(x, y, colour);
        }
    }
    return out;
}

QImage drawSprite(const std::function<void(QPainter&)>& paint) {
    QImage figure(kSprite, kSprite, QImage::Format_ARGB32_Premultiplied);
    figure.fill(Qt::transparent);
    QPainter p(&figure);
    p.setRenderHint(QPainter::Antialiasing);
    paint(p);
    p.end();
    return onWhite(figure);
}

// The same figure turned by a quarter `turns` times clockwise, pixel for pixel.
QImage turned(const QImage& sprite, int turns) {
    return sprite.transformed(QTransform().rotate(90 * turns)).convertToFormat(QImage::Format_RGB32);
}

// A calm chequered paper; the board draws its navy grid on top.
QImage drawGridPicture() {
    QImage grid(kField, kField, QImage::Format_RGB32);
    QPainter p(&grid);
    for (int x = 0; x < kField / kCell; ++x) {
        for (int y = 0; y < kField / kCell; ++y) {
            const QColor colour = (x + y) % 2 == 0 ? QColor(250, 247, 236) : QColor(236, 243, 250);
            p.fillRect(x * kCell, y * kCell, kCell, kCell, colour);
        }
    }
    return grid;
}

bool save(const QImage& image, const QString& path) {
    if (!image.save(path, "BMP")) {
        std::fprintf(stderr, "draw_sprites: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: draw_sprites DATA_DIR\n");
        return 2;
    }
    const QDir data(QString::fromLocal8Bit(argv[1]));
    if (!data.mkpath(QStringLiteral("pics"))) {
        std::fprintf(stderr, "draw_sprites: cannot create %s/pics\n", argv[1]);
        return 1;
    }
    // kz1..kz4: facing up, right, down, left.
    const QImage up = drawSprite(drawExecutor);
    bool ok = true;
    for (int i = 0; i < 4; ++i) {
        ok = save(turned(up, i), data.filePath(QStringLiteral("pics/kz%1.bmp").arg(i + 1))) && ok;
    }
    ok = save(drawSprite(drawStartMark), data.filePath(QStringLiteral("pics/kz5.bmp"))) && ok;
    ok = save(drawGridPicture(), data.filePath(QStringLiteral("setka.bmp"))) && ok;
    return ok ? 0 : 1;
}
