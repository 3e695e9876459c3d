// The main window's menus: the program file commands and the keyword menus.
#include "ui/main_window/Unit1.h"

#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>

namespace kuzbrik {
namespace {

// The object name is how later code finds the item again with findChild, as createKeyCommands and
// the popup's enabling lambda do.
QAction* addItem(QMenu* menu, const char* name, const QString& caption) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

// createKeyCommands finds the "Алгоритм" menu again by the name "N56" to append its run items.
QMenu* addMenu(QMenuBar* bar, const char* name, const QString& caption) {
    QMenu* menu = bar->addMenu(caption);
    menu->setObjectName(QString::fromLatin1(name));
    return menu;
}

} // namespace

// The usual editing commands below the file commands, with their usual keys. The editor itself handles
// those keys; the menu only names them, so they act while the menu is open and never twice.
void TForm1::addEditingItems() {
    // Each row gives an object name, a caption, the standard key shown beside it and the editor
    // slot the item calls.
    const struct {
        const char* name;
        const char* caption;
        QKeySequence::StandardKey key;
        void (QPlainTextEdit::*slot)();
    } items[] = {
        {"popupUndo", "Отменить", QKeySequence::Undo, &QPlainTextEdit::undo},
        {"popupRedo", "Повторить", QKeySequence::Redo, &QPlainTextEdit::redo},
        {"popupCut", "Вырезать", QKeySequence::Cut, &QPlainTextEdit::cut},
        {"popupCopy", "Копировать", QKeySequence::Copy, &QPlainTextEdit::copy},
        {"popupPaste", "Вставить", QKeySequence::Paste, &QPlainTextEdit::paste},
        {"popupSelectAll", "Выделить всё", QKeySequence::SelectAll, &QPlainTextEdit::selectAll},
    };
    for (const auto& item : items) {
        // Separators go before Cut and Select All, so the menu falls into three groups: undo and
        // redo, the clipboard commands, and select all.
        if (item.key == QKeySequence::Cut || item.key == QKeySequence::SelectAll) {
            PopupMenu1->addSeparator();
        }
        QAction* action = addItem(PopupMenu1, item.name, QString::fromUtf8(item.caption));
        action->setShortcut(QKeySequence(item.key));
        action->setShortcutContext(Qt::WidgetShortcut);
        connect(action, &QAction::triggered, Memo1, item.slot);
    }
    // The enabled states are worked out each time just before the menu opens, because undo
    // history, selection and clipboard change between openings; Select All and the file items keep
    // whatever state they had.
    connect(PopupMenu1, &QMenu::aboutToShow, this, [this] {
        const auto enable = [this](const char* name, bool on) {
            PopupMenu1->findChild<QAction*>(QString::fromLatin1(name))->setEnabled(on);
        };
        // One selection test serves both Cut and Copy: with no selected text, neither has anything
        // to act on.
        const bool selection = Memo1->textCursor().hasSelection();
        enable("popupUndo", Memo1->document()->isUndoAvailable());
        enable("popupRedo", Memo1->document()->isRedoAvailable());
        enable("popupCut", selection);
        enable("popupCopy", selection);
        enable("popupPaste", Memo1->canPaste());
    });
}

// The order matters: createKeyCommands runs last because it looks up "N56", "N58", "N59", "N1" and
// "N2" by object name and uses each result without a null check, so each of those items must
// already exist.
void TForm1::createMenus() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));
    QMenu* algorithm = addMenu(bar, "N56", QStringLiteral("Алгоритм"));
    addItem(algorithm, "N57", QStringLiteral("Новый"));
    addItem(algorithm, "N58", QStringLiteral("Открыть..."));
    addItem(algorithm, "N59", QStringLiteral("Сохранить..."));
    // A disabled item with a row of underscores works as a divider in the menu and cannot be
    // chosen.
    addItem(algorithm, "N60", QStringLiteral("______________________"))->setEnabled(false);
    connect(addItem(algorithm, "N61", QStringLiteral("Сохранить как подсказку...")), &QAction::triggered,
            this, &TForm1::N61Click);
    QAction* checkAll = addItem(algorithm, "checkAllVariants", QStringLiteral("Проверить на всех вариантах"));
    checkAll->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    connect(checkAll, &QAction::triggered, this, &TForm1::checkAllVariantsClick);
    connect(addItem(algorithm, "taskEditor", QStringLiteral("Редактор задач...")), &QAction::triggered, this,
            &TForm1::taskEditorClick);
    createEditorAids();
    createClassMenu(bar);

    // With the window as parent, the popup menu is deleted along with it.
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    addItem(PopupMenu1, "N3", QStringLiteral("Новый"));
    addItem(PopupMenu1, "N1", QStringLiteral("Открыть..."));
    addItem(PopupMenu1, "N2", QStringLiteral("Сохранить..."));
    PopupMenu1->addSeparator();
    addEditingItems();
    connectFileCommands();
    connect(Memo1, &QPlainTextEdit::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu1->popup(Memo1->mapToGlobal(at)); });
    createKeyCommands();
}

} // namespace kuzbrik
