#include "ui/main_window/celebration.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace kuzbrik {
namespace {

constexpr int kStars = 40;
constexpr double kGoldenAngle = 2.399963229728653; // spreads the stars evenly round the origin
const QString kSolvedText = QStringLiteral("Задача решена!");
const QColor kOutline(0, 100, 100); // a darker shade of the status line's teal

const std::array<QColor, 5> kStarColours = {QColor(255, 215, 0), QColor(255, 140, 0), QColor(255, 105, 180),
                                            QColor(80, 200, 255), QColor(120, 230, 90)};

// Fast at first, slowing down to rest at 1.
double easeOut(double t) {
    return 1 - std::pow(1 - t, 3);
}

// Grows past its size a little before it settles: the text pops in.
double popIn(double t) {
    constexpr double overshoot = 1.7;
    const double u = t - 1;
    return 1 + (overshoot + 1) * u * u * u + overshoot * u * u;
}

// The fractional part, for spreading the stars' distances without a random source: every
// celebration looks the same.
double fraction(double value) {
    return value - std::floor(value);
}

QPainterPath starPath(QPointF centre, double radius, double turn) {
    QPainterPath path;
    for (int i = 0; i < 10; ++i) {
        const double r = i % 2 == 0 ? radius : radius * 0.42;
        const double a = turn + i * std::numbers::pi / 5;
        const QPointF point = centre + QPointF(r * std::sin(a), -r * std::cos(a));
        i == 0 ? path.moveTo(point) : path.lineTo(point);
    }
    path.closeSubpath();
    return path;
}

// Every other star flies out from the origin, the rest from the middle of the board, so that the
// burst fills the board even when the executor stands in a corner.
void drawStars(QPainter& painter, QSizeF size, QPointF origin, double t) {
    const double side = std::min(size.width(), size.height());
    const QPointF middle(size.width() / 2, size.height() / 2);
    const QPointF executor(origin.x() * size.width(), origin.y() * size.height());
    const double fade = t < 0.55 ? 1 : std::max(0.0, 1 - (t - 0.55) / 0.45);
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < kStars; ++i) {
        const QPointF from = i % 2 == 0 ? executor : middle;
        const double angle = i * kGoldenAngle;
        const double reach = side * (0.15 + 0.5 * fraction(i * 0.618034)) * easeOut(t);
        const QPointF at = from + QPointF(reach * std::cos(angle), reach * std::sin(angle));
        const double twinkle = (0.75 + 0.25 * std::sin(t * 18 + i)) * std::min(1.0, t / 0.12); // grow in
        const double radius = side * (0.028 + 0.03 * fraction(i * 0.381966)) * twinkle;
        QColor colour = kStarColours[static_cast<std::size_t>(i) % kStarColours.size()];
        colour.setAlphaF(static_cast<float>(fade));
        painter.setBrush(colour);
        painter.drawPath(starPath(at, radius, t * 4 + i));
    }
}

// The words in large letters across the middle of the board, fitted to its width.
void drawSolvedText(QPainter& painter, QSizeF size, double t) {
    const double grow = popIn(std::min(1.0, t / 0.3));
    const double opacity = t < 0.75 ? 1 : std::max(0.0, 1 - (t - 0.75) / 0.25);
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(100);
    const double width = QFontMetricsF(font).horizontalAdvance(kSolvedText);
    const double fitted = std::min(100.0, 100.0 * size.width() * 0.88 / width);
    font.setPixelSize(std::max(1, static_cast<int>(fitted)));
    QPainterPath path;
    path.addText(0, 0, font, kSolvedText);
    const QRectF box = path.boundingRect();
    painter.save();
    painter.setOpacity(opacity);
    painter.translate(size.width() / 2, size.height() / 2);
    painter.scale(grow, grow);
    painter.translate(-box.center());
    painter.setPen(QPen(kOutline, std::max(2.0, fitted / 9), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 230, 90));
    painter.drawPath(path);
    painter.restore();
}

} // namespace

Celebration::Celebration(QWidget* board) : QWidget(board), animation_(new QVariantAnimation(this)) {
    setObjectName(QStringLiteral("celebration"));
    setAccessibleName(QStringLiteral("Задача решена"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    hide();
    animation_->setStartValue(0.0);
    animation_->setEndValue(1.0);
    animation_->setDuration(kDurationMs);
    connect(animation_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        progress_ = value.toDouble();
        update();
    });
    connect(animation_, &QVariantAnimation::finished, this, [this] { finish(); });
}

void Celebration::start(QPointF origin) {
    animation_->stop();
    origin_ = QPointF(std::clamp(origin.x(), 0.0, 1.0), std::clamp(origin.y(), 0.0, 1.0));
    progress_ = 0;
    setGeometry(parentWidget()->rect()); // the board may have been laid out anew since the last one
    raise();
    show();
    animation_->start();
}

void Celebration::stop() {
    animation_->stop();
    finish();
}

bool Celebration::running() const {
    return animation_->state() == QAbstractAnimation::Running;
}

void Celebration::finish() {
    progress_ = 1;
    hide();
}

void Celebration::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QSizeF area = size();
    drawStars(painter, area, origin_, progress_);
    drawSolvedText(painter, area, progress_);
}

} // namespace kuzbrik
