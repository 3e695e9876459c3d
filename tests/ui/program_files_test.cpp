/*
 * Tests loading and saving program files through the main form's actions, with Qt's own dialogs
 * checked in a second block at the end. Each test gets a fresh temporary folder from the
 * ProgramFiles fixture, along with helpers that write raw bytes into it and read a file back byte
 * for byte. A file name is queued in dialogs::testHooks().fileNames before an action is triggered,
 * and the action's handler takes that name in place of a dialog. Any message the handlers show is
 * collected in testHooks().messages. Triggering an action with no name queued acts as a cancelled
 * dialog, as the cancel test checks.
 */
#include "temp_folder.h"
#include "ui_fixture.h"

#include "text/encoding.h"
#include "ui/common/dialogs.h"
#include "ui/main_window/Unit8.h"
#include "ui/main_window/program_dialogs.h"
#include "ui/main_window/windows.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <unistd.h>

namespace kuzbrik::testing {
namespace {

namespace fs = std::filesystem;

class ProgramFiles : public UiTest {
protected:
    // The base SetUp runs first so that the form the tests drive exists; then every test gets a
    // new temporary folder.
    void SetUp() override {
        UiTest::SetUp();
        folder_.emplace();
    }
    // A failed test can leave the clear question open; BitBtn2 is the "Нет" answer, so closing the
    // question this way does not empty the editor. The folder is removed before the base TearDown
    // runs.
    void TearDown() override {
        if (windows().clearQuestion().isVisible()) {
            windows().clearQuestion().BitBtn2Click();
        }
        folder_.reset();
        UiTest::TearDown();
    }
    // Joins a name onto the temporary folder; the cancel test uses path("") as the folder itself.
    QString path(const std::string& name) const { return QString::fromStdString(folder_->at(name)); }
    // Reads the file in binary mode, so CR LF pairs and Windows-1251 bytes reach the comparison
    // unchanged.
    static std::string bytesOf(const QString& file) {
        std::ifstream in(file.toStdString(), std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }
    void writeBytes(const std::string& name, const std::string& bytes) const { folder_->write(name, bytes); }
    // The name must be queued before the trigger, because the handler reads it at that moment;
    // open below works the same way.
    static void save(const QString& file) {
        dialogs::testHooks().fileNames.push_back(file);
        controls().N59->trigger();
    }
    static void open(const QString& file) {
        dialogs::testHooks().fileNames.push_back(file);
        controls().N58->trigger();
    }
    static QString text() { return controls().Memo1->toPlainText(); }

private:
    // Kept optional so that SetUp can make it and TearDown can remove it before the base fixture
    // is torn down.
    std::optional<TempFolder> folder_; // made fresh for every test
};

// Saved with CR LF between lines and none after the last; Windows-1251 unless a character does not
// fit, then UTF-8; loaded back line for line.
TEST_F(ProgramFiles, SaveAndLoadRoundTripInBothEncodings) {
    // fitsCp1251 chooses which bytes the saved file must hold: the Windows-1251 bytes of the text,
    // or its UTF-8 bytes unchanged.
    struct Case {
        const char* name;
        const char* program;
        bool fitsCp1251;
    };
    const Case cases[] = {
        {"Windows-1251", "программа Тест\nначало\n  вправо 3\n\tвниз\nконец", true},
        {"outside Windows-1251", "программа Стрелка → вправо\nначало\n  вправо 3 字\nконец", false},
        {"one line", "начало", true},
        {"empty lines inside", "начало\n\n\nконец", true},
    };
    // Every case saves to the same "saved.prg", so each one overwrites the file the previous case
    // wrote.
    for (const Case& c : cases) {
        const QString program = QString::fromUtf8(c.program);
        controls().Memo1->setPlainText(program);
        save(path("saved.prg"));
        // The expected bytes replace each LF with CR LF and add nothing at the end; for example,
        // "начало\n\n\nконец" becomes "начало\r\n\r\n\r\nконец".
        const std::string utf8 = program.toStdString();
        std::string crlf;
        for (char ch : utf8) {
            crlf += ch == '\n' ? std::string("\r\n") : std::string(1, ch);
        }
        const std::string bytes = bytesOf(path("saved.prg"));
        // The cases with "→" or "字" cannot be written in Windows-1251, so their file must hold the
        // UTF-8 bytes as they are.
        EXPECT_EQ(bytes, c.fitsCp1251 ? *utf8ToCp1251(crlf) : crlf) << c.name;
        // Different text is put in first, so the load that follows must really replace it.
        controls().Memo1->setPlainText(QStringLiteral("другое"));
        open(path("saved.prg"));
        EXPECT_EQ(text(), program) << c.name;
        // A round trip shows no message, in either encoding.
        EXPECT_TRUE(dialogs::testHooks().messages.isEmpty()) << c.name;
    }
}

TEST_F(ProgramFiles, FilesWrittenElsewhereLoadLineForLine) {
    struct Case {
        const char* name;
        std::string bytes;
        const char* lines;
    };
    // Any of CR LF, LF or a lone CR ends a line, and a break at the very end adds no empty last
    // line: "a\rb\r" loads as "a\nb". A file that is not UTF-8 loads as Windows-1251.
    const Case cases[] = {
        {"LF, UTF-8", "начало\n  вверх\nконец\n", "начало\n  вверх\nконец"},
        {"LF, Windows-1251", *utf8ToCp1251("начало\n  вверх\nконец"), "начало\n  вверх\nконец"},
        {"lone CR", "a\rb\r", "a\nb"},
        {"mixed", "a\r\nb\nc\rd", "a\nb\nc\nd"},
        {"empty file", "", ""},
    };
    for (const Case& c : cases) {
        writeBytes("other.prg", c.bytes);
        controls().Memo1->setPlainText(QStringLiteral("старое"));
        open(path("other.prg"));
        EXPECT_EQ(text(), QString::fromUtf8(c.lines)) << c.name;
    }
}

// A name without an extension gets ".prg", and only that file is made. An empty editor writes zero
// bytes, with no line break.
TEST_F(ProgramFiles, AnEmptyEditorGivesAnEmptyFileAndANameGetsPrg) {
    save(path("пустая"));
    ASSERT_TRUE(fs::exists(fs::u8path(path("пустая.prg").toStdString())));
    EXPECT_EQ(bytesOf(path("пустая.prg")), "");
    EXPECT_FALSE(fs::exists(fs::u8path(path("пустая").toStdString())));
    controls().Memo1->setPlainText(QStringLiteral("начало"));
    save(path("named.txt")); // a name with its own extension stays as typed
    // "начало" fits Windows-1251, so the file holds its Windows-1251 bytes.
    EXPECT_EQ(bytesOf(path("named.txt")), *utf8ToCp1251("начало"));
}

// A failure names the file; the editor keeps its text, and an old file stays whole.
TEST_F(ProgramFiles, FilesThatCannotBeReadOrWrittenSaySoAndKeepTheText) {
    // An ordinary file named "file" serves as a bogus folder, "old.prg" holds bytes that must
    // survive, and a folder named "folder.prg" is something that can be neither written over nor
    // read as a file.
    writeBytes("file", "x");
    writeBytes("old.prg", "старый");
    fs::create_directory(fs::u8path(path("folder.prg").toStdString()));
    struct Case {
        const char* name;
        bool saving;
        QString file;
    };
    const Case cases[] = {
        {"save into a file taken for a folder", true, path("file") + "/new.prg"},
        {"save into a missing folder", true, path("missing") + "/new.prg"},
        {"save over a folder", true, path("folder.prg")},
        {"open a missing file", false, path("missing.prg")},
        {"open a folder", false, path("folder.prg")},
    };
    for (const Case& c : cases) {
        dialogs::testHooks().messages.clear();
        controls().Memo1->setPlainText(QStringLiteral("начало\nконец"));
        // Each failing case must show exactly one message, and that message must contain the full
        // path it was given.
        c.saving ? save(c.file) : open(c.file);
        ASSERT_EQ(dialogs::testHooks().messages.size(), 1) << c.name;
        EXPECT_TRUE(dialogs::testHooks().messages.front().contains(c.file))
            << c.name << ": " << dialogs::testHooks().messages.front().toStdString();
        EXPECT_EQ(text(), QStringLiteral("начало\nконец")) << c.name;
    }
    EXPECT_EQ(bytesOf(path("old.prg")), "старый");
}

// No names are queued, so both dialogs count as cancelled: the text stays, no message appears, and
// the temporary folder stays empty.
TEST_F(ProgramFiles, CancelledDialogsChangeNothing) {
    controls().Memo1->setPlainText(QStringLiteral("начало"));
    controls().N58->trigger();
    controls().N59->trigger();
    EXPECT_EQ(text(), QStringLiteral("начало"));
    EXPECT_TRUE(dialogs::testHooks().messages.isEmpty());
    EXPECT_TRUE(fs::is_empty(fs::u8path(path("").toStdString())));
}

TEST_F(ProgramFiles, DialogsStartInTheProgramsFolderAndLeaveTheWorkingFolder) {
    const FileDialogSettings opening = openProgramDialog(dataDir());
    const FileDialogSettings saving = saveProgramDialog(dataDir());
    EXPECT_EQ(opening.title, QStringLiteral("Загрузка программы"));
    EXPECT_EQ(saving.title, QStringLiteral("Сохранение программы"));
    for (const FileDialogSettings& settings : {opening, saving}) {
        EXPECT_EQ(settings.filter, QStringLiteral("Программы (*.prg)"));
        // Both dialogs start in the "programms" folder under dataDir().
        EXPECT_EQ(settings.folder.toStdString(), (fs::path(dataDir()) / "programms").string());
    }
    const QString working = QDir::currentPath();
    save(path("a.prg"));
    open(path("a.prg"));
    // Saving and loading must not change the process's current folder.
    EXPECT_EQ(QDir::currentPath(), working);
}

// A class folder the pupil may only read: "Сохранить..." starts in the pupil's own working folder,
// where the program can be kept; "Открыть..." still starts among the class folder's programs. Root may
// write anywhere, so this runs as an ordinary user (scripts/refused-writes-tests.sh does it in CI).
TEST_F(ProgramFiles, SavingFromAReadOnlyClassFolderStartsInThePupilsOwnFolder) {
    // Root can write even where the permissions forbid it, so the read-only folder would not be
    // refused.
    if (::geteuid() == 0) {
        GTEST_SKIP() << "root may write anywhere; run as an ordinary user";
    }
    const fs::path classPrograms = fs::path(dataDir()) / "programms";
    const fs::path ownPrograms =
        fs::path(qEnvironmentVariable("XDG_DATA_HOME").toStdString()) / "kuzbrik/programms";
    fs::create_directories(ownPrograms);
    const fs::perms before = fs::status(classPrograms).permissions();
    // 0555 leaves reading and entering the folder to everyone but takes write permission from all.
    // The permissions are put back before any ASSERT, so a failing assertion cannot leave the
    // folder read-only.
    fs::permissions(classPrograms, fs::perms(0555));
    // No names are queued, so both dialogs are cancelled, but the hooks record each dialog's
    // starting folder: first the save dialog's, then the open dialog's.
    controls().N59->trigger();
    controls().N58->trigger();
    fs::permissions(classPrograms, before);
    // Removes the "kuzbrik" folder made under XDG_DATA_HOME, not only "programms".
    fs::remove_all(ownPrograms.parent_path());
    ASSERT_EQ(dialogs::testHooks().fileFolders.size(), 2);
    EXPECT_EQ(dialogs::testHooks().fileFolders[0].toStdString(), ownPrograms.string());
    EXPECT_EQ(dialogs::testHooks().fileFolders[1].toStdString(), classPrograms.string());
}

// Both copies of each command run the same handler.
TEST_F(ProgramFiles, BothMenusCarryTheCommands) {
    // The file holds the action's own name, so the text that loads shows which action loaded it.
    for (const char* name : {"N1", "N58"}) {
        writeBytes("menu.prg", name);
        controls().Memo1->setPlainText(QStringLiteral("x"));
        dialogs::testHooks().fileNames.push_back(path("menu.prg"));
        control<QAction>(&form1(), name)->trigger();
        EXPECT_EQ(text(), QString::fromLatin1(name));
    }
    // Names are ASCII with no line break, so the saved bytes are the same in either encoding.
    for (const char* name : {"N2", "N59"}) {
        controls().Memo1->setPlainText(QString::fromLatin1(name));
        dialogs::testHooks().fileNames.push_back(path("menu.prg"));
        control<QAction>(&form1(), name)->trigger();
        EXPECT_EQ(bytesOf(path("menu.prg")), name);
    }
    // Each "new" action must open the clear question; BitBtn2 closes it again before the next
    // action is tried.
    for (const char* name : {"N3", "N57"}) {
        control<QAction>(&form1(), name)->trigger();
        EXPECT_TRUE(windows().clearQuestion().isVisible()) << name;
        windows().clearQuestion().BitBtn2Click();
    }
}

TEST_F(ProgramFiles, NewAsksAndOnlyYesClears) {
    TForm8& question = windows().clearQuestion();
    // Four ways to answer the question; only Enter must clear the editor, so Enter acts as the
    // "Да" answer.
    const std::pair<const char*, std::function<void()>> answers[] = {
        {"Нет", [&] { QTest::mouseClick(control<QPushButton>(question, "BitBtn2"), Qt::LeftButton); }},
        {"Esc", [&] { QTest::keyClick(&question, Qt::Key_Escape); }},
        {"close box", [&] { question.close(); }},
        {"Enter", [&] { QTest::keyClick(&question, Qt::Key_Return); }},
    };
    for (const auto& [name, answer] : answers) {
        controls().Memo1->setPlainText(QStringLiteral("начало"));
        controls().N57->trigger();
        EXPECT_TRUE(question.isVisible()) << name;
        // While the question is open, the main form is disabled.
        EXPECT_FALSE(form1().isEnabled()) << name;
        answer();
        EXPECT_FALSE(question.isVisible()) << name;
        EXPECT_TRUE(form1().isEnabled()) << name;
        // Expects an empty editor only for the "Enter" answer.
        EXPECT_EQ(text().isEmpty(), std::string(name) == "Enter") << name;
    }
    EXPECT_EQ(question.windowTitle(), QStringLiteral("Кузябрик 4.0"));
    EXPECT_EQ(control<QLabel>(question, "Label1")->text(), QStringLiteral("Очистить окно программы?"));
    EXPECT_EQ(question.size(), QSize(238, 75));
}

TEST_F(ProgramFiles, UndoAfterYesBringsTheProgramBack) {
    controls().Memo1->clear();
    // The text is typed key by key, so that it goes into the editor's undo history.
    QTest::keyClicks(controls().Memo1, "abc");
    controls().N57->trigger();
    // BitBtn1 is the "Да" answer; the clearing it does must be undoable with Ctrl+Z.
    QTest::mouseClick(control<QPushButton>(&windows().clearQuestion(), "BitBtn1"), Qt::LeftButton);
    ASSERT_TRUE(text().isEmpty());
    QTest::keyClick(controls().Memo1, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(text(), QStringLiteral("abc"));
}

// "Новый" during a run: "Да" empties the hidden editor; the run's own copy is untouched.
TEST_F(ProgramFiles, NewDuringARunEmptiesTheHiddenEditor) {
    controls().Memo1->setPlainText(QStringLiteral("начало"));
    // A run is marked active by hand and the editor is hidden, as during a run; clearing must
    // still empty the editor and must leave runActive set.
    session().runState.runActive = true;
    controls().Memo1->hide();
    controls().N57->trigger();
    QTest::mouseClick(control<QPushButton>(&windows().clearQuestion(), "BitBtn1"), Qt::LeftButton);
    EXPECT_TRUE(text().isEmpty());
    EXPECT_TRUE(session().runState.runActive);
}

} // namespace
} // namespace kuzbrik::testing

namespace kuzbrik::testing {
namespace {

// Qt's own dialogs speak Russian: the translations are installed and loaded.
TEST(StandardDialogs, FileDialogAndMessageBoxButtonsAreInRussian) {
    QFileDialog dialog(nullptr, QStringLiteral("Открыть программу"), QDir::tempPath(),
                       QStringLiteral("*.prg"));
    // Without a native dialog, Qt builds its own widgets, whose button and label texts
    // findChildren can read.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    QStringList texts;
    for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
        texts << button->text();
    }
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
        texts << label->text();
    }
    // The Open button may be labelled with or without its "&" mnemonic.
    EXPECT_TRUE(texts.contains(QStringLiteral("&Открыть")) || texts.contains(QStringLiteral("Открыть")))
        << texts.join(" | ").toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("Отмена"))) << texts.join(" | ").toStdString();
    EXPECT_FALSE(texts.contains(QStringLiteral("Cancel")));
    EXPECT_FALSE(texts.contains(QStringLiteral("Look in:")));

    QMessageBox box(QMessageBox::Information, QStringLiteral("Кузябрик 4.0"), QStringLiteral("текст"),
                    QMessageBox::Ok | QMessageBox::Cancel);
    EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), QStringLiteral("Отмена"));
}

} // namespace
} // namespace kuzbrik::testing
