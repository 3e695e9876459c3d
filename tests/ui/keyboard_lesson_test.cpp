// A whole lesson with the keyboard alone: choose a task, write the program, run it, debug it, check
// it on every variant and save it, every step a key a pupil presses where the focus is.
#include "keyboard_fixture.h"

#include "files/program_file.h"
#include "temp_folder.h"
#include "ui/common/dialogs.h"
#include "ui/lesson/Unit2.h"
#include "ui/main_window/windows.h"

#include <QLabel>
#include <QPlainTextEdit>

#include <functional>

namespace kuzbrik::testing {
namespace {

class KeyboardLesson : public KeyboardTest {
protected:
    // Tab (Ctrl+Tab out of the editor) until `wanted` has the focus; false when it never comes.
    static bool tabTo(QWidget* wanted) {
        for (int i = 0; i < 40 && QApplication::focusWidget() != wanted; ++i) {
            QWidget* now = keyTarget();
            QTest::keyClick(now, Qt::Key_Tab, now == controls().Memo1 ? Qt::ControlModifier : Qt::NoModifier);
        }
        return QApplication::focusWidget() == wanted;
    }

    static void typeLines(const std::vector<QString>& lines) {
        for (const QString& line : lines) {
            typeText(line);
            QTest::keyClick(keyTarget(), Qt::Key_Return);
        }
    }

    static QStringList& messages() { return dialogs::testHooks().messages; }
};

TEST_F(KeyboardLesson, AWholeLessonWithoutTheMouse) {
    const TempFolder folder;
    focusMainWindow(controls().BitBtn2);

    // Choose: Ctrl+T, type the name into the chooser's search, Enter loads.
    pressKey(QKeySequence(Qt::CTRL | Qt::Key_T));
    ASSERT_TRUE(windows().taskChooser().isVisible());
    typeText(QStringLiteral("Дорожка"));
    QTest::keyClick(keyTarget(), Qt::Key_Return);
    ASSERT_FALSE(windows().taskChooser().isVisible());
    EXPECT_EQ(controls().Label2->text(), QStringLiteral("Дорожка"));
    form1().activateWindow();

    // Write: Tab into the editor and type; Enter keeps the indentation of the line above.
    ASSERT_TRUE(tabTo(controls().Memo1));
    controls().Memo1->selectAll();
    QTest::keyClick(controls().Memo1, Qt::Key_Delete);
    typeLines({QStringLiteral("программа Дорожка"), QStringLiteral("начало"), QStringLiteral("  вверх 7"),
               QStringLiteral("вправо 4"), QStringLiteral("вниз 3"), QStringLiteral("вправо 3"),
               QStringLiteral("вверх 3")});
    QTest::keyClick(controls().Memo1, Qt::Key_Backspace);
    QTest::keyClick(controls().Memo1, Qt::Key_Backspace);
    typeText(QStringLiteral("конец"));
    const QString program = controls().Memo1->toPlainText();
    EXPECT_EQ(program,
              QStringLiteral("программа Дорожка\nначало\n  вверх 7\n  вправо 4\n  вниз 3\n  вправо 3\n"
                             "  вверх 3\nконец"));

    // Run: F9, with the focus still in the editor.
    pressKey(QKeySequence(Qt::Key_F9));
    EXPECT_EQ(controls().Label1->text(), QStringLiteral("Задача решена!"));

    // Debug: F8 starts, each F8 releases a line, until the run says it is over.
    int steps = 0;
    std::function<void()> step = [&] {
        if (!session().runState.runActive) {
            return;
        }
        if (session().runState.debugStep == kDebugWaiting) {
            ++steps;
            pressKey(QKeySequence(Qt::Key_F8));
        }
        later(5, step);
    };
    later(5, step);
    pressKey(QKeySequence(Qt::Key_F8));
    EXPECT_GE(steps, 7) << "every line of the program waits for its key";
    EXPECT_EQ(messages(), QStringList{QStringLiteral("Отладка завершена.")});
    EXPECT_EQ(session().board.posX, 8);
    EXPECT_EQ(session().board.posY, 1);

    // Back to the editor, then check on every variant with Ctrl+R.
    pressKey(QKeySequence(Qt::CTRL | Qt::Key_E));
    ASSERT_EQ(QApplication::focusWidget(), controls().Memo1);
    messages().clear();
    pressKey(QKeySequence(Qt::CTRL | Qt::Key_R));
    ASSERT_EQ(messages().size(), 1);
    EXPECT_TRUE(messages().front().startsWith(QStringLiteral("Решено на всех вариантах")))
        << messages().front().toStdString();

    // Save with Ctrl+S; the file dialog's answer comes through the dialogs' test hook.
    const std::string saved = folder.at("дорожка.prg");
    dialogs::testHooks().fileNames.push_back(QString::fromStdString(saved));
    pressKey(QKeySequence(Qt::CTRL | Qt::Key_S));
    const LinesResult read = readProgramFile(saved);
    ASSERT_TRUE(read.ok()) << read.error();
    EXPECT_EQ(read.value().size(), 8u);
    EXPECT_EQ(read.value().back(), "конец");
    EXPECT_EQ(controls().Memo1->toPlainText(), program);
}

} // namespace
} // namespace kuzbrik::testing
