// The main window by keyboard alone: the run buttons and the task chooser on keys, shown in
// "Алгоритм"; the program file commands on their usual keys; F10 for the menus; the order in which
// Tab walks the controls; and a way out of the editor, which keeps Tab for itself.
#include "ui/board/timeline_bar.h"
#include "ui/common/keyboard_window.h"
#include "ui/editor/editor_text.h"
#include "ui/editor/program_view.h"
#include "ui/editor/program_view_delegate.h"
#include "ui/main_window/Unit1.h"

#include <QAction>
#include <QEvent>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QToolButton>

namespace kuzbrik {
namespace {

// A menu item that presses its button: the key does what the button does, and nothing while the
// button is disabled (a run, the hint demonstration, a dialog over the window), which the item shows.
class ButtonItem : public QObject {
public:
    ButtonItem(QAction* item, QAbstractButton* button) : QObject(item), item_(item), button_(button) {
        connect(item, &QAction::triggered, button, &QAbstractButton::click);
        button->installEventFilter(this);
        item->setEnabled(button->isEnabled());
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == button_ && event->type() == QEvent::EnabledChange) {
            item_->setEnabled(button_->isEnabled());
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QAction* item_;
    QAbstractButton* button_;
};

bool canTakeTabFocus(const QWidget* widget) {
    return widget->isVisible() && widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus) != 0;
}

// The next (or previous) control in the window's tab chain that can take the focus.
QWidget* neighbourInChain(QWidget* from, bool forward) {
    QWidget* next = from;
    do {
        next = forward ? next->nextInFocusChain() : next->previousInFocusChain();
    } while (next != from && (next->window() != from->window() || !canTakeTabFocus(next)));
    return next;
}

// Ctrl+Tab and Ctrl+Shift+Tab leave the editor, where Tab types a tab.
class EditorExit : public QObject {
public:
    explicit EditorExit(QPlainTextEdit* editor) : QObject(editor), editor_(editor) {
        editor->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != editor_ ||
            (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)) {
            return QObject::eventFilter(watched, event);
        }
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
        if (!tab || (key->modifiers() & Qt::ControlModifier) == 0) {
            return QObject::eventFilter(watched, event);
        }
        if (event->type() == QEvent::ShortcutOverride) {
            event->accept(); // the editor takes the key before any shortcut
            return true;
        }
        const bool back = key->key() == Qt::Key_Backtab || (key->modifiers() & Qt::ShiftModifier) != 0;
        neighbourInChain(editor_, !back)->setFocus(back ? Qt::BacktabFocusReason : Qt::TabFocusReason);
        return true;
    }

private:
    QPlainTextEdit* editor_;
};

// The program view lies under the editor: while the editor covers it, Tab must not put the focus on
// a control nobody sees.
class CoveredView : public QObject {
public:
    CoveredView(QPlainTextEdit* editor, QWidget* view) : QObject(editor), editor_(editor), view_(view) {
        editor->installEventFilter(this);
        follow();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == editor_ && (event->type() == QEvent::Show || event->type() == QEvent::Hide)) {
            follow();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void follow() { view_->setFocusPolicy(editor_->isHidden() ? Qt::StrongFocus : Qt::NoFocus); }

    QPlainTextEdit* editor_;
    QWidget* view_;
};

QAction* addKeyItem(QMenu* menu, const char* name, const QString& caption, const QKeySequence& key) {
    QAction* item = menu->addAction(caption);
    item->setObjectName(QString::fromLatin1(name));
    item->setShortcut(key);
    item->setShortcutContext(Qt::WindowShortcut);
    return item;
}

} // namespace

void TForm1::createKeyCommands() {
    QMenu* algorithm = menuBar()->findChild<QMenu*>(QStringLiteral("N56"));
    algorithm->addSeparator();
    const struct {
        const char* name;
        const char* caption;
        QKeySequence key;
        QAbstractButton* button;
    } runItems[] = {
        {"runItem", "Пуск", QKeySequence(Qt::Key_F9), SpeedButton1},
        {"debugItem", "Отладка, следующий шаг", QKeySequence(Qt::Key_F8), BitBtn5},
        {"stopItem", "Стоп", QKeySequence(Qt::SHIFT | Qt::Key_F5), SpeedButton2},
        {"chooseTaskItem", "Выбрать задачу...", QKeySequence(Qt::CTRL | Qt::Key_T), BitBtn1},
    };
    for (const auto& item : runItems) {
        new ButtonItem(addKeyItem(algorithm, item.name, QString::fromUtf8(item.caption), item.key),
                       item.button);
    }
    // The file commands: the menu bar's items carry the keys, the editor's menu only names them.
    const struct {
        const char* name;
        QKeySequence::StandardKey key;
        Qt::ShortcutContext context;
    } fileKeys[] = {
        {"N58", QKeySequence::Open, Qt::WindowShortcut},
        {"N59", QKeySequence::Save, Qt::WindowShortcut},
        {"N1", QKeySequence::Open, Qt::WidgetShortcut},
        {"N2", QKeySequence::Save, Qt::WidgetShortcut},
    };
    for (const auto& file : fileKeys) {
        QAction* item = findChild<QAction*>(QString::fromLatin1(file.name));
        item->setShortcut(QKeySequence(file.key));
        item->setShortcutContext(file.context);
    }
    QAction* editorItem = addKeyItem(algorithm, "backToEditorItem", QStringLiteral("Вернуться к редактору"),
                                     QKeySequence(Qt::CTRL | Qt::Key_E));
    connect(editorItem, &QAction::triggered, this, &TForm1::backToEditor);
    auto* menuKey = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(menuKey, &QShortcut::activated, this, [this] {
        QMenuBar* bar = menuBar();
        bar->setFocus(Qt::ShortcutFocusReason);
        bar->setActiveAction(bar->actions().constFirst());
    });
    new EditorExit(Memo1);
    new CoveredView(Memo1, ListBox1);
    setMainTabOrder();
}

// After a run, what a press on the program view does: the task back on the board and the editor over
// the view, its caret at the start of the line the view had selected (the line a run failed on).
void TForm1::backToEditor() {
    if (session_.runState.runActive || !Memo1->isHidden()) {
        return;
    }
    const int row = ListBox1->currentRow();
    const bool sameLines =
        row >= 0 && ListBox1->lineText(row) == shownLine(editorLine(*Memo1, row).toStdString());
    resetField();
    if (sameLines) {
        placeEditorCaret(ViewPlace{row, 0});
    }
    Memo1->setFocus(Qt::ShortcutFocusReason);
}

// As a pupil reads the window: the buttons beside the board from the top, the loop list, the
// lower buttons, «Подсказка» over the board, then the editor (or the program view in its place),
// the run's bar and the task's text.
void TForm1::setMainTabOrder() {
    setTabChain({BitBtn1, BitBtn4, BitBtn5, SpeedButton1, SpeedButton2, handInButton, ListBox2,
                 timelineTrace_, BitBtn7, BitBtn3, BitBtn2, BitBtn6, Memo1, ListBox1, timelineBar_, Memo2,
                 SpeedButton3, SpeedButton4});
}

} // namespace kuzbrik
