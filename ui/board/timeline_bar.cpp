#include "ui/board/timeline_bar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>
#include <QStyle>
#include <QToolButton>

#include <algorithm>
#include <limits>

namespace kuzbrik {
namespace {

QToolButton* makeStepButton(QWidget* parent, const char* name, const QString& text, const QString& tip) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(text);
    button->setToolTip(tip);
    button->setAutoRepeat(true); // held down, it walks on step by step
    button->setFixedSize(28, 24);
    return button;
}

// A slider holds an int: a run longer than that is shown in positions of that many steps.
constexpr long long kSliderMax = std::numeric_limits<int>::max();

} // namespace

TimelineBar::TimelineBar(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("timelineBar"));
    backButton_ = makeStepButton(this, "timelineBack", QStringLiteral("◀"), QStringLiteral("Шаг назад"));
    slider_ = new QSlider(Qt::Horizontal, this);
    slider_->setObjectName(QStringLiteral("timelineSlider"));
    slider_->setToolTip(QStringLiteral("Передвиньте, чтобы увидеть поле на любом шаге выполнения"));
    forwardButton_ =
        makeStepButton(this, "timelineForward", QStringLiteral("▶"), QStringLiteral("Шаг вперёд"));
    endButton_ = makeStepButton(this, "timelineEnd", QString(), QStringLiteral("К концу выполнения"));
    endButton_->setAutoRepeat(false);
    stepLabel_ = new QLabel(this);
    stepLabel_->setObjectName(QStringLiteral("timelineStep"));
    stepLabel_->setMinimumWidth(118);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(2, 0, 2, 0);
    row->setSpacing(3);
    row->addWidget(backButton_);
    row->addWidget(slider_, 1);
    row->addWidget(forwardButton_);
    row->addWidget(endButton_);
    row->addWidget(stepLabel_);
    connect(backButton_, &QToolButton::clicked, this, &TimelineBar::stepBack);
    connect(forwardButton_, &QToolButton::clicked, this, &TimelineBar::stepForward);
    connect(endButton_, &QToolButton::clicked, this, &TimelineBar::toEnd);
    connect(slider_, &QSlider::valueChanged, this, [this](int value) {
        showPosition();
        emit positionChosen(first_ + value);
    });
}

// The end button's picture is read when the bar is first shown: reading it loads the picture readers,
// which the start of the window, where the bar is hidden, does not need.
void TimelineBar::showEvent(QShowEvent* event) {
    if (endButton_->icon().isNull()) {
        endButton_->setIcon(
            style()->standardIcon(QStyle::SP_MediaSkipForward)); // every font has no glyph for it
    }
    QWidget::showEvent(event);
}

void TimelineBar::setRange(long long first, long long last, long long position, bool running) {
    running_ = running;
    first_ = first;
    last_ = std::min(std::max(last, first), first + kSliderMax);
    const QSignalBlocker quiet(slider_);
    slider_->setRange(0, static_cast<int>(last_ - first_));
    slider_->setPageStep(std::max(1, static_cast<int>((last_ - first_) / 10)));
    slider_->setValue(static_cast<int>(std::clamp(position, first_, last_) - first_));
    showPosition();
}

long long TimelineBar::position() const {
    return first_ + slider_->value();
}

void TimelineBar::choose(long long position) {
    slider_->setValue(static_cast<int>(std::clamp(position, first_, last_) - first_));
}

void TimelineBar::stepBack() {
    choose(position() - 1);
}

void TimelineBar::stepForward() {
    choose(position() + 1);
}

void TimelineBar::toEnd() {
    choose(last_);
}

// Steps are counted from 1 for the pupil: position 0 is "шаг 1", the state before anything ran.
void TimelineBar::showPosition() {
    const long long at = position();
    if (at < last_) {
        stepLabel_->setText(QStringLiteral("Шаг %1 из %2").arg(at + 1).arg(last_));
    } else {
        stepLabel_->setText(running_ ? QStringLiteral("Сейчас, шаг %1").arg(last_ + 1)
                                     : QStringLiteral("Конец, шагов: %1").arg(last_));
    }
    backButton_->setEnabled(at > first_);
    forwardButton_->setEnabled(at < last_);
    endButton_->setEnabled(at < last_);
}

} // namespace kuzbrik
