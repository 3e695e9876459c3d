// Draws the program's icon at the sizes desktops ask for: draw_icon OUT_DIR writes
// OUT_DIR/kuzbrik-N.png for N = 16, 22, 24, 32, 48, 64, 128, 256.
//
// The purple executor of the board, seen from above and facing up, stands on a tile of the board's
// chequered paper with a red cube beside him. Below 32 pixels the grid and the cube would only be
// noise, so the small icons show the executor alone, larger, on the plain tile.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cstdio>

namespace {

// The executor's colours, as in the sprites.
const QColor kBody(150, 95, 215);
const QColor kOutline(55, 25, 90);
const QColor kFeet(95, 55, 150);
const QColor kBeak(255, 150, 30);
const QColor kEyeWhite(250, 250, 250);
const QColor kCheek(240, 140, 190);
// The tile: the board's paper and its navy grid.
const QColor kPaper(250, 247, 236);
const QColor kPaperDark(236, 243, 250);
const QColor kNavy(30, 40, 110);
const QColor kCubeRed(215, 45, 45);
const QColor kCubeEdge(120, 20, 20);

QPen outline(qreal width) {
    return QPen(kOutline, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// The executor in the 35 x 35 units of a sprite.
void drawExecutor(QPainter& p) {
    p.setPen(outline(1.0));
    p.setBrush(kFeet);
    p.drawEllipse(QPointF(10.5, 29.5), 4.2, 3.4);
    p.drawEllipse(QPointF(24.5, 29.5), 4.2, 3.4);
    p.setPen(outline(1.5));
    p.setBrush(kBody);
    p.drawEllipse(QPointF(17.5, 19.0), 12.0, 11.5);
    QPainterPath beak;
    beak.moveTo(17.5, 0.8);
    beak.lineTo(23.0, 9.5);
    beak.lineTo(12.0, 9.5);
    beak.closeSubpath();
    p.setPen(outline(1.2));
    p.setBrush(kBeak);
    p.drawPath(beak);
    p.setPen(outline(1.0));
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
    p.setPen(outline(1.4));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(13.0, 17.0, 9.0, 7.0), 200 * 16, 140 * 16);
}

// The icon in 256 x 256 units; `detailed` adds the grid and the cube.
void drawIcon(QPainter& p, bool detailed) {
    const QRectF tile(8, 8, 240, 240);
    QPainterPath rounded;
    rounded.addRoundedRect(tile, 44, 44);
    p.setPen(Qt::NoPen);
    p.setBrush(kPaper);
    p.drawPath(rounded);
    if (detailed) {
        // Three by three cells of chequered paper, clipped to the tile, with the grid lines.
        p.save();
        p.setClipPath(rounded);
        const qreal cell = tile.width() / 3;
        for (int x = 0; x < 3; ++x) {
            for (int y = 0; y < 3; ++y) {
                p.setBrush((x + y) % 2 == 0 ? kPaper : kPaperDark);
                p.drawRect(QRectF(tile.left() + x * cell, tile.top() + y * cell, cell, cell));
            }
        }
        p.setPen(QPen(kNavy, 4));
        for (int i = 1; i < 3; ++i) {
            p.drawLine(QPointF(tile.left() + i * cell, tile.top()),
                       QPointF(tile.left() + i * cell, tile.bottom()));
            p.drawLine(QPointF(tile.left(), tile.top() + i * cell),
                       QPointF(tile.right(), tile.top() + i * cell));
        }
        // The red cube in the bottom right cell.
        const QRectF cube(tile.left() + 2 * cell + 14, tile.top() + 2 * cell + 14, cell - 28, cell - 28);
        p.setPen(QPen(kCubeEdge, 5, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        p.setBrush(kCubeRed);
        p.drawRect(cube);
        p.restore();
    }
    p.setPen(QPen(kNavy, detailed ? 10 : 16));
    p.setBrush(Qt::NoBrush);
    p.drawPath(rounded);

    // The executor stands over the middle cell when the grid is shown, and fills the tile otherwise.
    p.save();
    if (detailed) {
        p.translate(56, 54);
        p.scale(144.0 / 35, 144.0 / 35);
    } else {
        p.translate(22, 18);
        p.scale(212.0 / 35, 212.0 / 35);
    }
    drawExecutor(p);
    p.restore();
}

QImage render(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 256.0, size / 256.0);
    drawIcon(p, size >= 32);
    p.end();
    return image;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: draw_icon OUT_DIR\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!out.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "draw_icon: cannot create %s\n", argv[1]);
        return 1;
    }
    bool ok = true;
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString path = out.filePath(QStringLiteral("kuzbrik-%1.png").arg(size));
        if (!render(size).save(path, "PNG")) {
            std::fprintf(stderr, "draw_icon: cannot write %s\n", qPrintable(path));
            ok = false;
        }
    }
    return ok ? 0 : 1;
}
