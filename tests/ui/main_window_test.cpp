/*
 * Checks the main window, TForm1, as a pupil meets it. The tests cover its designed controls and
 * start-up board, the places that depend on the screen, the close request and its exit question, a
 * loaded task's name, text and picture, its fonts, its tab marks and the wrapping status line.
 * Each test reaches the window through form1(), its named widgets through controls() or
 * control<T>(), the board and run state through session() and the other windows through windows().
 * MainWindowProbe reads or drives what no widget shows. Tests that check screen-dependent geometry
 * call placeForScreen first, because the places they check are set by it.
 */
#include "main_window_probe.h"
#include "ui_fixture.h"

#include "lang/messages.h"
#include "ui/board/picture_box.h"
#include "ui/editor/program_view_delegate.h"
#include "ui/editor/tab_marks.h"
#include "ui/main_window/Unit7.h"
#include "ui/main_window/windows.h"

#include <QEventLoop>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <filesystem>

namespace kuzbrik::testing {
namespace {

class MainWindow : public UiTest {};

TEST_F(MainWindow, StartsWithTheEmptyBoardAndTheDesignedControls) {
    TForm1& w = form1();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Исполнитель Кузябрик 4.0"));
    struct Control {
        const char* name;
        QRect place;
        const char* caption;
    };
    // Each designed button is found by its object name and checked for its exact rectangle (x, y,
    // width, height in the window) and its caption.
    const Control designed[] = {
        {"SpeedButton1", {440, 137, 65, 32}, "Пуск"},  {"SpeedButton2", {504, 137, 65, 32}, "Стоп"},
        {"BitBtn5", {440, 98, 129, 31}, "Отладка"},    {"BitBtn1", {440, 34, 129, 31}, "Задача"},
        {"BitBtn4", {440, 66, 129, 31}, "Управление"}, {"BitBtn7", {442, 313, 127, 32}, "Сказка"},
        {"BitBtn3", {441, 346, 128, 31}, "Помошь"},    {"BitBtn2", {440, 378, 129, 31}, "Настройки"},
        {"BitBtn6", {336, 2, 97, 23}, "Подсказка"},
    };
    for (const Control& c : designed) {
        auto* button = control<QAbstractButton>(&w, c.name);
        // ASSERT stops the test on a missing button before it is used.
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->geometry(), c.place) << c.name;
        EXPECT_EQ(button->text(), QString::fromUtf8(c.caption)) << c.name;
    }
    EXPECT_EQ(control<PictureBox>(&w, "Image1")->geometry(), QRect(31, 29, 400, 400));
    EXPECT_EQ(control<QListWidget>(&w, "ListBox2")->geometry(), QRect(445, 200, 124, 97));
    EXPECT_EQ(controls().Label2->text(), QStringLiteral("Задача не загружена"));
    EXPECT_TRUE(controls().SpeedButton2->isChecked());
    EXPECT_FALSE(controls().SpeedButton1->isChecked());
    // The counter label must show the same number the window keeps privately, read through the
    // probe, whatever that number is.
    EXPECT_EQ(controls().Label5->text(), QString::number(MainWindowProbe::hintCount(w)))
        << "the hint counter";
    EXPECT_FALSE(controls().Label41->text().isEmpty()) << "the footer file's credit line";
    // The start-up board: one start cell at the top left, the executor drawn there facing up.
    EXPECT_EQ(session().board.pole[1][1].kind, kStart);
    EXPECT_EQ(session().board.startCount, 1);
    EXPECT_FALSE(controls().Image1->image().isNull());
}

TEST_F(MainWindow, PlacesTitleButtonsEditorAndClockForTheScreen) {
    TForm1& w = form1();
    // Laid out for 1024 x 768 without resizing the window, so only the placement arithmetic is
    // checked.
    MainWindowProbe::placeForScreen(w, 1024, 768);
    // The three title buttons sit 22 px apart leftwards from x 999, which is 25 px short of the
    // 1024 right edge, all at the top.
    EXPECT_EQ(controls().BitBtn8->x(), 999);
    EXPECT_EQ(controls().SpeedButton4->x(), 977);
    EXPECT_EQ(controls().SpeedButton3->x(), 955);
    EXPECT_EQ(controls().BitBtn8->y(), 0);
    EXPECT_EQ(controls().Label4->pos(), QPoint(934, 723));
    // The editor starts at x 576, y 32 and is 1024 - 576 - 5 = 443 wide and 768 - 32 - 50 = 686
    // high, leaving a 5 px right margin and 50 px at the bottom.
    EXPECT_EQ(controls().Memo1->geometry(), QRect(576, 32, 1024 - 576 - 5, 768 - 32 - 50));
    // The program view takes exactly the editor's place.
    EXPECT_EQ(controls().ListBox1->geometry(), controls().Memo1->geometry());
    EXPECT_FALSE(controls().Label4->text().isEmpty()) << "the clock shows the time";
}

TEST_F(MainWindow, ACloseRequestStopsTheRunAndAsksFirst) {
    TForm1& w = form1();
    // A run is marked active by hand so the test can see the close request stop it.
    session().runState.runActive = true;
    w.close();
    // While the question is open the close is refused: the window stays shown, the run flag is
    // cleared and the main window is disabled until an answer comes.
    EXPECT_TRUE(w.isVisible()) << "the request is refused";
    EXPECT_FALSE(session().runState.runActive);
    EXPECT_FALSE(w.isEnabled());
    TForm7* question = &windows().exitQuestion();
    EXPECT_TRUE(question->isVisible());
    EXPECT_EQ(control<QLabel>(question, "Label1")->text(), QStringLiteral("Вы действительно хотите выйти?"));
    question->close(); // its own close box acts as "Нет"
    EXPECT_FALSE(question->isVisible());
    EXPECT_TRUE(w.isEnabled());

    // The title button BitBtn8 raises the same question as a close request, and the question's
    // BitBtn2 gives the main window back.
    QTest::mouseClick(controls().BitBtn8, Qt::LeftButton);
    EXPECT_TRUE(question->isVisible());
    QTest::mouseClick(control<QPushButton>(question, "BitBtn2"), Qt::LeftButton);
    EXPECT_TRUE(w.isEnabled());
}

// "Да" closes the splash, the application's main window, and so ends the program's event loop.
TEST_F(MainWindow, YesInTheExitQuestionEndsTheProgram) {
    TForm7* question = &windows().exitQuestion();
    // Here the question is raised by a plain close request with no run active.
    form1().close();
    ASSERT_TRUE(question->isVisible());
    QPushButton* yes = control<QPushButton>(question, "BitBtn1");
    // A local event loop waits for the answer: the click comes 10 ms in, and a timer exits the
    // loop with 99 after 3000 ms, so an exit code of 0 means the loop ended other than by that
    // timer.
    QEventLoop loop;
    later(10, [&] { QTest::mouseClick(yes, Qt::LeftButton); });
    later(3000, [&] { loop.exit(99); });
    EXPECT_EQ(loop.exec(), 0) << "the program was asked to end";
    EXPECT_FALSE(question->isVisible());
}

TEST_F(MainWindow, LoadedTaskShowsItsNameTextAndPicture) {
    // The load runs through the fixture's steps, not through the chooser.
    loadTask("Светофор");
    EXPECT_EQ(controls().Label2->text(), QStringLiteral("Светофор"));
    // Only that the text and the picture are non-empty is checked, not what they hold.
    EXPECT_FALSE(controls().Memo2->toPlainText().isEmpty());
    EXPECT_FALSE(controls().Image2->image().isNull());
}

// Names and texts from files are shown as written: a task named with markup is not shown bold.
TEST_F(MainWindow, TaskNameFooterAndStatusAreShownAsPlainText) {
    namespace fs = std::filesystem;
    const std::string name = "<b>Жирная <i>задача";
    const fs::path usl = fs::path(dataDir()) / "usl";
    // The four files of the Светофор task are copied under the markup name, so the load finds a
    // complete task under that name.
    for (const char* extension : {".bgd", ".pic", ".kzb", ".usl"}) {
        fs::copy_file(usl / (std::string("Светофор") + extension), usl / (name + extension));
    }
    loadTask(name);
    // They are removed right after the load and before any check, so the data folder is left as
    // found for later tests even when a check fails.
    for (const char* extension : {".bgd", ".pic", ".kzb", ".usl"}) {
        fs::remove(usl / (name + extension));
    }
    // text() returns the string as set whatever the format, so the plain-text format of all three
    // labels is checked separately below.
    EXPECT_EQ(controls().Label2->text(), QString::fromStdString(name));
    for (const QLabel* label : {controls().Label1, controls().Label2, controls().Label41}) {
        EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->objectName().toStdString();
    }
}

TEST_F(MainWindow, LabelsButtonsAndTheProgramViewUseTheirDesignedFonts) {
    TForm1& w = form1();
    MainWindowProbe::placeForScreen(w, 1024, 768);
    // Label3 must be at least as wide as its full caption measured in its own font.
    EXPECT_GE(controls().Label3->width(),
              controls().Label3->fontMetrics().horizontalAdvance(QStringLiteral("Циклы:")))
        << "the colon is not cut off";
    for (QPushButton* button : {controls().BitBtn7, controls().BitBtn3}) {
        EXPECT_EQ(button->font().pixelSize(), 16) << button->text().toStdString();
        EXPECT_FALSE(button->font().bold()) << button->text().toStdString();
        EXPECT_EQ(button->palette().color(QPalette::ButtonText), QColor(Qt::black));
    }
    // The program view shares the editor's font exactly.
    EXPECT_EQ(controls().ListBox1->font(), controls().Memo1->font());
    EXPECT_EQ(controls().ListBox1->palette().color(QPalette::Text), QColor(0, 128, 128))
        << "the editor's teal";
}

// A tab is drawn as a faint arrow in the editor and in the program view, so a refused line shows why.
TEST_F(MainWindow, TabsAreVisibleInTheEditorAndTheProgramView) {
    TForm1& w = form1();
    // Sized and laid out as on a 1024 x 768 screen before the editor and the view are grabbed.
    w.resize(1024, 768);
    MainWindowProbe::placeForScreen(w, 1024, 768);
    // Counts the pixels that are exactly kTabMarkColour; a near colour does not count.
    const auto markPixels = [](const QImage& image) {
        int count = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                count += image.pixelColor(x, y) == kTabMarkColour ? 1 : 0;
            }
        }
        return count;
    };
    // The same line is checked with and without a leading tab: only the tabbed one may show a
    // mark, so the mark comes from the tab and not from the text or the background.
    for (const char* text : {"\tвправо 1", "вправо 1"}) {
        // The editor gets the text through setProgram, and the view is filled directly with the
        // same single line.
        setProgram(text);
        kuzbrik::fillProgramView(controls().ListBox1, std::vector<std::string>{text});
        controls().ListBox1->doItemsLayout(); // a list lays its items out lazily
        const bool hasTab = text[0] == '\t';
        const QImage editor = controls().Memo1->viewport()->grab().toImage();
        const QImage view = controls().ListBox1->viewport()->grab().toImage();
        // More than three marked pixels counts as a mark; three or fewer counts as none.
        EXPECT_EQ(markPixels(editor) > 3, hasTab) << text;
        EXPECT_EQ(markPixels(view) > 3, hasTab) << text;
    }
    // The view is emptied so the line does not carry over to later tests.
    controls().ListBox1->clear();
}

// Every message the translator, the executor and the run entry can show.
QStringList everyStatusMessage() {
    QStringList texts;
    // Asks for every message id from 1 up to kMessageCount - 1; id 0 is left out.
    for (size_t i = 1; i < kMessageCount; ++i) {
        const MessageId id = static_cast<MessageId>(i);
        if (id == MessageId::DebugFinished) {
            continue; // a message box's, never the status line's
        }
        const std::string_view text = messageText(id);
        // The messages that isBlockedMove picks get -2147483648 and a closing quote appended, the
        // widest text a 32-bit int prints, so they are measured at their longest.
        texts << QString::fromUtf8(text.data(), static_cast<int>(text.size())) +
                     (isBlockedMove(id) ? QStringLiteral("-2147483648\"") : QString());
    }
    return texts;
}

// On a 1024 x 768 screen the status line wraps, so every message stays whole and keeps its colour;
// the editor moves down below it and comes back up for a short message.
TEST_F(MainWindow, EveryStatusMessageIsWholeOnA1024By768Screen) {
    TForm1& w = form1();
    w.resize(1024, 768);
    MainWindowProbe::placeForScreen(w, 1024, 768);
    QString longest;
    for (const QString& text : everyStatusMessage()) {
        // Every message is set in red. After each one, the status label must end within the
        // screen, be tall enough for its wrapped text and end above the editor, and the editor's
        // bottom edge must not move.
        w.setStatus(text, Qt::red);
        const QRect place = controls().Label1->geometry();
        EXPECT_LE(place.right(), 1024 - 1) << text.toStdString();
        // heightForWidth gives the height the wrapped text needs at the label's width; that must
        // not exceed the height the label got.
        EXPECT_LE(controls().Label1->heightForWidth(place.width()), place.height()) << text.toStdString();
        EXPECT_LT(place.bottom(), controls().Memo1->y()) << text.toStdString();
        EXPECT_EQ(controls().ListBox1->geometry(), controls().Memo1->geometry());
        // QRect::bottom is y + height - 1, so 32 + 686 - 1 = 717, which is 768 - 50 - 1: the
        // editor may move down, but its bottom stays put.
        EXPECT_EQ(controls().Memo1->geometry().bottom(), 768 - 50 - 1) << "the editor's bottom edge stays";
        EXPECT_EQ(controls().Label1->palette().color(QPalette::WindowText), QColor(Qt::red));
        // The message widest in the label's font is kept for a second look after the loop.
        if (controls().Label1->fontMetrics().horizontalAdvance(text) >
            controls().Label1->fontMetrics().horizontalAdvance(longest)) {
            longest = text;
        }
    }
    w.setStatus(longest, Qt::red);
    // One line is 22 px high, as the short message shows below, so more than 22 means the text
    // wrapped.
    EXPECT_GT(controls().Label1->height(), 22) << "the longest message needs a second line";
    const QByteArray folder = qgetenv("KUZBRIK_SCREENSHOTS");
    if (!folder.isEmpty()) {
        w.grab().save(QString::fromLocal8Bit(folder) + QStringLiteral("/main-1024x768-longest-message.png"));
    }
    // A short teal message brings the label back to one 22 px line at y 7, and the editor back to
    // y 32 with its full 686 px height.
    w.setStatus(QStringLiteral("Исполняю программу"), QColor(0, 128, 128));
    EXPECT_EQ(controls().Label1->geometry(), QRect(576, 7, 1024 - 576 - 5, 22));
    EXPECT_EQ(controls().Memo1->geometry(), QRect(576, 32, 1024 - 576 - 5, 768 - 32 - 50));
    // The status is emptied so later tests start without a message.
    w.setStatus(QString(), Qt::black);
}

// Saves what a pupil sees into KUZBRIK_SCREENSHOTS, when that folder is given.
TEST_F(MainWindow, Screenshot) {
    const QByteArray folder = qgetenv("KUZBRIK_SCREENSHOTS");
    if (folder.isEmpty()) {
        GTEST_SKIP() << "set KUZBRIK_SCREENSHOTS to a folder to save screenshots";
    }
    TForm1& w = form1();
    w.resize(1280, 800);
    MainWindowProbe::placeForScreen(w, 1280, 800);
    // The picture shows the Поезд task at 1280 x 800 with a one-move program just started through
    // Пуск.
    loadTask("Поезд");
    setProgram("программа Поезд\nначало\n  вправо 3\nконец");
    QTest::mouseClick(controls().SpeedButton1, Qt::LeftButton);
    w.grab().save(QString::fromLocal8Bit(folder) + QStringLiteral("/main-window.png"));
}

} // namespace
} // namespace kuzbrik::testing
