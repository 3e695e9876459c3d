// A short burst of stars and a large «Задача решена!» over the board after a run that solved the task.
// It is drawn on its own see-through widget lying over the board picture, never into the picture, so
// that the board looks exactly as before once it is over; it takes no mouse presses.
#pragma once

#include <QPointF>
#include <QWidget>

class QVariantAnimation;

namespace kuzbrik {

class Celebration : public QWidget {
    Q_OBJECT
public:
    // How long one celebration lasts; it is gone before a second has passed.
    static constexpr int kDurationMs = 900;

    // Lies over `board` as its child, hidden until started.
    explicit Celebration(QWidget* board);

    // Starts afresh, the stars flying out from `origin` given in parts of the board's width and
    // height (0..1 each), e.g. the executor's cell.
    void start(QPointF origin);
    // Gone at once; nothing when it is not running.
    void stop();
    bool running() const;
    // How far the celebration is, 0 at its start and 1 at its end.
    double progress() const { return progress_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void finish();

    QVariantAnimation* animation_ = nullptr;
    QPointF origin_{0.5, 0.5};
    double progress_ = 0;
};

} // namespace kuzbrik
