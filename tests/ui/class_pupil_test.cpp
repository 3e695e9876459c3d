// The pupil's class in the window: joining from the «Класс» menu, «Сдать» and Ctrl+Enter writing
// hand-ins, a share that is gone, the marks in the task chooser, the next task, the teacher's
// password before the class windows, and a hand-in replayed on the board.
#include "main_window_probe.h"
#include "temp_folder.h"
#include "ui_fixture.h"

#include "classroom/class_folder.h"
#include "classroom/hand_in.h"
#include "classroom/progress.h"
#include "field/variants.h"
#include "field_render/task_loader.h"
#include "files/password_file.h"
#include "text/file_limits.h"
#include "text/textfile.h"
#include "ui/classroom/pupil_class.h"
#include "ui/common/dialogs.h"
#include "ui/lesson/Unit2.h"
#include "ui/lesson/Unit9.h"
#include "ui/lesson/task_list.h"
#include "ui/main_window/unsaved_text.h"
#include "ui/main_window/windows.h"
#include "ui/settings/user_settings.h"
#include "ui/teacher/Unit13.h"
#include "ui/teacher/password_edit.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <filesystem>

namespace kuzbrik::testing {
namespace {

namespace fs = std::filesystem;

// The class tasks in this order. The chooser test expects them as its first three rows, in exactly
// this order.
const std::vector<std::string> kClassTasks = {"Ягоды", "Дорожка", "Лесенка"};
const QString kPupilName = QStringLiteral("Иванов Петя");
// Not empty, so it gets past the empty-editor check, yet it solves fewer than all variants of
// Ягоды.
const char* const kNothing = "начало\nконец";

// The bundled solution of Ягоды, read from the solutions folder under the program file size limit.
std::string berriesSolution() {
    return readTextFile(std::string(KUZBRIK_SOLUTIONS_DIR) + "/Ягоды.prg", kMaxProgramFileBytes).value();
}

class ClassPupil : public UiTest {
protected:
    // This class is made without copying tasks, so its tasks load from the working folder
    // dataDir(); one test replaces it with a class of its own.
    void SetUp() override {
        UiTest::SetUp();
        classDir_ = folder_.at("5б");
        const Result<classroom::ClassFolder> made = classroom::createClass(
            classDir_,
            {.dataDir = dataDir(), .tasks = kClassTasks, .copyTasks = false, .title = "5 Б", .group = {}});
        ASSERT_TRUE(made.ok()) << made.error();
    }
    // Leaving the class and restoring session().dataDir undo what a test's join or a class copy
    // changed, before the base teardown runs.
    void TearDown() override {
        action("leaveClass")->trigger();
        session().dataDir = dataDir();
        UiTest::TearDown();
    }

    static QAction* action(const char* name) {
        // Actions are found by object name among the menu bar's children; the result is null if
        // none matches.
        return form1().menuBar()->findChild<QAction*>(QString::fromLatin1(name));
    }
    static QStringList& messages() { return dialogs::testHooks().messages; }
    static PupilClass& pupil() { return windows().mainWindow().pupilClass(); }
    static QPushButton* handInButton() { return control<QPushButton>(form1(), "handInButton"); }

    // «Присоединиться к классу...» with the folder and the name answered.
    void join(const QString& name = kPupilName) {
        // The folder answer and the name answer are queued before the action runs, so the hooked
        // dialogs take them in the order asked.
        dialogs::testHooks().fileNames.push_back(QString::fromStdString(classDir_));
        dialogs::testHooks().texts.push_back(name);
        action("joinClass")->trigger();
    }
    // Built from the joined class and the pupil's login, so it only means something after join.
    std::string ownFolder() const { return classroom::pupilFolder(pupil().folder(), pupil().login()); }
    std::vector<std::string> handIns() const { return classroom::handInFiles(ownFolder()); }

    TempFolder folder_;
    std::string classDir_;
};

TEST_F(ClassPupil, JoiningFromTheMenuShowsThePupilInTheTitleRowAndTheHandInButton) {
    EXPECT_FALSE(handInButton()->isVisible());
    join();
    ASSERT_TRUE(pupil().joined()) << messages().join(QLatin1Char('\n')).toStdString();
    // The title row shows the display name, the login in brackets, and the class title given to
    // createClass.
    const QString who =
        kPupilName + QStringLiteral(" (%1), класс 5 Б").arg(QString::fromStdString(pupil().login()));
    EXPECT_EQ(control<QLabel>(form1(), "pupilTitle")->text(), who);
    EXPECT_TRUE(form1().windowTitle().endsWith(QStringLiteral(" — ") + who));
    EXPECT_TRUE(handInButton()->isVisible());
    EXPECT_TRUE(fs::is_directory(ownFolder()));
    // Joining is remembered in the user settings. The folder is compared as fs::path rather than
    // as a string.
    const UserSettings settings = loadUserSettings();
    EXPECT_EQ(settings.pupilName, kPupilName);
    EXPECT_EQ(fs::path(settings.classFolder.toStdString()), fs::path(classDir_));

    // A folder that holds no class changes nothing and says why.
    messages().clear();
    // The test's temporary root holds no class, and only a folder answer is queued.
    dialogs::testHooks().fileNames.push_back(QString::fromStdString(folder_.path()));
    action("joinClass")->trigger();
    ASSERT_EQ(messages().size(), 1);
    EXPECT_TRUE(messages().front().startsWith(QStringLiteral("Не удалось присоединиться к классу: ")));
    EXPECT_EQ(fs::path(loadUserSettings().classFolder.toStdString()), fs::path(classDir_));
}

// «Сдать» that cannot hand in says what to do first, and writes nothing. Without a class Ctrl+Enter is
// no shortcut: in the editor it gives a new line as before.
TEST_F(ClassPupil, HandingInTooEarlySaysWhatToDoFirst) {
    // Each case fails one precondition: not joined, joined with no task loaded, joined with a task
    // but an empty editor. The message must name what to do.
    const struct {
        bool joined;
        const char* task;
        const char* program;
        QString says;
    } cases[] = {
        {false, "Ягоды", kNothing, QStringLiteral("«Присоединиться к классу...»")},
        {true, "", kNothing, QStringLiteral("Сначала выберите задачу")},
        {true, "Ягоды", "", QStringLiteral("Редактор пуст")},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.says.toStdString());
        // The cases run in order and join once, so the case without a class has to come first.
        if (item.joined && !pupil().joined()) {
            join();
        }
        // The handIn action has a shortcut exactly when the pupil has joined.
        EXPECT_EQ(action("handIn")->shortcuts().isEmpty(), !item.joined);
        session().assets.name.clear(); // no task loaded, as at start
        // An empty task name leaves no task loaded.
        if (*item.task != '\0') {
            loadTask(item.task);
        }
        setProgram(item.program);
        messages().clear();
        action("handIn")->trigger();
        ASSERT_EQ(messages().size(), 1);
        EXPECT_TRUE(messages().front().contains(item.says)) << messages().front().toStdString();
    }
    // None of the refused attempts wrote a hand-in file.
    EXPECT_TRUE(handIns().empty());
}

// The class the settings remember is joined again at the next start; a class that cannot be reached
// then is said, and stays remembered for when the share is back.
TEST_F(ClassPupil, TheRememberedClassComesBackAtTheNextStart) {
    join();
    // A second PupilClass with the same login and working folder stands for the next start.
    // restore reads the settings that join saved.
    PupilClass nextStart(pupil().login(), dataDir());
    ASSERT_TRUE(nextStart.restore().ok());
    EXPECT_TRUE(nextStart.joined());
    EXPECT_EQ(nextStart.displayName(), kPupilName);
    EXPECT_EQ(nextStart.folder().title, "5 Б");

    // Renaming makes the share unreachable without deleting it. It is renamed back so TearDown can
    // still leave the class.
    fs::rename(classDir_, classDir_ + ".gone");
    PupilClass shareGone(pupil().login(), dataDir());
    const Status restored = shareGone.restore();
    EXPECT_FALSE(restored.ok());
    EXPECT_FALSE(shareGone.joined());
    EXPECT_FALSE(loadUserSettings().classFolder.isEmpty());
    fs::rename(classDir_ + ".gone", classDir_);
}

TEST_F(ClassPupil, HandInsKeepResultTimeAndHintsAndNeverReplaceEachOther) {
    join();
    loadTask("Ягоды");
    // The test counts these two clicks, BitBtn6 and then the hint window's BitBtn1, as one hint
    // watched.
    QTest::mouseClick(controls().BitBtn6, Qt::LeftButton); // one hint watched
    QTest::mouseClick(control<QPushButton>(&windows().hintDemonstration(), "BitBtn1"), Qt::LeftButton);
    setProgram(berriesSolution());
    messages().clear();
    QTest::mouseClick(handInButton(), Qt::LeftButton);
    ASSERT_EQ(handIns().size(), 1u) << messages().join(QLatin1Char('\n')).toStdString();
    const Result<classroom::HandIn> first = classroom::readHandIn(handIns().front());
    ASSERT_TRUE(first.ok()) << first.error();
    EXPECT_EQ(first.value().task, "Ягоды");
    EXPECT_EQ(first.value().pupil.displayName, kPupilName.toStdString());
    EXPECT_EQ(first.value().hintsWatched, 1);
    EXPECT_GT(first.value().total, 1);
    EXPECT_EQ(first.value().passed, first.value().total);
    // The time is stored in UTC, in the form YYYY-MM-DDThh:mm:ssZ.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\dZ$"))
                    .match(QString::fromStdString(first.value().time))
                    .hasMatch());
    EXPECT_EQ(controls().Label1->text(),
              QStringLiteral("Сдано: решено на всех вариантах (%1)").arg(first.value().total));
    const std::string firstText = TempFolder::read(handIns().front());

    // Ctrl+Enter hands in the same way; the editor gets no new line from it.
    setProgram(kNothing);
    // The hand-in is made through a real key event, so the window is activated and the editor
    // focused first. A failed wait is ignored.
    form1().activateWindow();
    (void)QTest::qWaitForWindowActive(&form1());
    controls().Memo1->setFocus();
    QTest::keyClick(controls().Memo1, Qt::Key_Return, Qt::ControlModifier);
    // The list is expected to keep the first hand-in at the front and the new one at the back.
    ASSERT_EQ(handIns().size(), 2u) << messages().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(controls().Memo1->toPlainText(), QString::fromUtf8(kNothing));
    EXPECT_EQ(TempFolder::read(handIns().front()), firstText) << "an earlier hand-in is never touched";
    const Result<classroom::HandIn> second = classroom::readHandIn(handIns().back());
    ASSERT_TRUE(second.ok()) << second.error();
    EXPECT_LT(second.value().passed, second.value().total);
    EXPECT_EQ(second.value().program, (std::vector<std::string>{"начало", "конец"}));
    EXPECT_EQ(controls().Label1->text(), QStringLiteral("Сдано: решено на %1 из %2 вариантов")
                                             .arg(second.value().passed)
                                             .arg(second.value().total));
    // The newest hand-in sets the task's mark.
    EXPECT_EQ(pupil().progress().at("Ягоды").mark, classroom::TaskMark::Partly);
}

TEST_F(ClassPupil, AShareThatIsGoneKeepsTheProgramAndTheNextHandInWorks) {
    join();
    loadTask("Ягоды");
    setProgram(kNothing);
    const std::string gone = classDir_ + ".gone";
    // The class folder is renamed away so that writing the hand-in fails.
    fs::rename(classDir_, gone);
    messages().clear();
    QTest::mouseClick(handInButton(), Qt::LeftButton);
    ASSERT_EQ(messages().size(), 1);
    EXPECT_TRUE(messages().front().startsWith(QStringLiteral("Программа не сдана: ")))
        << messages().front().toStdString();
    // After the failure the editor is unchanged, and the unsaved-text file holds the same program.
    EXPECT_EQ(controls().Memo1->toPlainText(), QString::fromUtf8(kNothing));
    EXPECT_EQ(QString::fromStdString(TempFolder::read(UnsavedText::path().toStdString())),
              QString::fromUtf8(kNothing));
    EXPECT_FALSE(fs::exists(classDir_)) << "nothing is made where the share was";

    // With the folder back, the same button hands in, and exactly one file exists. The failed
    // attempt therefore left nothing inside.
    fs::rename(gone, classDir_);
    QTest::mouseClick(handInButton(), Qt::LeftButton);
    EXPECT_EQ(handIns().size(), 1u);
}

// Marks come from the progress file and, when it is lost, from the hand-ins themselves.
TEST_F(ClassPupil, TheChooserShowsMarksAndALegendWithTheClassTasksFirst) {
    join();
    // Writes a hand-in out of 8 variants and records it in the progress file. 8, 5 and 0 passed
    // give the three tips expected below.
    const auto handIn = [&](const std::string& task, long long passed) {
        classroom::HandIn item{
            task, {pupil().login(), "Петя"}, classroom::handInTimeNow(), 0, passed, 8, {"начало", "конец"},
            {}};
        const Result<std::string> written = classroom::writeHandIn(pupil().folder(), item);
        ASSERT_TRUE(written.ok()) << written.error();
        item.file = written.value();
        ASSERT_TRUE(classroom::recordHandIn(pupil().folder(), item).ok());
    };
    handIn("Ягоды", 8);
    handIn("Дорожка", 5);
    handIn("Лесенка", 0);
    // The second pass deletes the progress file, so the marks must be rebuilt from the hand-in
    // files and come out the same.
    for (bool progressLost : {false, true}) {
        if (progressLost) {
            fs::remove(classroom::ownProgressFile(pupil().folder()));
        }
        windows().taskChooser().open();
        auto* list = control<QListWidget>(&windows().taskChooser(), "ListBox1");
        const QStringList expectedTips = {QStringLiteral("решена на всех вариантах"),
                                          QStringLiteral("решена на 5 из 8 вариантов"),
                                          QStringLiteral("сдана, не решена")};
        for (int row = 0; row < 3; ++row) {
            EXPECT_EQ(list->item(row)->text().toStdString(), kClassTasks[static_cast<std::size_t>(row)]);
            EXPECT_FALSE(list->item(row)->icon().isNull());
            EXPECT_EQ(list->item(row)->toolTip(), expectedTips[row]) << "lost: " << progressLost;
        }
        QStringList others;
        // The working folder's other tasks are collected here. The first of them must follow the
        // class tasks, marked as not handed in.
        for (const QString& file : taskFileNames(dataDir())) {
            if (!QStringList{"Ягоды", "Дорожка", "Лесенка"}.contains(taskNameOf(file))) {
                others << taskNameOf(file);
            }
        }
        ASSERT_EQ(list->count(), 3 + others.size());
        EXPECT_EQ(list->item(3)->text(), others.front());
        EXPECT_EQ(list->item(3)->toolTip(), QStringLiteral("не сдана"));
        auto* legend = control<QLabel>(&windows().taskChooser(), "marksLegend");
        EXPECT_TRUE(legend->isVisible());
        EXPECT_TRUE(legend->text().contains(QStringLiteral("сдана, не решена")));
        windows().taskChooser().BitBtn1Click();
    }
}

TEST_F(ClassPupil, WithoutAClassTheChooserIsAsBefore) {
    windows().taskChooser().open();
    auto* list = control<QListWidget>(&windows().taskChooser(), "ListBox1");
    const QStringList files = taskFileNames(dataDir());
    ASSERT_EQ(list->count(), files.size());
    for (int row = 0; row < list->count(); ++row) {
        EXPECT_EQ(list->item(row)->text(), taskNameOf(files[row]));
        EXPECT_TRUE(list->item(row)->icon().isNull());
    }
    EXPECT_FALSE(control<QLabel>(&windows().taskChooser(), "marksLegend")->isVisible());
    EXPECT_EQ(windows().taskChooser().size(), QSize(438, 325));
    windows().taskChooser().BitBtn1Click();
}

TEST_F(ClassPupil, ASolvedTaskOffersTheClassNextTask) {
    join();
    loadTask("Ягоды");
    setProgram(berriesSolution());
    // The queued yes answers the offer of the next task. Дорожка follows Ягоды in the class's task
    // order.
    dialogs::testHooks().confirmations.push_back(true); // «Следующая задача»
    QTest::mouseClick(handInButton(), Qt::LeftButton);
    EXPECT_EQ(controls().Label2->text(), QStringLiteral("Дорожка"));
    EXPECT_EQ(session().assets.name, "Дорожка");
    EXPECT_EQ(handIns().size(), 1u);
}

// A class with its own copy of the tasks: its tasks load from the copy, from the chooser and when an
// unsaved text brings its task back; the other tasks from the working folder.
TEST_F(ClassPupil, TheClassTasksLoadFromTheClassCopy) {
    // A second class, 6а, made with its own copy of the tasks. classDir_ now points at it, so join
    // and TearDown use it.
    classDir_ = folder_.at("6а");
    const Result<classroom::ClassFolder> made = classroom::createClass(
        classDir_,
        {.dataDir = dataDir(), .tasks = kClassTasks, .copyTasks = true, .title = "6 А", .group = {}});
    ASSERT_TRUE(made.ok()) << made.error();
    join();
    messages().clear(); // the question for the name, when it was asked
    // The joined class's dataDir is the copy, which must differ from the working folder.
    const std::string copy = pupil().folder().dataDir;
    ASSERT_NE(copy, dataDir());
    // Selects the task by exact name in the chooser and confirms with BitBtn2.
    const auto choose = [](const QString& task) {
        windows().taskChooser().open();
        auto* list = control<QListWidget>(&windows().taskChooser(), "ListBox1");
        list->setCurrentItem(list->findItems(task, Qt::MatchExactly).front());
        QTest::mouseClick(control<QPushButton>(&windows().taskChooser(), "BitBtn2"), Qt::LeftButton);
    };
    choose(QStringLiteral("Дорожка"));
    EXPECT_EQ(session().assets.name, "Дорожка");
    EXPECT_EQ(session().dataDir, copy);
    // Бумеранг is not a class task, so it loads from the working folder and session().dataDir
    // switches back.
    choose(QStringLiteral("Бумеранг"));
    EXPECT_EQ(session().assets.name, "Бумеранг");
    EXPECT_EQ(session().dataDir, dataDir());
    ASSERT_TRUE(form1().loadTaskNamed("Ягоды").ok());
    EXPECT_EQ(session().dataDir, copy);
    EXPECT_TRUE(messages().isEmpty()) << messages().join(QLatin1Char('\n')).toStdString();
}

// «Создать класс...» and «Успеваемость» open only after the teacher's password.
TEST_F(ClassPupil, TheClassWindowsAskForTheTeachersPassword) {
    const std::string passwordFile = passwordFilePath(dataDir());
    // A password file with the hash of "teacher" makes both class actions ask for the teacher's
    // password.
    ASSERT_TRUE(writePasswordFile(passwordFile, hashPassword("teacher").value()).ok());
    TForm13& password = windows().password();
    password.FormCreate();
    for (const char* item : {"createClass", "classProgress"}) {
        SCOPED_TRACE(item);
        messages().clear();
        // fileFolders is cleared so that any class dialog opened after a wrong password would show
        // up in it.
        dialogs::testHooks().fileFolders.clear();
        action(item)->trigger();
        ASSERT_TRUE(password.isVisible());
        EXPECT_EQ(control<QLabel>(password, "Label1")->text(), QStringLiteral("Пароль учителя для класса:"));
        auto* field = control<PasswordEdit>(password, "Edit1");
        field->setFocus();
        QTest::keyClicks(field, QStringLiteral("wrong"));
        password.BitBtn1Click();
        EXPECT_EQ(messages(), QStringList{QStringLiteral("Неверный пароль")});
        EXPECT_TRUE(password.isVisible());
        EXPECT_TRUE(dialogs::testHooks().fileFolders.isEmpty()) << "nothing of the class opened";
        field->clear();
        QTest::keyClicks(field, QStringLiteral("teacher"));
        // The right password opens the class window; a modal one is seen and closed from inside its loop.
        QString opened;
        // The single-shot runs inside the event loop the modal window starts. It sees that window
        // and closes it, so BitBtn1Click can return.
        QTimer::singleShot(0, [&opened] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                opened = modal->objectName();
                modal->close();
            }
        });
        password.BitBtn1Click();
        EXPECT_FALSE(password.isVisible());
        // Only createClass is checked by its window name. For classProgress without a joined
        // class, it is the folder question that opens, counted below.
        if (std::string(item) == "createClass") {
            EXPECT_EQ(opened, QStringLiteral("createClass"));
        }
    }
    // «Успеваемость» without a joined class asks which class to show.
    EXPECT_EQ(dialogs::testHooks().fileFolders.size(), 1);
    // The password file is removed and the form set up again, so later tests meet no password.
    fs::remove(passwordFile);
    password.FormCreate();
}

// The hand-in runs on its variant in the program view; the pupil's own text stays in the editor.
TEST_F(ClassPupil, AReplayShowsTheHandInOnTheBoardAndKeepsTheEditor) {
    // The editor holds the pupil's own text for Ягоды while the replay loads another task.
    loadTask("Ягоды");
    setProgram("начало\n  вправо 1\nконец");
    const QString own = controls().Memo1->toPlainText();
    ui::ReplayRequest request;
    request.dataDir = QString::fromStdString(dataDir());
    request.task = QStringLiteral("Дорожка");
    // Three lines, hence three rows in the program view. The only move is up 2 from the variant's
    // start.
    request.program = {QStringLiteral("начало"), QStringLiteral("  вверх 2"), QStringLiteral("конец")};
    request.variant = 1;
    request.pupil = QStringLiteral("Петя");
    form1().replayHandIn(request);
    EXPECT_EQ(session().assets.name, "Дорожка");
    EXPECT_EQ(controls().Memo1->toPlainText(), own);
    EXPECT_TRUE(controls().Memo1->isHidden()) << "the program view shows the hand-in";
    ASSERT_EQ(controls().ListBox1->count(), 3);
    // The expected start is read from the task file and its variant 1, independently of the
    // window.
    Board expected;
    TaskAssets assets;
    ASSERT_TRUE(kuzbrik::loadTask(dataDir(), "Дорожка", expected, assets).ok());
    instantiateVariant(expected, 1);
    EXPECT_EQ(session().board.posX, expected.posX) << "the hand-in ran, not the editor's text";
    // Moving up 2 lowers posY by 2, so y grows downward on the board.
    EXPECT_EQ(session().board.posY, expected.posY - 2);
    EXPECT_TRUE(control<QLabel>(form1(), "statusExplanation")->text().contains(QStringLiteral("Петя")));
}

} // namespace
} // namespace kuzbrik::testing
