// The main window's «Класс» menu: joining a class, the pupil's name in the title row, the «Сдать»
// button and key, and the teacher's class windows behind the password.
#include "ui/classroom/pupil_class.h"
#include "ui/common/controls.h"
#include "ui/common/dialogs.h"
#include "ui/main_window/Unit1.h"
#include "ui/main_window/windows.h"
#include "ui/teacher/Unit13.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QToolButton>

namespace kuzbrik {
namespace {

const QString kWindowTitle = QStringLiteral("Исполнитель Кузябрик 4.0");
constexpr int kPupilTitleWidth = 420;

QAction* addClassItem(QMenu* menu, const char* name, const QString& caption) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

} // namespace

void TForm1::createClassMenu(QMenuBar* bar) {
    // After the keyword menus, before the hidden templates menu, which stays the bar's last.
    auto* menu = new QMenu(QStringLiteral("Класс"), bar);
    menu->setObjectName(QStringLiteral("classMenu"));
    bar->insertMenu(bar->actions().isEmpty() ? nullptr : bar->actions().last(), menu);
    connect(addClassItem(menu, "joinClass", QStringLiteral("Присоединиться к классу...")),
            &QAction::triggered, this, &TForm1::joinClassClick);
    // Ctrl+Enter hands in while a class is joined; otherwise the key gives a new line as before.
    handInAction = addClassItem(menu, "handIn", QStringLiteral("Сдать"));
    connect(handInAction, &QAction::triggered, this, &TForm1::handInClick);
    connect(addClassItem(menu, "pupilName", QStringLiteral("Моё имя...")), &QAction::triggered, this,
            &TForm1::changeNameClick);
    connect(addClassItem(menu, "leaveClass", QStringLiteral("Выйти из класса")), &QAction::triggered, this,
            [this] {
                class_->leave();
                showClassState();
            });
    menu->addSeparator();
    connect(addClassItem(menu, "createClass", QStringLiteral("Создать класс...")), &QAction::triggered, this,
            [this] { teacherClassClick(true); });
    connect(addClassItem(menu, "classProgress", QStringLiteral("Успеваемость")), &QAction::triggered, this,
            [this] { teacherClassClick(false); });

    handInButton = makeButton(centralWidget(), "handInButton", {440, 171, 129, 26}, QStringLiteral("Сдать"),
                              arial(14, true));
    handInButton->setFocusPolicy(Qt::TabFocus);
    handInButton->setToolTip(
        QStringLiteral("Проверить программу на всех вариантах и сдать её учителю (Ctrl+Enter)"));
    connect(handInButton, &QPushButton::clicked, this, &TForm1::handInClick);
    pupilTitle = makeControl<QLabel>(this, "pupilTitle", {0, 0, kPupilTitleWidth, 22});
    pupilTitle->setTextFormat(Qt::PlainText);
    pupilTitle->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    pupilTitle->setFont(arial(14, true));
    setTextColour(pupilTitle, kNavy);
    showClassState();
}

// A class that cannot be reached at start is said once; the setting stays for the next start.
void TForm1::restoreClass() {
    const Status restored = class_->restore();
    if (!restored.ok()) {
        startupWarnings_.push_back(restored.error());
    }
    showClassState();
}

// The button and «Циклы:» below «Пуск» move down together only while a class is joined, so the
// window without a class looks as it always did.
void TForm1::showClassState() {
    const bool joined = class_->joined();
    handInButton->setVisible(joined);
    handInAction->setShortcuts(joined ? QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_Return),
                                                            QKeySequence(Qt::CTRL | Qt::Key_Enter)}
                                      : QList<QKeySequence>{});
    Label3->move(445, joined ? 199 : 182);
    ListBox2->setGeometry(445, joined ? 216 : 200, 124, joined ? 81 : 97);
    pupilTitle->setText(joined ? class_->titleText() : QString());
    pupilTitle->setVisible(joined);
    setWindowTitle(joined ? kWindowTitle + QStringLiteral(" — ") + class_->titleText() : kWindowTitle);
    placePupilTitle();
}

// In the menu bar's row, ending left of the title buttons.
void TForm1::placePupilTitle() {
    if (pupilTitle == nullptr) {
        return;
    }
    pupilTitle->move(SpeedButton3->x() - kPupilTitleWidth - 8, 0);
    pupilTitle->raise();
}

void TForm1::joinClassClick() {
    const QString start = class_->joined() ? QString::fromStdString(class_->folder().dir) : QDir::homePath();
    const QString dir = dialogs::folderName(this, QStringLiteral("Папка класса"), start);
    if (dir.isEmpty()) {
        return;
    }
    const Status joined = class_->join(QDir(dir).absolutePath().toStdString());
    if (!joined.ok()) {
        dialogs::message(this, QStringLiteral("Не удалось присоединиться к классу: %1")
                                   .arg(QString::fromStdString(joined.error())));
        return;
    }
    if (class_->displayName().isEmpty()) {
        askDisplayName();
    }
    showClassState();
    setStatus(QStringLiteral("Вы в классе %1: программы сдаются кнопкой «Сдать» (Ctrl+Enter)")
                  .arg(QString::fromStdString(class_->folder().title)),
              kTeal);
}

void TForm1::changeNameClick() {
    if (askDisplayName()) {
        showClassState();
    }
}

// The name the teacher sees beside the login; asked once, changed from the menu.
bool TForm1::askDisplayName() {
    const std::optional<QString> typed = dialogs::typedText(
        this, QStringLiteral("Моё имя"), QStringLiteral("Ваши фамилия и имя, как их увидит учитель:"),
        class_->displayName());
    if (!typed) {
        return false;
    }
    if (!class_->setDisplayName(*typed)) {
        dialogs::message(
            this, QStringLiteral("Не удалось сохранить имя в файл настроек %1").arg(userSettingsPath()));
    }
    return true;
}

// The same password window that guards the hints and the task editor.
void TForm1::teacherClassClick(bool create) {
    windows_.password().open(create ? PasswordPurpose::CreateClass : PasswordPurpose::ClassProgress);
}

void TForm1::openClassWindow(bool create) {
    if (create) {
        ui::createClassDialog(this, QString::fromStdString(session_.dataDir));
        return;
    }
    QString dir = class_->joined() ? QString::fromStdString(class_->folder().dir) : QString();
    if (dir.isEmpty()) {
        dir = dialogs::folderName(this, QStringLiteral("Папка класса"), QDir::homePath());
        if (dir.isEmpty()) {
            return;
        }
    }
    ui::showClassProgress(this, dir, [this](const ui::ReplayRequest& request) { replayHandIn(request); });
}

} // namespace kuzbrik
