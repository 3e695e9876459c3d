// Draws the pictures of every task in a data folder: the field background usl/T.bgd (280 x 280)
// and the illustration usl/T.pic (256 x 240), both JPEG. Each task gets its own tint, taken from
// its name, and its illustration shows a small copy of its field, the executor and the title.
#include "text/file_limits.h"
#include "text/lines.h"
#include "text/textfile.h"

#include <QColor>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <array>
#include <cstdint>
#include <iostream>
#include <optional>
#include <string>

namespace {

constexpr int kFieldSide = 8;
constexpr int kBackgroundSide = 280;
constexpr int kCellPixels = kBackgroundSide / kFieldSide;
constexpr int kPictureWidth = 256;
constexpr int kPictureHeight = 240;
constexpr int kJpegQuality = 90;

// One cell as the picture needs it: its code, its letter and, for '9', its colour digits.
struct CellLook {
    QChar kind = u'0';
    QChar letter;
    std::array<int, 4> colours{};
};

struct TaskField {
    QString name;
    std::array<std::array<CellLook, kFieldSide>, kFieldSide> cells{}; // [y][x], both from 0
};

// The tint of a task: every colour of its pictures is derived from one hue.
struct Theme {
    int hue = 0;
    std::uint32_t seed = 0;
};

// A small deterministic generator, so that drawing the same task twice gives the same picture.
struct Dice {
    std::uint32_t state;
    int below(int limit) {
        state = state * 1664525u + 1013904223u;
        return static_cast<int>((state >> 8) % static_cast<std::uint32_t>(limit));
    }
};

std::uint32_t hashOf(const std::string& bytes) {
    std::uint32_t hash = 2166136261u;
    for (unsigned char byte : bytes) {
        hash = (hash ^ byte) * 16777619u;
    }
    return hash;
}

Theme themeFor(const QString& name) {
    const std::uint32_t hash = hashOf(name.toStdString());
    return {static_cast<int>(hash % 360), hash};
}

QColor cubeColour(int digit) {
    switch (digit) {
    case 1:
        return QColor(0, 128, 0);
    case 2:
        return QColor(0, 0, 255);
    case 3:
        return QColor(255, 0, 0);
    case 4:
        return QColor(255, 255, 0);
    default:
        return QColor(128, 128, 128);
    }
}

CellLook cellFromGroup(const QString& group) {
    CellLook cell;
    cell.kind = group.at(0);
    cell.letter = group.at(1);
    for (int i = 0; i < 4; ++i) {
        cell.colours[i] = group.at(2 + i).digitValue();
    }
    return cell;
}

// Reads the eight field lines of a .kzb file; the start lines of the old format are not needed here.
std::optional<TaskField> readTaskField(const QString& path, const QString& name) {
    const kuzbrik::FileResult file = kuzbrik::readTextFile(path.toStdString(), kuzbrik::kMaxFieldFileBytes);
    if (!file.ok) {
        std::cerr << file.error << "\n";
        return std::nullopt;
    }
    const std::vector<std::string> lines = kuzbrik::splitLines(file.text);
    TaskField field;
    field.name = name;
    for (int y = 0; y < kFieldSide; ++y) {
        const QString line =
            y < static_cast<int>(lines.size()) ? QString::fromStdString(lines[y]) : QString();
        if (line.size() < kFieldSide * 6) {
            std::cerr << path.toStdString() << ": строка " << y + 1 << " короче 48 символов\n";
            return std::nullopt;
        }
        for (int x = 0; x < kFieldSide; ++x) {
            field.cells[y][x] = cellFromGroup(line.mid(x * 6, 6));
        }
    }
    return field;
}

// The background stays pale and quiet: a soft gradient, a few faint blots and a barely visible
// chequer of the cells, so that cubes, walls and the grid drawn over it stand out clearly.
QImage drawBackground(const Theme& theme) {
    QImage image(kBackgroundSide, kBackgroundSide, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient gradient(0, 0, kBackgroundSide, kBackgroundSide);
    gradient.setColorAt(0, QColor::fromHsl(theme.hue, 150, 247));
    gradient.setColorAt(1, QColor::fromHsl((theme.hue + 40) % 360, 140, 234));
    painter.fillRect(image.rect(), gradient);
    Dice dice{theme.seed};
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 7; ++i) {
        const int radius = 30 + dice.below(50);
        QColor blot = QColor::fromHsl((theme.hue + 150 + dice.below(60)) % 360, 170, 238);
        blot.setAlpha(90);
        painter.setBrush(blot);
        painter.drawEllipse(QPoint(dice.below(kBackgroundSide), dice.below(kBackgroundSide)), radius, radius);
    }
    QColor chequer = QColor::fromHsl(theme.hue, 60, 200);
    chequer.setAlpha(28);
    for (int y = 0; y < kFieldSide; ++y) {
        for (int x = (y % 2); x < kFieldSide; x += 2) {
            painter.fillRect(x * kCellPixels, y * kCellPixels, kCellPixels, kCellPixels, chequer);
        }
    }
    return image;
}

void drawSky(QPainter& painter, const Theme& theme) {
    QLinearGradient sky(0, 0, 0, kPictureHeight);
    sky.setColorAt(0, QColor::fromHsl((theme.hue + 200) % 360, 150, 200));
    sky.setColorAt(1, QColor::fromHsl((theme.hue + 170) % 360, 120, 240));
    painter.fillRect(0, 0, kPictureWidth, kPictureHeight, sky);
    QRadialGradient sun(QPointF(224, 86), 30);
    sun.setColorAt(0, QColor(255, 244, 170));
    sun.setColorAt(0.7, QColor(255, 214, 90));
    sun.setColorAt(1, QColor(255, 214, 90, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(sun);
    painter.drawEllipse(QPointF(224, 86), 30, 30);
}

void drawHills(QPainter& painter, const Theme& theme) {
    const std::array<int, 2> tops{150, 175};
    for (int i = 0; i < 2; ++i) {
        QPainterPath hill;
        hill.moveTo(0, kPictureHeight);
        hill.lineTo(0, tops[i]);
        hill.cubicTo(70, tops[i] - 40 + 20 * i, 170, tops[i] + 30, kPictureWidth, tops[i] - 20);
        hill.lineTo(kPictureWidth, kPictureHeight);
        hill.closeSubpath();
        painter.setBrush(QColor::fromHsl((theme.hue + 90 + 20 * i) % 360, 110, 150 + 25 * i));
        painter.drawPath(hill);
    }
}

// One cell of the small field copy, drawn into `box`.
void drawMiniCell(QPainter& painter, const CellLook& cell, const QRectF& box, const QFont& font) {
    const QRectF inner = box.adjusted(1, 1, -1, -1);
    const QChar kind = cell.kind;
    if (kind == u'7' || kind == u'8') {
        painter.fillRect(inner, QColor(60, 50, 60));
    } else if (kind >= u'1' && kind <= u'6') {
        painter.setBrush(cubeColour(kind.digitValue()));
        painter.setPen(QPen(QColor(40, 40, 40), 0.8));
        painter.drawRoundedRect(inner, 2, 2);
    } else if (kind == u'9') {
        const QSizeF half = inner.size() / 2;
        const std::array<QPointF, 4> corners{inner.topLeft(), inner.topLeft() + QPointF(half.width(), 0),
                                             inner.topLeft() + QPointF(0, half.height()),
                                             inner.topLeft() + QPointF(half.width(), half.height())};
        for (int q = 0; q < 4; ++q) {
            painter.fillRect(QRectF(corners[q], half), cubeColour(cell.colours[q]));
        }
    } else if (kind == u'A') {
        painter.setBrush(QColor(255, 150, 60));
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(inner.adjusted(1, 1, -1, -1));
    }
    if (kind == u'8' || kind == u'9') {
        painter.setPen(Qt::white);
        painter.setFont(font);
        painter.drawText(box, Qt::AlignCenter, QStringLiteral("?"));
    } else if (kind == u'5') {
        painter.setPen(Qt::white);
        painter.setFont(font);
        painter.drawText(box, Qt::AlignCenter, QString(cell.letter));
    }
}

// A small copy of the task's field on a white card, tilted a little like a note on a table.
void drawBoardCard(QPainter& painter, const TaskField& field) {
    constexpr double cell = 12;
    constexpr double side = cell * kFieldSide;
    painter.save();
    painter.translate(36, 92);
    painter.rotate(-4);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 50));
    painter.drawRoundedRect(QRectF(-4, -2, side + 12, side + 12), 6, 6);
    painter.setBrush(QColor(255, 253, 245));
    painter.drawRoundedRect(QRectF(-6, -6, side + 12, side + 12), 6, 6);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(8);
    font.setBold(true);
    for (int y = 0; y < kFieldSide; ++y) {
        for (int x = 0; x < kFieldSide; ++x) {
            drawMiniCell(painter, field.cells[y][x], QRectF(x * cell, y * cell, cell, cell), font);
        }
    }
    painter.setPen(QPen(QColor(150, 150, 170), 0.6));
    for (int i = 0; i <= kFieldSide; ++i) {
        painter.drawLine(QPointF(i * cell, 0), QPointF(i * cell, side));
        painter.drawLine(QPointF(0, i * cell), QPointF(side, i * cell));
    }
    painter.restore();
}

// The executor as our pictures show it: a round orange fellow with big eyes and a smile.
void drawCharacter(QPainter& painter, const QPointF& centre) {
    painter.save();
    painter.translate(centre);
    painter.setPen(QPen(QColor(120, 60, 20), 2));
    painter.setBrush(QColor(230, 120, 40));
    painter.drawEllipse(QRectF(-14, 26, 12, 8));
    painter.drawEllipse(QRectF(2, 26, 12, 8));
    QRadialGradient body(QPointF(-8, -10), 40);
    body.setColorAt(0, QColor(255, 200, 120));
    body.setColorAt(1, QColor(240, 130, 40));
    painter.setBrush(body);
    painter.drawEllipse(QRectF(-28, -28, 56, 58));
    painter.setBrush(Qt::white);
    painter.setPen(QPen(QColor(90, 50, 20), 1.5));
    painter.drawEllipse(QRectF(-17, -14, 14, 16));
    painter.drawEllipse(QRectF(3, -14, 14, 16));
    painter.setBrush(QColor(40, 30, 30));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QRectF(-11, -9, 7, 8));
    painter.drawEllipse(QRectF(9, -9, 7, 8));
    painter.setPen(QPen(QColor(120, 40, 20), 2.5, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawArc(QRectF(-12, 0, 24, 16), 200 * 16, 140 * 16);
    painter.restore();
}

void drawTitle(QPainter& painter, const Theme& theme, const QString& title) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(26);
    font.setBold(true);
    painter.setFont(font);
    const QRectF ribbon(14, 12, kPictureWidth - 28, 44);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 200));
    painter.drawRoundedRect(ribbon, 14, 14);
    painter.setPen(QColor::fromHsl(theme.hue, 160, 70));
    painter.drawText(ribbon, Qt::AlignCenter, title);
}

QImage drawIllustration(const TaskField& field, const Theme& theme) {
    QImage image(kPictureWidth, kPictureHeight, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    drawSky(painter, theme);
    drawHills(painter, theme);
    drawBoardCard(painter, field);
    drawCharacter(painter, QPointF(190, 170));
    drawTitle(painter, theme, field.name);
    return image;
}

bool saveJpeg(const QImage& image, const QString& path) {
    if (image.save(path, "JPG", kJpegQuality)) {
        return true;
    }
    std::cerr << "Не удалось записать JPEG " << path.toStdString()
              << " (нет модуля qjpeg для Qt или нельзя писать в папку)\n";
    return false;
}

bool drawTask(const QDir& usl, const QString& fieldFile) {
    const QString name = fieldFile.chopped(4);
    const std::optional<TaskField> field = readTaskField(usl.filePath(fieldFile), name);
    if (!field) {
        return false;
    }
    const Theme theme = themeFor(name);
    return saveJpeg(drawBackground(theme), usl.filePath(name + ".bgd")) &&
           saveJpeg(drawIllustration(*field, theme), usl.filePath(name + ".pic"));
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::cerr << "Использование: draw_task_pictures ПАПКА_ДАННЫХ\n";
        return 2;
    }
    const QDir usl(QString::fromLocal8Bit(argv[1]) + QStringLiteral("/usl"));
    const QStringList fieldFiles = usl.entryList({QStringLiteral("*.kzb")}, QDir::Files, QDir::Name);
    if (fieldFiles.isEmpty()) {
        std::cerr << "В папке " << usl.path().toStdString() << " нет файлов *.kzb\n";
        return 1;
    }
    bool allDrawn = true;
    for (const QString& fieldFile : fieldFiles) {
        allDrawn = drawTask(usl, fieldFile) && allDrawn;
    }
    return allDrawn ? 0 : 1;
}
