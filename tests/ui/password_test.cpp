// The password window: its key filter, checking, changing, the old shifted file form, and a
// password file that cannot be written.
#include "case_name.h"
#include "succeeded.h"
#include "ui_fixture.h"

#include "files/password_file.h"
#include "text/encoding.h"
#include "text/file_limits.h"
#include "text/shift.h"
#include "text/textfile.h"
#include "ui/common/dialogs.h"
#include "ui/main_window/windows.h"
#include "ui/teacher/Unit13.h"
#include "ui/teacher/password_edit.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <filesystem>
#include <functional>

namespace kuzbrik::testing {
namespace {

// Both texts are compared whole against the messages that the dialogs' test hook collects.
const QString kWrong = QStringLiteral("Неверный пароль");
const QString kChanged = QStringLiteral("Смена пароля прошла успешно");

// Types the characters one key at a time; QTest's own keyClicks knows only ASCII keys.
void typeKeys(QWidget* field, const QString& text) {
    // Each character goes as a press and a release with Qt::Key_unknown and the character as the
    // event text, so the field gets the character with no key code.
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(field, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(field, &release);
    }
}

// The hash of the empty password, made once: hashing is slow on purpose.
const std::string& emptyPasswordHash() {
    // The static is filled on the first call and kept for the whole process; SetUp writes exactly
    // this string, so a test can compare the file's first line with it.
    static const std::string phc = hashPassword("").value();
    return phc;
}

class Password : public UiTest {
protected:
    // Most cases start from a set password that is empty, so the empty entry passes.
    void SetUp() override {
        UiTest::SetUp();
        // remove_all is used rather than remove because one test leaves a folder at the file's
        // path.
        std::filesystem::remove_all(path());
        // Every test starts from a password file that holds the empty password's hash.
        ASSERT_TRUE(writePasswordFile(path(), emptyPasswordHash()).ok());
        // FormCreate runs before open, as at start-up, so the window starts from the file just
        // written.
        form13().FormCreate();
        form13().open();
    }
    void TearDown() override {
        // The window is left through BitBtn2's handler before the file is removed.
        form13().BitBtn2Click();
        std::filesystem::remove_all(path());
        UiTest::TearDown();
    }

    static TForm13& form13() { return windows().password(); }
    static std::string path() { return passwordFilePath(dataDir()); }
    static QStringList& messages() { return dialogs::testHooks().messages; }
    static std::string firstLineOfFile() {
        // Gives what comes before the file's first CR or LF: for "abc\r\nx" it gives "abc". With
        // no line break the whole text comes back, and a failed read gives an empty string.
        const FileResult file = readTextFile(path(), kMaxSettingsFileBytes);
        return file.ok() ? file.value().substr(0, file.value().find_first_of("\r\n")) : std::string();
    }

    static void type(PasswordEdit* field, const QString& text) {
        // The field is cleared first, so each call sets the whole entry.
        field->clear();
        typeKeys(field, text);
    }
    static void press(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    // "Сменить пароль", then the three fields and "Сменить".
    static void change(const QString& oldPassword, const QString& newPassword, const QString& repeat) {
        // BitBtn3 switches to the change state; Edit2 takes the old password, Edit3 the new one,
        // Edit4 its repeat, and BitBtn4 submits.
        press(control<QPushButton>(form13(), "BitBtn3"));
        type(control<PasswordEdit>(form13(), "Edit2"), oldPassword);
        type(control<PasswordEdit>(form13(), "Edit3"), newPassword);
        type(control<PasswordEdit>(form13(), "Edit4"), repeat);
        press(control<QPushButton>(form13(), "BitBtn4"));
    }
    // "Сохранить" with the hint question answered "Нет": true when the password was taken.
    static bool passes(const QString& password) {
        // The list is cleared first so only this attempt's messages count; any outcome without
        // kWrong counts as passing.
        messages().clear();
        type(control<PasswordEdit>(form13(), "Edit1"), password);
        press(control<QPushButton>(form13(), "BitBtn1"));
        return !messages().contains(kWrong);
    }
};

// One key-filter case: name labels the case, keys drives the field, shown is the text the field
// must show and password what its buffer must hold.
struct KeyCase {
    const char* name;
    std::function<void(QLineEdit*)> keys;
    QString shown;
    QString password;
};

// Clicks each key in turn, all with the same modifiers.
void keys(QLineEdit* field, std::initializer_list<Qt::Key> list, Qt::KeyboardModifiers modifiers = {}) {
    for (const Qt::Key key : list) {
        QTest::keyClick(field, key, modifiers);
    }
}

// Derives from Password, so each case runs with the window open on the empty password.
class KeyFilter : public Password, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeyFilter, TheBufferHoldsThePasswordCharactersOfTheField) {
    PasswordEdit* field = control<PasswordEdit>(form13(), "Edit1");
    GetParam().keys(field);
    // The field shows a '*' for each password character and any other character as typed, while
    // password() holds only the password characters, in order.
    EXPECT_EQ(field->text(), GetParam().shown);
    EXPECT_EQ(field->password(), GetParam().password);
}

// For example, "яЁё*Я" shows "*Ёё**" and keeps "яЯ": Ё, ё and a typed '*' appear as typed and stay
// out of the buffer.
INSTANTIATE_TEST_SUITE_P(
    Password, KeyFilter,
    ::testing::Values(KeyCase{"threeCharacters", [](QLineEdit* f) { typeKeys(f, QStringLiteral("aЖ7")); },
                              "***", QStringLiteral("aЖ7")},
                      KeyCase{"blankAndPunctuationShownAndLeftOut",
                              [](QLineEdit* f) { typeKeys(f, QStringLiteral("ab c!")); }, "** *!", "abc"},
                      KeyCase{"yoAndStarAreNotPasswordCharacters",
                              [](QLineEdit* f) { typeKeys(f, QStringLiteral("яЁё*Я")); },
                              QStringLiteral("*Ёё**"), QStringLiteral("яЯ")},
                      KeyCase{"typingOverAllOfIt",
                              [](QLineEdit* f) {
                                  typeKeys(f, "abc");
                                  // Ctrl+A selects all three characters, so the typed x replaces
                                  // them: one '*' is shown and the buffer holds "x".
                                  QTest::keyClick(f, Qt::Key_A, Qt::ControlModifier);
                                  typeKeys(f, "x");
                              },
                              "*", "x"},
                      KeyCase{"typingOverPartOfIt",
                              [](QLineEdit* f) {
                                  typeKeys(f, "abcd");
                                  // Home, then two Shift+Right presses, select "ab", so the x
                                  // replaces them and the buffer becomes "xcd".
                                  keys(f, {Qt::Key_Home});
                                  keys(f, {Qt::Key_Right, Qt::Key_Right}, Qt::ShiftModifier);
                                  typeKeys(f, "x");
                              },
                              "***", "xcd"},
                      KeyCase{"backspaceToEmpty",
                              [](QLineEdit* f) {
                                  typeKeys(f, "abc");
                                  // Three backspaces remove all three characters, leaving both the
                                  // text and the buffer empty.
                                  keys(f, {Qt::Key_Backspace, Qt::Key_Backspace, Qt::Key_Backspace});
                              },
                              "", ""},
                      KeyCase{"backspaceTakesTheLastCharacterOutOfTheBuffer",
                              [](QLineEdit* f) {
                                  typeKeys(f, "abc");
                                  keys(f, {Qt::Key_Backspace});
                              },
                              "**", "ab"},
                      KeyCase{"backspaceInTheMiddle",
                              [](QLineEdit* f) {
                                  typeKeys(f, "abc");
                                  // Left puts the cursor before 'c', so backspace removes 'b' and
                                  // the buffer becomes "ac".
                                  keys(f, {Qt::Key_Left, Qt::Key_Backspace});
                              },
                              "**", "ac"},
                      KeyCase{"deleteAtTheStart",
                              [](QLineEdit* f) {
                                  typeKeys(f, "abc");
                                  // Delete at the start removes 'a', leaving "bc".
                                  keys(f, {Qt::Key_Home, Qt::Key_Delete});
                              },
                              "**", "bc"},
                      KeyCase{"backspaceOverAShownCharacter",
                              [](QLineEdit* f) {
                                  typeKeys(f, "a-b");
                                  // The field shows "*-*". Left puts the cursor before 'b', and
                                  // backspace removes the shown '-', which was never in the
                                  // buffer, so the buffer stays "ab".
                                  keys(f, {Qt::Key_Left, Qt::Key_Backspace});
                              },
                              "**", "ab"},
                      KeyCase{"pasteIsRefused",
                              [](QLineEdit* f) {
                                  typeKeys(f, "ab");
                                  // Ctrl+V leaves both the two stars and the buffer as they were.
                                  QTest::keyClick(f, Qt::Key_V, Qt::ControlModifier);
                              },
                              "**", "ab"}),
    CaseName());

TEST_F(Password, AnEmptyPasswordLetsTheEmptyEntryPassAndNothingElse) {
    // Opening the window raises no message by itself.
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_FALSE(passes("a"));
    EXPECT_TRUE(passes(""));
    // passes cleared the list, so the first message is the hint question raised by the accepted
    // empty entry.
    EXPECT_TRUE(messages().front().startsWith(QStringLiteral("Вы хотите сохранить"))) << "the hint question";
}

TEST_F(Password, AChangeWithMatchingNewPasswordsIsStoredHashed) {
    // The old password is the empty one SetUp wrote.
    change("", QStringLiteral("Кот7"), QStringLiteral("Кот7"));
    EXPECT_EQ(messages(), QStringList{kChanged});
    EXPECT_FALSE(form13().isVisible());
    // rfind with position 0 matches only at the start, so this checks that the file's first line
    // begins with $argon2id$.
    EXPECT_EQ(firstLineOfFile().rfind("$argon2id$", 0), 0u) << firstLineOfFile();

    // Reopened, the window checks against the new password, and the empty one is now refused.
    form13().open();
    EXPECT_FALSE(passes(""));
    EXPECT_TRUE(passes(QStringLiteral("Кот7")));
    form13().FormCreate(); // as after a restart
    EXPECT_TRUE(passes(QStringLiteral("Кот7")));
    EXPECT_FALSE(passes(QStringLiteral("кот7"))) << "letter case counts";
}

TEST_F(Password, AChangeWithDifferingNewPasswordsOrAWrongOldOneIsRefused) {
    // A repeat that differs in its last letter is refused with kWrong alone, and the file still
    // holds the hash SetUp wrote.
    change("", "abc", "abd");
    EXPECT_EQ(messages(), QStringList{kWrong});
    EXPECT_TRUE(control<QGroupBox>(form13(), "GroupBox1")->isVisible())
        << "the window stays in the change state";
    EXPECT_EQ(firstLineOfFile(), emptyPasswordHash());

    messages().clear();
    // A matching repeat with a wrong old password is refused the same way.
    change("x", "abc", "abc");
    EXPECT_EQ(messages(), QStringList{kWrong});
    // FormShow is called by hand before the entry is tried again.
    form13().FormShow();
    EXPECT_TRUE(passes("")) << "the old password still holds";
}

TEST_F(Password, TheOldShiftedFormIsTakenThenRewrittenAsAHash) {
    // The file is written in the old form: the password as cp1251 bytes shifted by kTextShift,
    // which FormCreate then reads.
    ASSERT_TRUE(
        testing::succeeded(writeFileAtomic(path(), shiftBytes(*utf8ToCp1251("Пароль1"), kTextShift))));
    form13().FormCreate();
    // A prefix of the right password is refused.
    EXPECT_FALSE(passes("Пароль"));
    EXPECT_NE(firstLineOfFile().rfind("$argon2id$", 0), 0u) << "a wrong entry leaves the file alone";
    EXPECT_TRUE(passes(QStringLiteral("Пароль1")));
    // Taking the right entry rewrites the file in hash form.
    EXPECT_EQ(firstLineOfFile().rfind("$argon2id$", 0), 0u) << "no longer kept in the clear";
    // Reading the rewritten file again still accepts the same password.
    form13().FormCreate();
    EXPECT_TRUE(passes(QStringLiteral("Пароль1")));
}

TEST_F(Password, TheTwoStatesShowTheirControls) {
    TForm13& w = form13();
    // The entry state's height is kept to compare with the change state and with the height after
    // reopening.
    const int entryHeight = w.height();
    EXPECT_TRUE(control<QGroupBox>(w, "GroupBox1")->isHidden());
    EXPECT_TRUE(control<PasswordEdit>(w, "Edit1")->isEnabled());
    // BitBtn3 makes the window more than 150 px taller, shows GroupBox1 and disables the entry
    // field and its three buttons.
    press(control<QPushButton>(w, "BitBtn3"));
    EXPECT_GT(w.height(), entryHeight + 150);
    EXPECT_FALSE(control<QGroupBox>(w, "GroupBox1")->isHidden());
    for (QWidget* entry : std::initializer_list<QWidget*>{
             control<PasswordEdit>(w, "Edit1"), control<QPushButton>(w, "BitBtn1"),
             control<QPushButton>(w, "BitBtn2"), control<QPushButton>(w, "BitBtn3")}) {
        EXPECT_FALSE(entry->isEnabled()) << entry->objectName().toStdString();
    }
    // Text typed into the old-password field must not survive a hide and reopen.
    type(control<PasswordEdit>(w, "Edit2"), "abc");
    w.hide();
    w.open();
    EXPECT_TRUE(control<QGroupBox>(w, "GroupBox1")->isHidden()) << "every showing begins in the entry state";
    EXPECT_EQ(w.height(), entryHeight);
    // Both the shown text and the buffer of Edit2 are empty again.
    EXPECT_EQ(control<PasswordEdit>(w, "Edit2")->text(), QString());
    EXPECT_EQ(control<PasswordEdit>(w, "Edit2")->password(), QString());
}

// The window says what the password opens; for a hint it keeps its own captions.
TEST_F(Password, TheWordingNamesWhatThePasswordOpens) {
    TForm13& w = form13();
    struct Case {
        PasswordPurpose purpose;
        const char* label;
        const char* button;
        const char* firstPasswordNote;
    };
    // Each purpose sets its own label, first-button caption and first-password note, and the label
    // must end within the window's width.
    const Case cases[] = {
        {PasswordPurpose::TaskEditor, "Пароль для редактора задач:", "Открыть", "открыть редактор задач"},
        {PasswordPurpose::SaveHint, "Введите пароль для сохранения:", "Сохранить", "сохранять подсказки"},
    };
    for (const Case& c : cases) {
        w.open(c.purpose);
        EXPECT_EQ(control<QLabel>(w, "Label1")->text(), QString::fromUtf8(c.label));
        EXPECT_EQ(control<QPushButton>(w, "BitBtn1")->text(), QString::fromUtf8(c.button));
        EXPECT_TRUE(
            control<QLabel>(w, "noPasswordNote")->text().contains(QString::fromUtf8(c.firstPasswordNote)))
            << control<QLabel>(w, "noPasswordNote")->text().toStdString();
        EXPECT_LE(control<QLabel>(w, "Label1")->geometry().right(), w.width()) << c.label;
        // The window is left before the next purpose opens it.
        w.BitBtn2Click();
    }
}

TEST_F(Password, EnterChecksAndEscapeCloses) {
    TForm13& w = form13();
    // Esc belongs to the active window: until the password window is active it opens the chooser.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    type(control<PasswordEdit>(w, "Edit1"), "zzz");
    // Return in the entry field checks the entry: "zzz" gives kWrong alone and the window stays
    // open.
    QTest::keyClick(control<PasswordEdit>(w, "Edit1"), Qt::Key_Return);
    EXPECT_EQ(messages(), QStringList{kWrong});
    EXPECT_TRUE(w.isVisible());
    // Escape in the same field hides the window.
    QTest::keyClick(control<PasswordEdit>(w, "Edit1"), Qt::Key_Escape);
    EXPECT_FALSE(w.isVisible());
}

// The new password holds until the program ends, but the window does not claim success.
TEST_F(Password, APasswordFileThatCannotBeWrittenIsReportedByName) {
    std::filesystem::remove(path());
    // With a folder in the file's place, writing the new password fails.
    std::filesystem::create_directory(path()); // a folder where the file should go
    change("", "abc", "abc");
    ASSERT_EQ(messages().size(), 1);
    // The single message names the file 3-2-1.pds, and the window stays in its change state.
    EXPECT_TRUE(messages().front().contains(QStringLiteral("3-2-1.pds"))) << messages().front().toStdString();
    EXPECT_TRUE(control<QGroupBox>(form13(), "GroupBox1")->isVisible());
    // After FormShow the new password "abc" is accepted, although it could not be saved.
    form13().FormShow();
    EXPECT_TRUE(passes("abc"));
}

// A fresh data folder has no password file: the window asks for a password to be set first, and
// nothing lets a hint be saved until then.
TEST_F(Password, WithoutAPasswordFileTheWindowOpensToSetOneFirst) {
    TForm13& w = form13();
    // The window is left, the file removed and FormCreate rerun, so the window starts as on a data
    // folder without a password file.
    w.BitBtn2Click();
    std::filesystem::remove(path());
    w.FormCreate();
    w.open();
    EXPECT_TRUE(messages().isEmpty()) << "no error box";
    // It opens in the change state with the first-password note shown, and the old-password field
    // and the save button disabled.
    EXPECT_FALSE(control<QGroupBox>(w, "GroupBox1")->isHidden());
    EXPECT_FALSE(control<QLabel>(w, "noPasswordNote")->isHidden());
    EXPECT_FALSE(control<PasswordEdit>(w, "Edit2")->isEnabled()) << "there is no old password to type";
    EXPECT_FALSE(control<QPushButton>(w, "BitBtn1")->isEnabled());
    // Neither Return in the new-password field nor a direct BitBtn1Click raises the hint question.
    QTest::keyClick(control<PasswordEdit>(w, "Edit3"), Qt::Key_Return);
    w.BitBtn1Click();
    EXPECT_FALSE(messages().join("").contains(QStringLiteral("Вы хотите сохранить"))) << "no hint question";

    // An empty new password and repeat are refused with one message, and no file is written.
    type(control<PasswordEdit>(w, "Edit3"), "");
    type(control<PasswordEdit>(w, "Edit4"), "");
    press(control<QPushButton>(w, "BitBtn4"));
    EXPECT_EQ(messages().size(), 1) << "an empty password is refused";
    EXPECT_FALSE(std::filesystem::exists(path()));

    messages().clear();
    // A matching Кот7 is stored and reported with kChanged alone.
    type(control<PasswordEdit>(w, "Edit3"), QStringLiteral("Кот7"));
    type(control<PasswordEdit>(w, "Edit4"), QStringLiteral("Кот7"));
    press(control<QPushButton>(w, "BitBtn4"));
    EXPECT_EQ(messages(), QStringList{kChanged});
    // The next showing is the entry state with the note hidden, and only Кот7 passes.
    w.open();
    EXPECT_TRUE(control<QGroupBox>(w, "GroupBox1")->isHidden())
        << "once set, the window opens in its entry state";
    EXPECT_TRUE(control<QLabel>(w, "noPasswordNote")->isHidden());
    EXPECT_FALSE(passes(""));
    EXPECT_TRUE(passes(QStringLiteral("Кот7")));
}

// "Сменить" takes the default role when it is clicked; the next showing gives it back to "Сохранить".
TEST_F(Password, EnterSavesAfterAPasswordChange) {
    change("", QStringLiteral("Кот7"), QStringLiteral("Кот7"));
    ASSERT_EQ(messages(), QStringList{kChanged});
    form13().open();
    messages().clear();
    type(control<PasswordEdit>(form13(), "Edit1"), QStringLiteral("Кот7"));
    // Return in the entry field after reopening acts on Сохранить: the right password raises the
    // hint question as the only message.
    QTest::keyClick(control<PasswordEdit>(form13(), "Edit1"), Qt::Key_Return);
    ASSERT_EQ(messages().size(), 1);
    EXPECT_TRUE(messages().front().startsWith(QStringLiteral("Вы хотите сохранить"))) << "the hint question";
}

TEST_F(Password, Screenshot) {
    const QByteArray folder = qgetenv("KUZBRIK_SCREENSHOTS");
    if (folder.isEmpty()) {
        GTEST_SKIP() << "set KUZBRIK_SCREENSHOTS to a folder to save screenshots";
    }
    // The entry is typed with a blank, so the picture shows stars and a shown character together.
    typeKeys(control<PasswordEdit>(form13(), "Edit1"), "ab c");
    form13().grab().save(QString::fromLocal8Bit(folder) + QStringLiteral("/password-entry.png"));
    // BitBtn3 shows the change state for the second picture.
    press(control<QPushButton>(form13(), "BitBtn3"));
    form13().grab().save(QString::fromLocal8Bit(folder) + QStringLiteral("/password-change.png"));
    // The window is left, the file removed and FormCreate rerun, so the third picture shows the
    // first-password state.
    form13().BitBtn2Click();
    std::filesystem::remove(path());
    form13().FormCreate();
    form13().open();
    form13().grab().save(QString::fromLocal8Bit(folder) + QStringLiteral("/password-first.png"));
}

} // namespace
} // namespace kuzbrik::testing
