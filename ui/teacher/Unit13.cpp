#include "ui/teacher/Unit13.h"
#include "ui/teacher/teacher_names.h"

#include "ui/common/controls.h"
#include "ui/common/dialogs.h"
#include "ui/main_window/main_window.h"
#include "ui/main_window/windows.h"
#include "ui/teacher/password_edit.h"

#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace kuzbrik {
namespace {

constexpr int kWidth = 286;                              // the designed 292 less the frame
constexpr int kEntryHeight = 134;                        // the designed 163 less the title bar and frame
constexpr int kChangeHeight = 320;                       // the designed 349 likewise
constexpr int kFirstPasswordHeight = kChangeHeight + 44; // room for the line that no password is set
const QString kWrongPassword = QStringLiteral("Неверный пароль");

QLabel* makeLabel(QWidget* parent, const char* name, QPoint place, const QString& text, int pixels) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(arial(pixels));
    setTextColour(label, kNavy);
    label->move(place);
    label->adjustSize();
    return label;
}

} // namespace

TForm13::TForm13(Windows& windows) : DialogWindow(QStringLiteral("Ввод пароля")), windows_(windows) {
    setObjectName(QStringLiteral("Form13"));
    createEntry();
    createChangeGroup();
    namePasswordControls(*this);
    FormShow();
}

void TForm13::createEntry() {
    Label1 = makeLabel(this, "Label1", {16, 16}, QStringLiteral("Введите пароль для сохранения:"), 15);
    Edit1 = makeControl<PasswordEdit>(this, "Edit1", {16, 44, 121, 25});
    BitBtn3 = makeButton(this, "BitBtn3", {144, 44, 121, 25}, QStringLiteral("Сменить пароль"));
    BitBtn1 = makeButton(this, "BitBtn1", {16, 84, 121, 25}, QStringLiteral("Сохранить"));
    BitBtn1->setDefault(true);
    BitBtn2 = makeButton(this, "BitBtn2", {144, 84, 121, 25}, QStringLiteral("Отмена"));
    for (QPushButton* button : {BitBtn2, BitBtn3}) {
        button->setAutoDefault(false);
    }
    connect(BitBtn1, &QPushButton::clicked, this, &TForm13::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TForm13::BitBtn2Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TForm13::BitBtn3Click);
}

void TForm13::createChangeGroup() {
    GroupBox1 = makeControl<QGroupBox>(this, "GroupBox1", {8, 128, 257, 177});
    GroupBox1->setTitle(QStringLiteral("Смена пароля"));
    Label2 = makeLabel(GroupBox1, "Label2", {16, 24}, QStringLiteral("Старый пароль:"), 12);
    Edit2 = makeControl<PasswordEdit>(GroupBox1, "Edit2", {16, 40, 121, 25});
    Label3 = makeLabel(GroupBox1, "Label3", {16, 72}, QStringLiteral("Новый пароль:"), 12);
    Edit3 = makeControl<PasswordEdit>(GroupBox1, "Edit3", {16, 90, 121, 25});
    Label4 = makeLabel(GroupBox1, "Label4", {16, 120}, QStringLiteral("Новый пароль еще раз:"), 12);
    Edit4 = makeControl<PasswordEdit>(GroupBox1, "Edit4", {16, 138, 121, 25});
    BitBtn4 = makeButton(GroupBox1, "BitBtn4", {144, 138, 97, 25}, QStringLiteral("Сменить"));
    connect(BitBtn4, &QPushButton::clicked, this, &TForm13::BitBtn4Click);
    noPasswordNote = makeLabel(this, "noPasswordNote", {12, 312},
                               QStringLiteral("Пароль учителя ещё не задан. Задайте его, чтобы сохранять "
                                              "подсказки: старое поле оставьте пустым."),
                               12);
    noPasswordNote->setWordWrap(true);
    noPasswordNote->setFixedWidth(kWidth - 20);
    noPasswordNote->adjustSize();
    noPasswordNote->hide();
}

std::string TForm13::path() const {
    return passwordFilePath(windows_.session().dataDir);
}

// A missing file means no password is set yet; a file that cannot be read is reported, and then
// nothing passes until it can be read.
void TForm13::FormCreate() {
    const Result<StoredPassword> file = readPasswordFile(path());
    storedPassword_ = file.value();
    read_ = true;
    if (!file.ok()) {
        dialogs::message(this, QString::fromStdString(file.error()));
    }
}

// Until a password is set, the window opens in its change state: no hint is saved without one.
void TForm13::open(PasswordPurpose purpose) {
    purpose_ = purpose;
    wordFor(purpose);
    if (!read_) {
        FormCreate();
    }
    FormShow();
    showCentred();
    if (noPasswordYet()) {
        showFirstPasswordState();
        return;
    }
    Edit1->setFocus();
    makeSaveTheDefault();
}

// The window says what the password opens: saving the hint, in its own words, the task editor or a
// class window.
void TForm13::wordFor(PasswordPurpose purpose) {
    QString label = QStringLiteral("Введите пароль для сохранения:");
    QString button = QStringLiteral("Сохранить");
    QString opens = QStringLiteral("сохранять подсказки");
    if (purpose == PasswordPurpose::TaskEditor) {
        label = QStringLiteral("Пароль для редактора задач:");
        button = QStringLiteral("Открыть");
        opens = QStringLiteral("открыть редактор задач");
    } else if (purpose == PasswordPurpose::CreateClass || purpose == PasswordPurpose::ClassProgress) {
        label = QStringLiteral("Пароль учителя для класса:");
        button = QStringLiteral("Открыть");
        opens = purpose == PasswordPurpose::CreateClass ? QStringLiteral("создать класс")
                                                        : QStringLiteral("смотреть успеваемость класса");
    }
    Label1->setText(label);
    Label1->adjustSize();
    BitBtn1->setText(button);
    noPasswordNote->setText(
        QStringLiteral("Пароль учителя ещё не задан. Задайте его, чтобы %1: старое поле оставьте пустым.")
            .arg(opens));
    noPasswordNote->adjustSize();
}

bool TForm13::noPasswordYet() const {
    return read_ && storedPassword_.form == StoredPassword::Missing;
}

void TForm13::FormShow() {
    GroupBox1->hide();
    noPasswordNote->hide();
    Label2->setEnabled(true);
    Edit2->setEnabled(true);
    setFixedSize(kWidth, kEntryHeight);
    clearFields();
    setEntryEnabled(true);
}

// Enter in the password field is "Сохранить", whichever button took the default role before: a
// clicked auto-default button keeps that role, and the dialog presses the first default it finds.
void TForm13::makeSaveTheDefault() {
    for (QPushButton* button : {BitBtn1, BitBtn2, BitBtn3, BitBtn4}) {
        button->setDefault(button == BitBtn1);
    }
}

void TForm13::showFirstPasswordState() {
    BitBtn3Click();
    setFixedSize(kWidth, kFirstPasswordHeight);
    noPasswordNote->show();
    Label2->setEnabled(false);
    Edit2->setEnabled(false);
    Edit3->setFocus();
}

void TForm13::setEntryEnabled(bool enabled) {
    Edit1->setEnabled(enabled);
    BitBtn1->setEnabled(enabled);
    BitBtn2->setEnabled(enabled);
    BitBtn3->setEnabled(enabled);
}

void TForm13::clearFields() {
    for (PasswordEdit* field : {Edit1, Edit2, Edit3, Edit4}) {
        field->clear();
    }
}

// A password still in the old shifted form is replaced by its hash the first time it is right.
void TForm13::BitBtn1Click() {
    if (noPasswordYet()) {
        return; // the entry state is never offered then; Enter cannot slip through either
    }
    const PasswordCheck check =
        checkAndUpgradePassword(path(), Edit1->password().toStdString(), storedPassword_);
    if (!check.error.empty()) {
        dialogs::message(this, QString::fromStdString(check.error));
    }
    if (!check.accepted) {
        const bool damaged = storedPassword_.form == StoredPassword::Damaged;
        dialogs::message(this, damaged ? QString::fromStdString(storedPassword_.damage) : kWrongPassword);
        return;
    }
    if (purpose_ == PasswordPurpose::TaskEditor) {
        BitBtn2Click();
        windows_.mainWindow().openTaskEditor();
        return;
    }
    if (purpose_ == PasswordPurpose::CreateClass || purpose_ == PasswordPurpose::ClassProgress) {
        const bool create = purpose_ == PasswordPurpose::CreateClass;
        BitBtn2Click();
        windows_.mainWindow().openClassWindow(create);
        return;
    }
    windows_.mainWindow().saveHintAfterPassword();
}

// Leaves no typed characters behind in the hidden window.
void TForm13::reject() {
    if (BitBtn2->isEnabled()) {
        BitBtn2Click();
    }
}

void TForm13::BitBtn2Click() {
    clearFields();
    hide();
}

void TForm13::BitBtn3Click() {
    setFixedSize(kWidth, kChangeHeight);
    GroupBox1->show();
    setEntryEnabled(false);
    Edit2->setFocus();
}

void TForm13::BitBtn4Click() {
    const bool oldRight = checkPassword(Edit2->password().toStdString(), storedPassword_);
    if (!oldRight || Edit3->password() != Edit4->password()) {
        dialogs::message(this, kWrongPassword);
        return;
    }
    if (noPasswordYet() && Edit3->password().isEmpty()) {
        dialogs::message(this, QStringLiteral("Придумайте пароль: он не может быть пустым"));
        return;
    }
    const Status written = changePassword(path(), Edit3->password().toStdString(), storedPassword_);
    if (!written.ok()) {
        dialogs::message(this, QString::fromStdString(written.error()));
        return;
    }
    dialogs::message(this, QStringLiteral("Смена пароля прошла успешно"));
    BitBtn2Click();
}

} // namespace kuzbrik
