// The pupil's unsaved text between starts: kept with its task, brought back with it, set aside on
// "Нет", refused with a message when it is larger than a program file may be, and a keeper that
// cannot write says so once.
#include "ui_fixture.h"

#include "text/file_limits.h"
#include "ui/common/dialogs.h"
#include "ui/main_window/kept_text.h"
#include "ui/main_window/unsaved_text.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <filesystem>

#include <sys/stat.h>

namespace kuzbrik::testing {
namespace {

namespace fs = std::filesystem;

// The tests compare the recorded messages against this exact wording, so it must match what the
// window asks on a new start when a kept text is found.
const QString kQuestion = QStringLiteral("Восстановить программу, которая не была сохранена?");
const QString kUndoNote = QStringLiteral("Ctrl+Z вернёт программу");

QString fileText(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QStringLiteral("<none>");
}

// The parent folder is created first because a test may have removed it with removeFiles; a failed
// open stops the calling test through ASSERT_TRUE, which in a void helper only returns from the
// helper.
void writeFile(const QString& path, const QString& text) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(text.toUtf8());
}

class UnsavedTextTest : public UiTest {
protected:
    // The files are removed after the base reset and again before the base teardown, so each test
    // starts and ends with no kept text, task name or backup on disk, whatever an earlier test
    // left.
    void SetUp() override {
        UiTest::SetUp();
        removeFiles();
    }
    void TearDown() override {
        removeFiles();
        UiTest::TearDown();
    }
    // remove_all also takes the folders that two tests put in the file's place; the error code is
    // ignored, so a path that does not exist is no failure.
    static void removeFiles() {
        for (const QString& path :
             {UnsavedText::path(), UnsavedText::taskPath(), UnsavedText::backupPath()}) {
            std::error_code ignored;
            fs::remove_all(QFile::encodeName(path).toStdString(), ignored);
        }
    }
    // What a new start does: offers the kept text and goes on in the event loop until the offer is done.
    static void nextStart() {
        environment().offerUnsavedText();
        waitForUnsavedOffer();
    }
    // The window as a new start shows it: no task, an empty editor; the files on disk stay as they are.
    static void freshWindow() {
        // The resets between hold and release give the window a new start's look; the first test
        // then expects the files on disk still to hold "abc" and "Дорожка", so these changes must
        // not reach the kept files.
        unsavedText().hold();
        form1().clearEditor();
        session().assets.name.clear();
        controls().Label2->setText(QStringLiteral("Задача не загружена"));
        // It is switched off here so that a restore can be seen to enable it again, as loading a
        // task through the chooser does.
        controls().BitBtn6->setEnabled(false);
        form1().resetField();
        unsavedText().release();
    }
    static QPlainTextEdit& editor() { return *controls().Memo1; }
    static QString note() {
        return controls().statusExplanation->isHidden() ? QString() : controls().statusExplanation->text();
    }
};

TEST_F(UnsavedTextTest, TheKeptTextComesBackWithTheTaskItWasWrittenFor) {
    loadTask("Дорожка");
    form1().taskLoaded("Дорожка", false);
    QTest::keyClicks(&editor(), "abc");
    // flush makes the keeper write now, so the files can be checked at once instead of after a
    // pause.
    unsavedText().flush();
    EXPECT_EQ(fileText(UnsavedText::path()), QStringLiteral("abc"));
    EXPECT_EQ(fileText(UnsavedText::taskPath()), QStringLiteral("Дорожка"))
        << "the task is kept with the text";

    freshWindow();
    // One queued "yes" answers the restore question; messages must then hold that question alone,
    // so no other message box may appear during the start.
    dialogs::testHooks().confirmations.push_back(true);
    nextStart();
    EXPECT_EQ(dialogs::testHooks().messages, QStringList{kQuestion});
    EXPECT_EQ(editor().toPlainText(), QStringLiteral("abc"));
    EXPECT_EQ(controls().Label2->text(), QStringLiteral("Дорожка"));
    EXPECT_TRUE(controls().BitBtn6->isEnabled()) << "loaded as the chooser loads it";
    EXPECT_TRUE(QFile::exists(UnsavedText::path())) << "still unsaved, still kept";
    EXPECT_FALSE(editor().isReadOnly());
}

TEST_F(UnsavedTextTest, LoadingATaskOverAProgramSaysThatCtrlZBringsItBack) {
    setProgram("вверх 1");
    // Loading a task over a non-empty editor empties it without a message box and shows the undo
    // note instead; one Ctrl+Z then brings the whole program back.
    form1().taskLoaded("Дорожка", false);
    EXPECT_TRUE(editor().toPlainText().isEmpty());
    EXPECT_TRUE(note().contains(kUndoNote)) << note().toStdString();
    EXPECT_TRUE(controls().Label1->text().isEmpty()) << "the status line is as the load leaves it";
    EXPECT_TRUE(dialogs::testHooks().messages.isEmpty()) << "no message box";
    QTest::keyClick(&editor(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(editor().toPlainText(), QStringLiteral("вверх 1"));
    EXPECT_TRUE(note().isEmpty()) << "the note goes once the text changes";

    // With an empty editor there is nothing to bring back, so the same load shows no note.
    form1().clearEditor();
    form1().taskLoaded("Дорожка", false);
    EXPECT_TRUE(note().isEmpty()) << "an empty editor loses nothing";
}

TEST_F(UnsavedTextTest, NoKeepsTheTextInABackupUntilTheNextStart) {
    writeFile(UnsavedText::path(), QStringLiteral("начало\nконец"));
    writeFile(UnsavedText::taskPath(), QStringLiteral("Дорожка"));
    // A "no" empties the editor, leaves no task loaded, moves the text into the backup and removes
    // the text and task files; the note names the backup path. The second start finds no text
    // file, so it asks nothing and removes the backup.
    dialogs::testHooks().confirmations.push_back(false);
    nextStart();
    EXPECT_TRUE(editor().toPlainText().isEmpty());
    EXPECT_EQ(controls().Label2->text(), QStringLiteral("Задача не загружена"));
    EXPECT_EQ(fileText(UnsavedText::backupPath()), QStringLiteral("начало\nконец"));
    EXPECT_FALSE(QFile::exists(UnsavedText::path()));
    EXPECT_FALSE(QFile::exists(UnsavedText::taskPath()));
    EXPECT_TRUE(note().contains(UnsavedText::backupPath())) << note().toStdString();

    dialogs::testHooks().messages.clear();
    nextStart();
    EXPECT_TRUE(dialogs::testHooks().messages.isEmpty()) << "not offered again";
    EXPECT_FALSE(QFile::exists(UnsavedText::backupPath())) << "kept for one more start only";
}

// A folder in the file's place is refused to every user, root included.
TEST_F(UnsavedTextTest, AKeeperThatCannotWriteSaysSoOnceNamingTheFile) {
    // The message must start with the fixed phrase, name the path and say the path is a folder
    // ("папка"); the second failing flush adds no message.
    ASSERT_TRUE(QDir().mkpath(UnsavedText::path() + QStringLiteral("/inside")));
    QTest::keyClicks(&editor(), "abc");
    unsavedText().flush();
    ASSERT_EQ(dialogs::testHooks().messages.size(), 1);
    const QString message = dialogs::testHooks().messages.front();
    EXPECT_TRUE(message.startsWith(QStringLiteral("Набранная программа не сохраняется")))
        << message.toStdString();
    EXPECT_TRUE(message.contains(UnsavedText::path())) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("папка"))) << message.toStdString();
    QTest::keyClicks(&editor(), "d");
    unsavedText().flush();
    EXPECT_EQ(dialogs::testHooks().messages.size(), 1) << "said once";

    // Once the folder is gone the next write succeeds and holds all the typed text, "abcde",
    // because the editor kept every keystroke; that good write lets the bare folder put back in
    // the file's place bring a second message.
    removeFiles();
    QTest::keyClicks(&editor(), "e");
    unsavedText().flush();
    EXPECT_EQ(fileText(UnsavedText::path()), QStringLiteral("abcde"));
    removeFiles();
    ASSERT_TRUE(QDir().mkpath(UnsavedText::path()));
    QTest::keyClicks(&editor(), "f");
    unsavedText().flush();
    EXPECT_EQ(dialogs::testHooks().messages.size(), 2) << "a new failure after a good write is said again";
}

TEST_F(UnsavedTextTest, ATextLargerThanAProgramFileIsNotRestoredButSetAside) {
    writeFile(UnsavedText::path(), QString());
    // resize_file grows the empty file to one byte over kMaxProgramFileBytes, which triggers the
    // size refusal without writing that much text.
    fs::resize_file(QFile::encodeName(UnsavedText::path()).toStdString(), kMaxProgramFileBytes + 1);
    nextStart();
    // The start shows one message and no question: it names the file, the "64 МБ" limit and the
    // backup path. The editor stays empty and writable, and the backup keeps the full size, so the
    // text is moved aside whole.
    ASSERT_EQ(dialogs::testHooks().messages.size(), 1) << "no question";
    const QString message = dialogs::testHooks().messages.front();
    EXPECT_TRUE(message.contains(UnsavedText::path())) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("64 МБ"))) << message.toStdString();
    EXPECT_TRUE(message.contains(UnsavedText::backupPath())) << message.toStdString();
    EXPECT_TRUE(editor().toPlainText().isEmpty());
    EXPECT_FALSE(editor().isReadOnly());
    EXPECT_EQ(fs::file_size(QFile::encodeName(UnsavedText::backupPath()).toStdString()),
              kMaxProgramFileBytes + 1);
}

// A large text goes in piece by piece: the event loop turns between the pieces, and the whole
// restore is one edit.
TEST_F(UnsavedTextTest, ALargeTextComesBackWhileTheWindowAnswers) {
    QString text;
    // The lines are 10 to 14 characters long ("  вверх 0\n" up to "  вверх 59999\n"), so the text
    // is about 830 000 characters, far more than one piece.
    for (int i = 0; i < 60000; ++i) {
        text += QStringLiteral("  вверх %1\n").arg(i);
    }
    writeFile(UnsavedText::path(), text);
    int turns = 0;
    QString progress;
    // A zero-interval timer fires whenever the event loop turns; its count shows the loop ran
    // between pieces, and the first non-empty note it catches is the progress note shown during
    // the restore.
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&turns, &progress] {
        ++turns;
        if (progress.isEmpty()) {
            progress = note();
        }
    });
    ticker.start(0);
    dialogs::testHooks().confirmations.push_back(true);
    environment().offerUnsavedText();
    // The editor is already read-only when the offer call returns, so the restore is still going
    // on and ends only in the event loop.
    EXPECT_TRUE(editor().isReadOnly()) << "the pupil cannot type into a text still coming in";
    waitForUnsavedOffer();
    EXPECT_GT(turns, 3);
    EXPECT_TRUE(progress.contains(QStringLiteral("восстанавливается"))) << progress.toStdString();
    EXPECT_TRUE(note().isEmpty()) << "the progress goes when the text is in";
    EXPECT_EQ(editor().toPlainText(), text);
    // One Ctrl+Z empties the editor, which shows that the pieces went in as a single edit.
    QTest::keyClick(&editor(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(editor().toPlainText().isEmpty());
}

// The end of a pause hands the text to the worker; it writes the plain text, and writes again only
// a text that differs from the one the file holds (the atomic write makes a new file each time).
TEST_F(UnsavedTextTest, TheWorkerWritesAfterAPauseOnlyATextThatChanged) {
    // Returns the file's inode number, or 0 when stat fails; since each atomic write makes a new
    // file, an unchanged inode shows that no write took place.
    const auto inode = [] {
        struct stat info {};
        return ::stat(QFile::encodeName(UnsavedText::path()).constData(), &info) == 0 ? info.st_ino : 0;
    };
    QTest::keyClicks(&editor(), "abc");
    QTest::keyClick(&editor(), Qt::Key_Return);
    QTest::keyClicks(&editor(), "d");
    unsavedText().writeInBackground();
    unsavedText().flush(); // waits for the worker
    EXPECT_EQ(fileText(UnsavedText::path()), QStringLiteral("abc\nd"));
    const auto written = inode();
    ASSERT_NE(written, 0u);

    // Typing "e" and then Backspace leaves the same text the file holds, so the worker must skip
    // the write.
    QTest::keyClicks(&editor(), "e");
    QTest::keyClick(&editor(), Qt::Key_Backspace);
    unsavedText().writeInBackground();
    unsavedText().flush();
    EXPECT_EQ(inode(), written) << "the same text is not written again";

    QTest::keyClicks(&editor(), "e");
    unsavedText().writeInBackground();
    unsavedText().flush();
    EXPECT_EQ(fileText(UnsavedText::path()), QStringLiteral("abc\nde"));

    // After markSaved the kept file is gone, and a text brought back to the saved one is not
    // written again.
    unsavedText().markSaved();
    EXPECT_FALSE(QFile::exists(UnsavedText::path()));
    QTest::keyClicks(&editor(), "f");
    QTest::keyClick(&editor(), Qt::Key_Backspace);
    unsavedText().writeInBackground();
    unsavedText().flush();
    EXPECT_FALSE(QFile::exists(UnsavedText::path())) << "the saved text is safe in its file";
}

// A write that fails on the worker is said through the window's event queue, once.
TEST_F(UnsavedTextTest, AFailureOnTheWorkerIsSaidOnceThroughTheEventQueue) {
    ASSERT_TRUE(QDir().mkpath(UnsavedText::path() + QStringLiteral("/inside")));
    // Each round waits for the worker and then turns the event loop, since a failure reaches the
    // message hooks only through the event queue; two failing rounds must still give one message.
    for (const char* typed : {"a", "b"}) {
        QTest::keyClicks(&editor(), typed);
        unsavedText().writeInBackground();
        unsavedText().flush();
        QCoreApplication::processEvents();
    }
    ASSERT_EQ(dialogs::testHooks().messages.size(), 1);
    EXPECT_TRUE(dialogs::testHooks().messages.front().contains(UnsavedText::path()));
}

TEST(KeptTextPieces, CutAfterLineBreaksAndJoinToTheWholeText) {
    struct Case {
        QString text;
        qsizetype pieceChars;
        QStringList pieces;
    };
    // A piece is cut only after a line break: "a\nb\nc" with 1 gives "a\n", "b\n", "c", and
    // "abc\ndef\n" with 2 keeps each line whole. An empty text gives no pieces, and joining the
    // pieces always gives the text back.
    const Case cases[] = {
        {QString(), 4, {}},
        {QStringLiteral("ab"), 4, {QStringLiteral("ab")}},
        {QStringLiteral("a\nb\nc"), 1, {QStringLiteral("a\n"), QStringLiteral("b\n"), QStringLiteral("c")}},
        {QStringLiteral("abc\ndef\n"), 2, {QStringLiteral("abc\n"), QStringLiteral("def\n")}},
        {QStringLiteral("abcdef"), 2, {QStringLiteral("abcdef")}}, // one long line stays whole
    };
    for (const Case& c : cases) {
        const std::vector<QString> pieces = cutIntoPieces(c.text, c.pieceChars);
        EXPECT_EQ(QStringList(pieces.begin(), pieces.end()), c.pieces) << c.text.toStdString();
    }
}

} // namespace
} // namespace kuzbrik::testing
