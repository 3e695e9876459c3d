// The bar under the board after a run: a slider over the run's steps, a step back, a step forward,
// the end, and which step is shown. It only says which position the pupil chose; the window shows it.
#pragma once

#include <QWidget>

class QLabel;
class QSlider;
class QToolButton;

namespace kuzbrik {

class TimelineBar : public QWidget {
    Q_OBJECT
public:
    explicit TimelineBar(QWidget* parent = nullptr);

    // The positions the run kept, first to last; the slider moves to `position` without a signal.
    // While the run goes on (a debug run waiting), the last position is the board now.
    void setRange(long long first, long long last, long long position, bool running);
    long long position() const;
    long long last() const { return last_; }
    bool atEnd() const { return position() == last_; }

    void stepBack();
    void stepForward();
    void toEnd();

signals:
    // The pupil chose another position: with the slider, a button or a key.
    void positionChosen(long long position);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void showPosition();
    void choose(long long position);

    QToolButton* backButton_ = nullptr;
    QSlider* slider_ = nullptr;
    QToolButton* forwardButton_ = nullptr;
    QToolButton* endButton_ = nullptr;
    QLabel* stepLabel_ = nullptr;
    bool running_ = false;
    long long first_ = 0;
    long long last_ = 0;
};

} // namespace kuzbrik
