#include "ui/common/keyboard_window.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QRegion>
#include <QWidget>

namespace kuzbrik {
namespace {

// Dark blue keeps more than 7:1 against the light faces of buttons, lists and editors.
const QColor kFocusColour(0, 0, 160);
constexpr int kFocusWidth = 2;

// A transparent layer over the focused control that draws the frame, so that no control's own
// painting (or style sheet) has to know about it. Each window has its own, made at the first focus in
// it and gone with it.
class FocusFrame : public QWidget {
public:
    explicit FocusFrame(QWidget* window) : QWidget(window) {
        setObjectName(QStringLiteral("focusFrame"));
        setAccessibleName(QStringLiteral("Рамка фокуса"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
    }

    static FocusFrame& of(QWidget* window) {
        auto* frame =
            window->findChild<FocusFrame*>(QStringLiteral("focusFrame"), Qt::FindDirectChildrenOnly);
        return frame != nullptr ? *frame : *new FocusFrame(window);
    }

    // Over `focused`, or hidden when nothing inside this window has the focus.
    void follow(QWidget* focused) {
        if (target_ != nullptr) {
            target_->removeEventFilter(this);
        }
        target_ = focused;
        if (focused == nullptr) {
            hide();
            return;
        }
        focused->installEventFilter(this);
        place();
    }

protected:
    // The frame moves, grows and hides with its control.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == target_) {
            const QEvent::Type type = event->type();
            if (type == QEvent::Move || type == QEvent::Resize || type == QEvent::Show ||
                type == QEvent::Hide) {
                place();
            }
        }
        return QWidget::eventFilter(watched, event);
    }

    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setPen(QPen(kFocusColour, kFocusWidth));
        painter.setBrush(Qt::NoBrush);
        const int half = kFocusWidth / 2;
        painter.drawRect(rect().adjusted(half, half, -half, -half));
    }

private:
    void place() {
        QWidget* host = parentWidget();
        if (target_ == nullptr || !target_->isVisibleTo(host)) {
            hide();
            return;
        }
        setGeometry(QRect(target_->mapTo(host, QPoint(0, 0)), target_->size())
                        .adjusted(-kFocusWidth, -kFocusWidth, kFocusWidth, kFocusWidth));
        setMask(QRegion(rect()).subtracted(
            QRegion(rect().adjusted(kFocusWidth, kFocusWidth, -kFocusWidth, -kFocusWidth))));
        raise();
        show();
    }

    QPointer<QWidget> target_;
};

// Esc that no control of the window used for itself reaches the window, which then closes.
class EscapeCloses : public QObject {
public:
    explicit EscapeCloses(QWidget* window) : QObject(window), window_(window) {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_ && event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
                window_->close();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget* window_;
};

} // namespace

void closeOnEscape(QWidget* window) {
    new EscapeCloses(window);
}

void setTabChain(std::initializer_list<QWidget*> controls) {
    QWidget* previous = nullptr;
    for (QWidget* control : controls) {
        if (previous != nullptr) {
            QWidget::setTabOrder(previous, control);
        }
        previous = control;
    }
}

void showFocusFrames(QApplication& application) {
    QObject::connect(&application, &QApplication::focusChanged, &application, [](QWidget* old, QWidget* now) {
        if (old != nullptr && old->window() != old && (now == nullptr || now->window() != old->window())) {
            FocusFrame::of(old->window()).follow(nullptr);
        }
        if (now != nullptr && now->window() != now) {
            FocusFrame::of(now->window()).follow(now);
        }
    });
}

} // namespace kuzbrik
