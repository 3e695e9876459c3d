// Draws the splash picture ui/splash.png: the environment's name, four bundled task boards drawn
// exactly as the window draws them, with their coordinate labels, and the version number.
// Usage: draw_splash DATA_DIR OUTPUT.png
#include "field/field_ops.h"
#include "field_render/canvas.h"
#include "field_render/showpole.h"
#include "field_render/sprites.h"
#include "field_render/task_loader.h"

#include <QFont>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>

#include <cstdio>

namespace {

// The canvas holds four 200-pixel boards in two rows at x 120 and 400. The right board's frame
// ends at 400 + 208 = 608, which leaves room for the number in the bottom right corner.
constexpr int kWidth = 713;
constexpr int kHeight = 585;
// drawBoard splits this into eight label cells, so 200 / 8 = 25 pixels for each row and column
// label.
constexpr int kBoard = 200; // each board drawn at this size
const QColor kNavy(0, 0, 128);

QFont arial(int pixels, bool bold) {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// One board with its rows 8..1 on the left and columns a..h below, like the main window shows it.
void drawBoard(QPainter& painter, const QImage& board, QPoint at) {
    // The grey frame reaches 20 pixels left for the row numbers, 4 above, 8 right and 22 below for
    // the letters. For the board at (120, 110) that is the rectangle (100, 106, 228, 226).
    painter.fillRect(QRect(at.x() - 20, at.y() - 4, kBoard + 28, kBoard + 26), QColor(192, 192, 192));
    // drawImage scales the board picture into the 200 x 200 square, whatever size showpole made
    // it.
    painter.drawImage(QRect(at, QSize(kBoard, kBoard)), board);
    painter.setPen(kNavy);
    painter.setFont(arial(12, true));
    const int cell = kBoard / 8;
    for (int i = 0; i < 8; ++i) {
        // i = 0 is the top row and is labelled 8, so the numbers fall from 8 to 1 going down.
        painter.drawText(QRect(at.x() - 20, at.y() + i * cell, 20, cell), Qt::AlignCenter,
                         QString::number(8 - i));
        painter.drawText(QRect(at.x() + i * cell, at.y() + kBoard, cell, 20), Qt::AlignCenter,
                         QString(QChar(u'a' + i)));
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "Использование: draw_splash ПАПКА_ДАННЫХ ФАЙЛ.png\n");
        return 2;
    }
    // This is set before QGuiApplication is built, so the tool runs with no display, and it
    // overrides any platform already chosen in the environment.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    kuzbrik::registerFontSubstitutions();
    const std::string dataDir = argv[1];
    const kuzbrik::Result<kuzbrik::Sprites> sprites = kuzbrik::loadSprites(dataDir);
    const kuzbrik::Result<QImage> grid = kuzbrik::loadGridPicture(dataDir);
    // If both loads fail, only the sprites error is printed.
    if (!sprites.ok() || !grid.ok()) {
        std::fprintf(stderr, "%s\n", (sprites.ok() ? grid.error() : sprites.error()).c_str());
        return 1;
    }

    QImage splash(kWidth, kHeight, QImage::Format_RGB32);
    QPainter painter(&splash);
    QLinearGradient sky(0, 0, 0, kHeight);
    sky.setColorAt(0, QColor(214, 234, 248));
    sky.setColorAt(1, QColor(250, 244, 222));
    painter.fillRect(splash.rect(), sky);
    painter.setPen(kNavy);
    painter.setFont(arial(54, true));
    painter.drawText(QRect(0, 8, kWidth, 70), Qt::AlignCenter, QStringLiteral("Кузябрик"));
    painter.setFont(arial(18, false));
    painter.drawText(QRect(0, 72, kWidth, 26), Qt::AlignCenter,
                     QStringLiteral("исполнитель для уроков алгоритмизации"));

    const char* tasks[] = {"Поезд", "Слово", "Тайник", "Цвета"};
    const QPoint places[] = {{120, 110}, {400, 110}, {120, 345}, {400, 345}};
    // The count 4 must match both arrays, tasks and places.
    for (int i = 0; i < 4; ++i) {
        // Each task gets a fresh board and assets, starting from the shared grid picture as its
        // background.
        kuzbrik::Board board;
        kuzbrik::TaskAssets assets;
        assets.background = grid.value();
        const kuzbrik::Result<kuzbrik::LoadedTask> load = kuzbrik::loadTask(dataDir, tasks[i], board, assets);
        // A single task that fails to load stops the tool before anything is saved.
        if (!load.ok()) {
            std::fprintf(stderr, "%s\n", load.error().c_str());
            return 1;
        }
        QImage fieldPic;
        // fieldPic is filled by showpole from the loaded board, background and sprites, then
        // framed and labelled by drawBoard.
        kuzbrik::showpole(fieldPic, board, 'u', assets.background, sprites.value());
        drawBoard(painter, fieldPic, places[i]);
    }
    painter.setFont(arial(40, true));
    painter.setPen(QColor(200, 60, 40));
    // The number sits in a 100 x 50 box, 10 pixels in from the right and bottom edges.
    painter.drawText(QRect(kWidth - 110, kHeight - 60, 100, 50), Qt::AlignCenter, QStringLiteral("4.0"));
    painter.end();
    // The exit code is 2 for wrong arguments, 1 for a failed load or write, and 0 otherwise.
    if (!splash.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::fprintf(stderr, "Не удалось записать %s\n", argv[2]);
        return 1;
    }
    return 0;
}
