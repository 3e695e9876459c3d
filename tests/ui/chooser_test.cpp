#include "main_window_probe.h"
#include "ui_fixture.h"

#include "ui/common/dialogs.h"
#include "ui/lesson/Unit2.h"
#include "ui/main_window/windows.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace kuzbrik::testing {
namespace {

namespace fs = std::filesystem;

const QStringList kBundled = {"Бумеранг", "Дорожка", "Лабиринт", "Лесенка", "Обход", "Поезд", "Светофор",
                              "Слово",    "Тайник",  "Толкаю",   "Улитка",  "Цвета", "Ягоды"};

class Chooser : public UiTest {
protected:
    // Types the text key by key into the search box, as a pupil would (QTest's own typing takes
    // Latin letters only).
    static void type(const QString& text) {
        for (const QChar letter : text) {
            QTest::sendKeyEvent(QTest::Click, search(), Qt::Key_unknown, QString(letter), {});
        }
    }
    void SetUp() override {
        UiTest::SetUp();
        // Quietly: a search change previews the selected task, which a test before may have removed.
        const QSignalBlocker quiet(search());
        search()->clear();
    }
    void TearDown() override {
        chooser().BitBtn1Click();
        for (const fs::path& extra : extras_) {
            fs::remove(extra);
        }
        // Later test suites expect the label of a window that has not loaded a task yet.
        controls().Label2->setText(QStringLiteral("Задача не загружена"));
        UiTest::TearDown();
    }
    static TForm2& chooser() { return windows().taskChooser(); }
    static QListWidget* list() { return control<QListWidget>(chooser(), "ListBox1"); }
    static QLineEdit* search() { return control<QLineEdit>(chooser(), "Edit1"); }
    static QLabel* picture() { return control<QLabel>(chooser(), "Image1"); }
    static QPushButton* loadButton() { return control<QPushButton>(chooser(), "BitBtn2"); } // "Загрузить"
    static QPushButton* cancelButton() { return control<QPushButton>(chooser(), "BitBtn1"); } // "Отмена"
    static fs::path usl() { return fs::path(dataDir()) / "usl"; }
    QStringList items() const {
        QStringList names;
        for (int i = 0; i < list()->count(); ++i) {
            names.push_back(list()->item(i)->text());
        }
        return names;
    }
    static QString selected() {
        const auto items = list()->selectedItems();
        return items.isEmpty() ? QString() : items.front()->text();
    }
    // A file in usl for this test only.
    void addFile(const std::string& name, const std::string& bytes) {
        const fs::path path = usl() / fs::u8path(name);
        std::ofstream(path, std::ios::binary) << bytes;
        extras_.push_back(path);
    }
    void copyTask(const std::string& from, const std::string& to, const std::string& extension) {
        const fs::path path = usl() / fs::u8path(to + extension);
        fs::copy_file(usl() / fs::u8path(from + extension), path, fs::copy_options::overwrite_existing);
        extras_.push_back(path);
    }
    // Where a pupil clicks to hit the task, once the list has laid out its rows.
    static QPoint centreOf(const QString& name) {
        const auto found = list()->findItems(name, Qt::MatchExactly);
        EXPECT_EQ(found.size(), 1) << name.toStdString();
        list()->doItemsLayout();
        list()->scrollToItem(found.front());
        return list()->visualItemRect(found.front()).center();
    }
    static void select(const QString& name) {
        const auto found = list()->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << name.toStdString();
        list()->setCurrentItem(found.front());
    }

private:
    std::vector<fs::path> extras_;
};

TEST_F(Chooser, ListsTheFieldFilesSortedWithoutCaseAndCountsThem) {
    addFile("аист.KZB", "");     // an upper-case extension counts, a small first letter sorts in place
    addFile("Заметки.txt", "");  // not a field file
    addFile("Ящик.kzb.bak", ""); // ends otherwise
    session().runState.runActive = true;
    controls().BitBtn1->click();
    EXPECT_FALSE(session().runState.runActive) << "opening stops a run";
    ASSERT_TRUE(chooser().isVisible());
    EXPECT_FALSE(form1().isEnabled());
    QStringList expected = kBundled;
    expected.insert(0, "аист");
    EXPECT_EQ(items(), expected);
    EXPECT_EQ(chooser().windowTitle(), QStringLiteral("Выберите задачу   (Число задач:14)"));
    EXPECT_EQ(chooser().size(), QSize(438, 325));
    EXPECT_EQ(loadButton()->text(), QStringLiteral("Загрузить"));
    EXPECT_EQ(cancelButton()->text(), QStringLiteral("Отмена"));
}

TEST_F(Chooser, EmptyOrMissingTaskFolderSaysSoAndStaysClosed) {
    const fs::path aside = fs::path(dataDir()) / "usl-aside";
    fs::rename(usl(), aside);
    controls().BitBtn1->click();
    fs::create_directory(usl());
    addFile("readme.txt", "");
    controls().BitBtn1->click();
    fs::remove(usl() / "readme.txt");
    fs::remove(usl());
    fs::rename(aside, usl());
    EXPECT_EQ(dialogs::testHooks().messages, QStringList({"Нет ни одной задачи.", "Нет ни одной задачи."}));
    EXPECT_FALSE(chooser().isVisible());
    EXPECT_TRUE(form1().isEnabled());
}

// The search compares letter case; a miss and an empty text keep the selection.
TEST_F(Chooser, SearchSelectsTheFirstTaskThatBeginsWithTheText) {
    controls().BitBtn1->click();
    struct Case {
        const char* typed;
        const char* selected;
    };
    const Case cases[] = {
        {"Лаб", "Лабиринт"}, {"Л", "Лабиринт"}, {"лес", "Лабиринт"}, {"Лес", "Лесенка"},
        {"", "Лесенка"},     {"Сл", "Слово"},   {"сл", "Слово"},     {"Ягоды!", "Ягоды"},
    };
    for (const Case& c : cases) {
        search()->clear();
        type(QString::fromUtf8(c.typed));
        EXPECT_EQ(selected(), QString::fromUtf8(c.selected)) << c.typed;
    }
}

TEST_F(Chooser, PreviewShowsThePictureOfTheSelectedTask) {
    controls().BitBtn1->click();
    type(QStringLiteral("Поезд"));
    const qint64 train = picture()->pixmap().cacheKey();
    search()->clear();
    type(QStringLiteral("Ягоды"));
    EXPECT_NE(picture()->pixmap().cacheKey(), train);
    EXPECT_TRUE(dialogs::testHooks().messages.isEmpty());
    // A click on the list previews the clicked task.
    const QImage berries = picture()->pixmap().toImage();
    QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, centreOf(QStringLiteral("Лесенка")));
    EXPECT_EQ(selected(), QStringLiteral("Лесенка"));
    EXPECT_NE(picture()->pixmap().toImage(), berries);
}

TEST_F(Chooser, ABrokenPictureSaysSoAndKeepsThePreviousPreview) {
    addFile("Битая.kzb", "");
    addFile("Битая.pic", "not a picture");
    controls().BitBtn1->click();
    search()->setText(QStringLiteral("Поезд"));
    dialogs::testHooks().messages.clear();
    const QImage train = picture()->pixmap().toImage();
    search()->setText(QStringLiteral("Битая"));
    EXPECT_EQ(selected(), QStringLiteral("Битая"));
    EXPECT_EQ(picture()->pixmap().toImage(), train);
    ASSERT_EQ(dialogs::testHooks().messages.size(), 1);
    EXPECT_TRUE(dialogs::testHooks().messages.front().contains(QStringLiteral("usl/Битая.pic")));
}

// The key that closes the message box is let go over the list: that release must not preview again.
TEST_F(Chooser, ABrokenPictureIsReportedOncePerPreviewWhicheverKeyClosesTheBox) {
    addFile("Битая.kzb", "");
    addFile("Битая.pic", "not a picture");
    controls().BitBtn1->click();
    select(QStringLiteral("Бумеранг"));
    dialogs::testHooks().messages.clear();
    list()->setFocus();
    QTest::keyClick(list(),
                    Qt::Key_Up); // "Битая" stands before "Бумеранг"
    ASSERT_EQ(selected(), QStringLiteral("Битая"));
    ASSERT_EQ(dialogs::testHooks().messages.size(), 1);
    for (const Qt::Key closingKey : {Qt::Key_Return, Qt::Key_Escape, Qt::Key_Space}) {
        QTest::keyRelease(list(), closingKey);
    }
    EXPECT_EQ(dialogs::testHooks().messages.size(), 1);
    QTest::keyClick(list(),
                    Qt::Key_Down); // another task, then the broken one again
    QTest::keyClick(list(), Qt::Key_Up);
    EXPECT_EQ(dialogs::testHooks().messages.size(), 2) << "each preview of the broken task says so once";
}

TEST_F(Chooser, ReopeningSelectsTheRememberedTaskAndKeepsTheSearchText) {
    controls().BitBtn1->click();
    type(QStringLiteral("Ла"));
    select(QStringLiteral("Обход")); // the fifth task
    QTest::keyClick(list(), Qt::Key_Escape);
    EXPECT_FALSE(chooser().isVisible());
    EXPECT_TRUE(form1().isEnabled());
    EXPECT_EQ(chooser().rememberedPosition(), 4);
    search()->clear(); // the search would otherwise move the selection to "Лабиринт"
    controls().BitBtn1->click();
    EXPECT_EQ(selected(), QStringLiteral("Обход"));
    type(QStringLiteral("Ла"));
    chooser().BitBtn1Click();
    controls().BitBtn1->click();
    EXPECT_EQ(search()->text(), QStringLiteral("Ла"));
    EXPECT_EQ(selected(), QStringLiteral("Лабиринт")) << "the kept search text runs again";
}

// A remembered position past a list that shrank: nothing selected, no preview, "Загрузить" ignored.
TEST_F(Chooser, WithNothingSelectedThereIsNoPreviewAndLoadDoesNothing) {
    addFile("Яя.kzb", "");
    controls().BitBtn1->click();
    select(QStringLiteral("Яя"));
    chooser().BitBtn1Click();
    ASSERT_EQ(chooser().rememberedPosition(), 13);
    fs::remove(usl() / fs::u8path("Яя.kzb"));
    setProgram("начало\nконец");
    controls().BitBtn1->click();
    EXPECT_EQ(selected(), QString());
    QTest::mouseClick(loadButton(), Qt::LeftButton);
    EXPECT_TRUE(chooser().isVisible());
    EXPECT_TRUE(dialogs::testHooks().messages.isEmpty());
    EXPECT_EQ(controls().Memo1->toPlainText(), QStringLiteral("начало\nконец"));
    chooser().BitBtn1Click();
    EXPECT_EQ(chooser().rememberedPosition(), -1);
}

TEST_F(Chooser, LoadingATaskClearsTheProgramEachTime) {
    for (int round = 0; round < 2; ++round) {
        setProgram("начало\n  вправо 3\nконец");
        controls().BitBtn6->setEnabled(false);
        controls().BitBtn1->click();
        type(QStringLiteral("Поезд"));
        QTest::mouseClick(loadButton(), Qt::LeftButton);
        EXPECT_FALSE(chooser().isVisible());
        EXPECT_TRUE(form1().isEnabled());
        EXPECT_EQ(controls().Label2->text(), QStringLiteral("Поезд"));
        EXPECT_TRUE(controls().Memo1->toPlainText().isEmpty()) << "round " << round;
        EXPECT_TRUE(controls().BitBtn6->isEnabled());
        EXPECT_TRUE(MainWindowProbe::taleAvailable(form1()));
    }
}

// The pupil's unsaved program is not gone for good: the clear is one edit that Ctrl+Z takes back.
TEST_F(Chooser, UndoAfterLoadingATaskBringsTheProgramBack) {
    controls().Memo1->clear();
    QTest::keyClicks(controls().Memo1, "abc");
    controls().BitBtn1->click();
    type(QStringLiteral("Поезд"));
    QTest::mouseClick(loadButton(), Qt::LeftButton);
    ASSERT_TRUE(controls().Memo1->toPlainText().isEmpty());
    QTest::keyClick(controls().Memo1, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(controls().Memo1->toPlainText(), QStringLiteral("abc"));
}

// Enter and a double click load too; a task without a tale clears the flag a tale set before.
TEST_F(Chooser, EnterAndDoubleClickLoadAndTheTaleFlagFollowsTheTask) {
    controls().BitBtn1->click();
    type(QStringLiteral("Поезд"));
    QTest::keyClick(search(), Qt::Key_Return);
    EXPECT_EQ(controls().Label2->text(), QStringLiteral("Поезд"));
    EXPECT_TRUE(MainWindowProbe::taleAvailable(form1()));
    controls().BitBtn1->click();
    // QTest's double click on a widget sends no press first; a real mouse does.
    QWidget* rows = list()->viewport();
    const QPoint colours = centreOf(QStringLiteral("Цвета"));
    QTest::mouseClick(rows, Qt::LeftButton, {}, colours);
    QTest::mouseDClick(rows, Qt::LeftButton, {}, colours);
    EXPECT_EQ(controls().Label2->text(), QStringLiteral("Цвета"));
    EXPECT_FALSE(MainWindowProbe::taleAvailable(form1())) << "Цвета has no tale";
}

TEST_F(Chooser, ATaskThatFailsToLoadLeavesTheProgramAndTheTask) {
    copyTask("Поезд", "Сломанная", ".bgd");
    copyTask("Поезд", "Сломанная", ".pic");
    copyTask("Поезд", "Сломанная", ".usl");
    addFile("Сломанная.kzb", "000000\r\n");
    loadTask("Поезд");
    setProgram("начало\nконец");
    controls().BitBtn1->click();
    type(QStringLiteral("Сломанная"));
    QTest::mouseClick(loadButton(), Qt::LeftButton);
    EXPECT_FALSE(chooser().isVisible());
    EXPECT_TRUE(form1().isEnabled());
    ASSERT_EQ(dialogs::testHooks().messages.size(), 1);
    EXPECT_TRUE(
        dialogs::testHooks().messages.front().startsWith(QStringLiteral("Не удалось загрузить задачу")));
    EXPECT_TRUE(dialogs::testHooks().messages.front().contains(QStringLiteral("usl/Сломанная.kzb")));
    EXPECT_EQ(controls().Memo1->toPlainText(), QStringLiteral("начало\nконец"));
    EXPECT_EQ(controls().Label2->text(), QStringLiteral("Поезд"));
}

// A task of the older program gives its start cell in two extra lines of the field file: it loads
// with that start cell, and the pupil is told once that its format was converted.
TEST_F(Chooser, AnOldFormatTaskLoadsAndSaysItWasConverted) {
    for (const char* extension : {".bgd", ".pic", ".usl"}) {
        copyTask("Толкаю", "Старая", extension);
    }
    std::ifstream fixture(fs::path(KUZBRIK_FIXTURES_DIR) / fs::u8path("old-format-Толкаю.kzb"),
                          std::ios::binary);
    ASSERT_TRUE(fixture.is_open());
    addFile("Старая.kzb", std::string(std::istreambuf_iterator<char>(fixture), {}));
    controls().BitBtn1->click();
    type(QStringLiteral("Старая"));
    QTest::mouseClick(loadButton(), Qt::LeftButton);
    EXPECT_EQ(controls().Label2->text(), QStringLiteral("Старая"));
    EXPECT_EQ(
        dialogs::testHooks().messages,
        QStringList{QStringLiteral("Задача от старой версии Кузябрика.Выполнено преобразование формата.")});
    EXPECT_EQ(session().board.pole[7][7].kind, kStart);
    EXPECT_EQ(session().board.startCount, 1);
}

TEST_F(Chooser, CancelEscapeAndTheCloseBoxLeaveWithoutLoading) {
    const std::function<void()> leaves[] = {
        [] { QTest::mouseClick(cancelButton(), Qt::LeftButton); },
        [] { QTest::keyClick(search(), Qt::Key_Escape); },
        [] { chooser().close(); },
    };
    loadTask("Цвета");
    for (const auto& leave : leaves) {
        setProgram("начало");
        controls().BitBtn1->click();
        type(QStringLiteral("Поезд"));
        leave();
        EXPECT_FALSE(chooser().isVisible());
        EXPECT_TRUE(form1().isEnabled());
        EXPECT_EQ(controls().Label2->text(), QStringLiteral("Цвета"));
        EXPECT_EQ(controls().Memo1->toPlainText(), QStringLiteral("начало"));
    }
}

// Esc on the main window opens the chooser, except in the editor, which keeps the key.
TEST_F(Chooser, EscapeOnTheMainWindowOpensItOutsideTheEditor) {
    form1().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form1()));
    controls().Memo1->setFocus();
    QTest::keyClick(controls().Memo1, Qt::Key_Escape);
    EXPECT_FALSE(chooser().isVisible());
    controls().BitBtn2->setFocus();
    QTest::keyClick(controls().BitBtn2, Qt::Key_Escape);
    EXPECT_TRUE(chooser().isVisible());
}

TEST_F(Chooser, Screenshot) {
    const QByteArray folder = qgetenv("KUZBRIK_SCREENSHOTS");
    if (folder.isEmpty()) {
        GTEST_SKIP() << "set KUZBRIK_SCREENSHOTS to a folder to save screenshots";
    }
    controls().BitBtn1->click();
    type(QStringLiteral("Пое"));
    QTest::qWait(200);
    chooser().grab().save(QString::fromLocal8Bit(folder) + QStringLiteral("/chooser.png"));
}

} // namespace
} // namespace kuzbrik::testing
