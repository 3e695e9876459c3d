/*
 * Drives the small dialog windows through the shared UI fixture: the settings window and how it
 * maps a speed to its radio buttons and to the options file, the splash window's keys, Enter on a
 * focused button of the clear and task questions, Escape in the password change, and start-up
 * stopping on a missing sprite. Widgets are reached by object name through control<>, and form1(),
 * windows(), controls() and session() come from UiTest. A value such as runState.moveSpeed, set
 * directly in a test, is what the next click in that test reads.
 */
#include "ui_fixture.h"

#include "files/options_file.h"
#include "text/file_limits.h"
#include "text/textfile.h"
#include "ui/lesson/Unit2.h"
#include "ui/main_window/Unit4.h"
#include "ui/main_window/Unit8.h"
#include "ui/main_window/windows.h"
#include "ui/settings/Unit3.h"
#include "ui/teacher/Unit13.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <filesystem>

namespace kuzbrik::testing {
namespace {

class SmallWindows : public UiTest {};

// Opening settings from the main window disables it until the window closes. OK writes the options
// file, compared byte for byte with its CRLF line ends and the chosen speed on its first line.
TEST_F(SmallWindows, SettingsSaveTheChosenSpeedAndCancelKeepsIt) {
    TForm1& w = form1();
    TForm3* settings = &windows().settings();
    // The speed is set in the session before the click, so the window must read it on opening; for
    // 4 it is expected to check RadioButton3.
    session().runState.moveSpeed = 4;
    QTest::mouseClick(controls().BitBtn2, Qt::LeftButton);
    ASSERT_TRUE(settings->isVisible());
    EXPECT_FALSE(w.isEnabled());
    EXPECT_TRUE(control<QRadioButton>(settings, "RadioButton3")->isChecked()) << "\"Нормально\"";
    EXPECT_EQ(control<QRadioButton>(settings, "RadioButton5")->text(), QStringLiteral("Очень быстро"));
    EXPECT_FALSE(control<QGroupBox>(settings, "GroupBox2")->isVisible());

    // Choosing RadioButton5 and pressing the window's BitBtn1 stores 35, both in the session and
    // as the file's first line.
    control<QRadioButton>(settings, "RadioButton5")->setChecked(true);
    QTest::mouseClick(control<QPushButton>(settings, "BitBtn1"), Qt::LeftButton);
    EXPECT_FALSE(settings->isVisible());
    EXPECT_TRUE(w.isEnabled());
    EXPECT_EQ(session().runState.moveSpeed, 35);
    EXPECT_EQ(readFileBytes(dataDir() + "/kuzbrik.opt", kMaxSettingsFileBytes).value(), "35\r\n8000000\r\n");

    // Reopening shows RadioButton5 still checked from the save. The window's BitBtn2 after
    // choosing RadioButton1 must leave the speed and the file at 35.
    QTest::mouseClick(controls().BitBtn2, Qt::LeftButton);
    EXPECT_TRUE(control<QRadioButton>(settings, "RadioButton5")->isChecked());
    control<QRadioButton>(settings, "RadioButton1")->setChecked(true);
    QTest::mouseClick(control<QPushButton>(settings, "BitBtn2"), Qt::LeftButton);
    EXPECT_EQ(session().runState.moveSpeed, 35);
    EXPECT_EQ(readFileBytes(dataDir() + "/kuzbrik.opt", kMaxSettingsFileBytes).value(), "35\r\n8000000\r\n");

    // A speed that no button offers leaves the buttons as they were last left.
    session().runState.moveSpeed = 3;
    // RadioButton1 was the last button checked, just before the cancel above, so it is still the
    // checked one.
    QTest::mouseClick(controls().BitBtn2, Qt::LeftButton);
    EXPECT_TRUE(control<QRadioButton>(settings, "RadioButton1")->isChecked());
    // Closing by the window itself, not by a button, must also enable the main window again.
    settings->close();
    EXPECT_TRUE(w.isEnabled());
    EXPECT_FALSE(settings->isVisible());
}

// TForm4 runs the callback it was given when the splash goes on. Counting the calls shows that A
// and Escape do nothing, while Space, Return and a click on Image1 each fire it once.
TEST_F(SmallWindows, SplashGoesOnWithClickSpaceOrEnterOnly) {
    int opened = 0;
    TForm4 splash([&] { ++opened; });
    splash.show();
    QTest::keyClick(&splash, Qt::Key_A);
    QTest::keyClick(&splash, Qt::Key_Escape);
    EXPECT_EQ(opened, 0);
    EXPECT_TRUE(splash.isVisible());
    QTest::keyClick(&splash, Qt::Key_Space);
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(splash.isVisible());

    TForm4 second([&] { ++opened; });
    second.show();
    QTest::keyClick(&second, Qt::Key_Return);
    EXPECT_EQ(opened, 2);
    TForm4 third([&] { ++opened; });
    third.show();
    // The picture must be loaded before the click, so the check after the click compares against a
    // shown picture.
    EXPECT_FALSE(control<QLabel>(third, "Image1")->pixmap().isNull()) << "the splash picture is bundled";
    QTest::mouseClick(control<QLabel>(third, "Image1"), Qt::LeftButton);
    EXPECT_EQ(opened, 3);
    EXPECT_TRUE(control<QLabel>(third, "Image1")->pixmap().isNull()) << "the hidden splash keeps its picture";
}

// Enter goes to the focused button, as on the older program: a focused "Нет" or "Отмена" must not
// clear or replace the pupil's program.
TEST_F(SmallWindows, EnterOnAFocusedNoOrCancelKeepsTheProgram) {
    // The program is set first so the check after each question can tell whether it was cleared or
    // replaced.
    setProgram("начало\nконец");
    TForm8* clear = &windows().clearQuestion();
    clear->open();
    // Focus goes to BitBtn2 before Return, so the key reaches that button and not the dialog's
    // default.
    control<QPushButton>(clear, "BitBtn2")->setFocus();
    QTest::keyClick(control<QPushButton>(clear, "BitBtn2"), Qt::Key_Return);
    EXPECT_FALSE(clear->isVisible());
    EXPECT_EQ(controls().Memo1->toPlainText(), QStringLiteral("начало\nконец"));

    // With BitBtn1 of the task chooser focused, Return closes the chooser without loading a task:
    // Label2 still says none is loaded.
    TForm2* chooser = &windows().taskChooser();
    chooser->open();
    control<QPushButton>(chooser, "BitBtn1")->setFocus();
    QTest::keyClick(control<QPushButton>(chooser, "BitBtn1"), Qt::Key_Return);
    EXPECT_FALSE(chooser->isVisible());
    EXPECT_EQ(controls().Label2->text(), QStringLiteral("Задача не загружена"));
    EXPECT_EQ(controls().Memo1->toPlainText(), QStringLiteral("начало\nконец"));
    EXPECT_TRUE(form1().isEnabled());
}

// In the change state "Отмена" is disabled, so Escape leaves the password window open.
TEST_F(SmallWindows, EscapeDoesNotLeaveThePasswordChange) {
    // BitBtn3 puts the window into the change state. The ASSERT stops the test if BitBtn2 is not
    // disabled there, since the Escape check means nothing otherwise.
    TForm13* password = &windows().password();
    password->open();
    QTest::mouseClick(control<QPushButton>(password, "BitBtn3"), Qt::LeftButton);
    ASSERT_FALSE(control<QPushButton>(password, "BitBtn2")->isEnabled());
    QTest::keyClick(password, Qt::Key_Escape);
    EXPECT_TRUE(password->isVisible());
    // close() still hides the window in the change state; only Escape is held back.
    password->close();
    EXPECT_FALSE(password->isVisible());
}

// Start-up runs on a copy of the data folder without pics/kz3.bmp, and its error text must contain
// that file name.
TEST_F(SmallWindows, MissingSpriteStopsStartUpWithItsName) {
    namespace fs = std::filesystem;
    const fs::path copy = fs::path(dataDir()).string() + "-nosprite";
    // A copy left by an earlier run is removed first, since fs::copy without an overwrite option
    // fails on files that already exist.
    fs::remove_all(copy);
    fs::copy(dataDir(), copy, fs::copy_options::recursive);
    fs::remove(copy / "pics" / "kz3.bmp");
    // The broken window gets its own Windows, so the shared windows of the fixture are not tied to
    // it.
    Windows others;
    TForm1 broken(copy.string(), others);
    EXPECT_FALSE(broken.startupStatus().ok());
    EXPECT_NE(broken.startupStatus().error().find("kz3.bmp"), std::string::npos)
        << broken.startupStatus().error();
    // The copy is removed at the end so the next run starts from a fresh copy.
    fs::remove_all(copy);
}

} // namespace
} // namespace kuzbrik::testing
