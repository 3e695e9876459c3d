// The main window's menus: the program file commands and the keyword menus.
#include "ui/Unit1.h"

#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>

namespace kuzbrik {
namespace {

// Each item gets an object name from the Latin-1 name, and the action is returned so the caller
// can connect it, disable it or give it a shortcut.
QAction* addItem(QMenu* menu, const char* name, const QString& caption) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

QMenu* addMenu(QMenuBar* bar, const char* name, const QString& caption) {
    QMenu* menu = bar->addMenu(caption);
    menu->setObjectName(QString::fromLatin1(name));
    return menu;
}

} // namespace

// Only three items are connected here. connectFileCommands runs last, once both the "Алгоритм"
// items and the popup items exist.
void TForm1::createMenus() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));
    QMenu* algorithm = addMenu(bar, "N56", QStringLiteral("Алгоритм"));
    addItem(algorithm, "N57", QStringLiteral("Новый"));
    addItem(algorithm, "N58", QStringLiteral("Открыть..."));
    addItem(algorithm, "N59", QStringLiteral("Сохранить..."));
    // This disabled row of underscores serves as a divider between the file commands and the rest.
    addItem(algorithm, "N60", QStringLiteral("______________________"))->setEnabled(false);
    connect(addItem(algorithm, "N61", QStringLiteral("Сохранить как подсказку...")), &QAction::triggered,
            this, &TForm1::N61Click);
    QAction* checkAll = addItem(algorithm, "checkAllVariants", QStringLiteral("Проверить на всех вариантах"));
    // Qt::CTRL maps to the Command key on macOS.
    checkAll->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    connect(checkAll, &QAction::triggered, this, &TForm1::checkAllVariantsClick);
    connect(addItem(algorithm, "taskEditor", QStringLiteral("Редактор задач...")), &QAction::triggered, this,
            &TForm1::taskEditorClick);
    createEditorAids();

    // With this window as its parent, the popup is owned and destroyed with it.
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    addItem(PopupMenu1, "N3", QStringLiteral("Новый"));
    addItem(PopupMenu1, "N1", QStringLiteral("Открыть..."));
    addItem(PopupMenu1, "N2", QStringLiteral("Сохранить..."));
    PopupMenu1->addSeparator();
    connectFileCommands();
    // The signal fires only when Memo1's context menu policy is Qt::CustomContextMenu. at is in
    // Memo1's coordinates, so mapToGlobal turns it into the screen point that popup expects.
    connect(Memo1, &QPlainTextEdit::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu1->popup(Memo1->mapToGlobal(at)); });
}

} // namespace kuzbrik
