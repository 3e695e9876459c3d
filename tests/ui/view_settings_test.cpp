// The environment's own view settings: highlighting, colour marks and the scale, kept in the user's
// config folder; the scale factor chosen for a screen; windows drawn at the factor Qt was started with.
#include "main_window_probe.h"
#include "ui_fixture.h"

#include "field_render/colour_marks.h"
#include "text/file_limits.h"
#include "text/textfile.h"
#include "ui/editor/program_editor.h"
#include "ui/editor/program_highlighter.h"
#include "ui/main_window/windows.h"
#include "ui/settings/Unit3.h"
#include "ui/settings/scale.h"
#include "ui/settings/user_settings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QWindow>

namespace kuzbrik::testing {
namespace {

class ViewSettings : public UiTest {
protected:
    // Removing the settings file and applying defaults to the window means the next test finds the
    // defaults both on disk and on screen.
    void TearDown() override {
        QFile::remove(userSettingsPath());
        form1().applyViewSettings(UserSettings{});
        UiTest::TearDown();
    }
};

TEST_F(ViewSettings, AreOfferedBesideTheSpeedsAndKeptOutsideTheOptionsFile) {
    QFile::remove(userSettingsPath());
    TForm3& settings = windows().settings();
    // BitBtn2 on the main window opens the settings form; the defaults are checked right after the
    // file was removed.
    QTest::mouseClick(controls().BitBtn2, Qt::LeftButton);
    ASSERT_TRUE(settings.isVisible());
    EXPECT_TRUE(control<QCheckBox>(settings, "highlightingBox")->isChecked()) << "on by default";
    EXPECT_FALSE(control<QCheckBox>(settings, "colourMarksBox")->isChecked()) << "off by default";
    EXPECT_EQ(control<QComboBox>(settings, "scaleBox")->currentText(), QStringLiteral("Авто"));
    EXPECT_EQ(control<QPushButton>(settings, "BitBtn1")->geometry(), QRect(24, 170, 90, 30))
        << "the designed controls stay in place";

    control<QCheckBox>(settings, "highlightingBox")->setChecked(false);
    control<QCheckBox>(settings, "colourMarksBox")->setChecked(true);
    control<QComboBox>(settings, "scaleBox")
        ->setCurrentIndex(control<QComboBox>(settings, "scaleBox")->findText(QStringLiteral("150 %")));
    // BitBtn1 on the settings form accepts; the window must change at once and the choices must be
    // saved to userSettingsPath.
    QTest::mouseClick(control<QPushButton>(settings, "BitBtn1"), Qt::LeftButton);
    EXPECT_FALSE(controls().Memo1->highlighter().isEnabled()) << "takes effect at once";
    EXPECT_TRUE(MainWindowProbe::viewSettings(form1()).colourMarks);
    const UserSettings saved = loadUserSettings();
    EXPECT_FALSE(saved.highlighting);
    EXPECT_TRUE(saved.colourMarks);
    EXPECT_EQ(saved.scale, QStringLiteral("150"));
    // The options file in the data folder keeps only its two speeds with CRLF line ends; the view
    // settings never go into it.
    EXPECT_EQ(readFileBytes(dataDir() + "/kuzbrik.opt", kMaxSettingsFileBytes).value(), "35\r\n8000000\r\n")
        << "the older program's file keeps its two speeds and nothing else";

    QTest::mouseClick(controls().BitBtn2, Qt::LeftButton);
    EXPECT_FALSE(control<QCheckBox>(settings, "highlightingBox")->isChecked()) << "shown as kept";
    EXPECT_EQ(control<QComboBox>(settings, "scaleBox")->currentText(), QStringLiteral("150 %"));
    // The form is left through its BitBtn2 here, as in the other tests that open it.
    QTest::mouseClick(control<QPushButton>(settings, "BitBtn2"), Qt::LeftButton);
}

// Each addition to what a run shows has its switch, on by default, kept and shown as kept; turning one
// off reaches the window at once.
TEST_F(ViewSettings, EachRunViewSwitchIsKept) {
    struct Switch {
        const char* box;
        // The member pointer lets one loop read and check any of the seven boolean settings.
        bool UserSettings::*setting;
    };
    const Switch switches[] = {{"goalOnBoardBox", &UserSettings::goalOnBoard},
                               {"runTrailBox", &UserSettings::runTrail},
                               {"runTimelineBox", &UserSettings::runTimeline},
                               {"repeatPassesBox", &UserSettings::repeatPasses},
                               {"celebrationBox", &UserSettings::celebration},
                               {"checkWhileTypingBox", &UserSettings::checkWhileTyping},
                               {"offerWalkProgramBox", &UserSettings::offerWalkProgram}};
    TForm3& settings = windows().settings();
    // Each round starts with no settings file, so every switch is on; it turns one off and
    // accepts, and the saved settings must hold that one false and the six others true, since
    // &other != &each is false only for the switch under test.
    for (const Switch& each : switches) {
        SCOPED_TRACE(each.box);
        QFile::remove(userSettingsPath());
        QTest::mouseClick(controls().BitBtn2, Qt::LeftButton);
        ASSERT_TRUE(settings.isVisible());
        QCheckBox* box = control<QCheckBox>(settings, each.box);
        EXPECT_TRUE(box->isChecked()) << "on by default";
        box->setChecked(false);
        QTest::mouseClick(control<QPushButton>(settings, "BitBtn1"), Qt::LeftButton);
        EXPECT_FALSE(MainWindowProbe::viewSettings(form1()).*each.setting) << "takes effect at once";
        const UserSettings saved = loadUserSettings();
        for (const Switch& other : switches) {
            EXPECT_EQ(saved.*other.setting, &other != &each) << other.box;
        }
        QTest::mouseClick(controls().BitBtn2, Qt::LeftButton);
        EXPECT_FALSE(control<QCheckBox>(settings, each.box)->isChecked()) << "shown as kept";
        QTest::mouseClick(control<QPushButton>(settings, "BitBtn2"), Qt::LeftButton);
    }
    // With the timeline switch off, runState.timeline must still point at the session's timeline.
    EXPECT_EQ(session().runState.timeline, &session().timeline) << "the trail still records the steps";
}

TEST(ScaleFactor, AutoFitsTheDesignedLayoutInStepsAndNeverShrinks) {
    struct Case {
        int width;
        int height;
        double factor;
    };
    // In these cases the factor is the smaller of width/1024 and height/768, cut down to a step of
    // 0.05 and at most 4.0: 1920x1080 gives 1.875 and 1.406, so 1.4; 7680x4320 is capped at 4.0;
    // 1366x768 stays 1.0, and no screen gives less.
    for (const Case& c :
         {Case{1024, 768, 1.0}, Case{800, 600, 1.0}, Case{1280, 1024, 1.25}, Case{1366, 768, 1.0},
          Case{1920, 1080, 1.4}, Case{2560, 1440, 1.85}, Case{3840, 2160, 2.8}, Case{7680, 4320, 4.0}}) {
        EXPECT_DOUBLE_EQ(autoScaleFactor(c.width, c.height), c.factor) << c.width << "x" << c.height;
    }
}

TEST(ScaleFactor, CommandLineAndSettingValues) {
    // "150" and "150%" both give 1.5, while "2" gives 2.0. Words, an empty text, out-of-range
    // values such as "0.5", "9" and "500%", NaN and infinity in any spelling, and "1e999" give no
    // value.
    EXPECT_EQ(parseScale(QStringLiteral("1.5")), 1.5);
    EXPECT_EQ(parseScale(QStringLiteral("150")), 1.5);
    EXPECT_EQ(parseScale(QStringLiteral("150%")), 1.5);
    EXPECT_EQ(parseScale(QStringLiteral("100")), 1.0);
    EXPECT_EQ(parseScale(QStringLiteral("2")), 2.0);
    for (const char* bad : {"auto", "", "abc", "0.5", "9", "500%", "-1", "nan", "NaN", "nan%", "-nan", "inf",
                            "infinity", "1e999"}) {
        EXPECT_FALSE(parseScale(QString::fromUtf8(bad)).has_value()) << bad;
    }
}

// The main window is laid out for 1024 x 768 and drawn that many times larger: a factor at which it
// would not fit in the screen's area for windows gives way to the largest that fits.
TEST(ScaleFactor, NeverMakesTheWindowLargerThanTheScreensArea) {
    struct Case {
        double wanted;
        int width;
        int height;
        double used;
    };
    // A wanted factor that fits is kept (1.25 on 1920x1080, 2.0 on 2560x1600); one that does not
    // fit falls back to the fitting step: 2.0 on 1920x1040 gives 1.35, because 1040/768 is about
    // 1.354.
    for (const Case& c : {Case{2.0, 1920, 1080, 1.4}, Case{2.0, 1920, 1040, 1.35}, Case{1.5, 1920, 1080, 1.4},
                          Case{1.25, 1920, 1080, 1.25}, Case{2.0, 2560, 1600, 2.0},
                          Case{4.0, 3840, 2160, 2.8}, Case{1.5, 1024, 768, 1.0}, Case{1.0, 800, 600, 1.0}}) {
        EXPECT_DOUBLE_EQ(fittingScale(c.wanted, c.width, c.height), c.used)
            << c.wanted << " on " << c.width << "x" << c.height;
    }
}

TEST_F(ViewSettings, TheSettingsSayWhenTheScaleAskedForDidNotFit) {
    // recordStartedScale changes state the settings form reads, so the original choice is saved
    // here and put back at the end.
    const ScaleChoice started = startedScale();
    TForm3& settings = windows().settings();
    const auto shownNote = [&](ScaleChoice choice) {
        recordStartedScale(choice);
        QTest::mouseClick(controls().BitBtn2, Qt::LeftButton);
        const QString note = control<QLabel>(settings, "scaleFitNote")->text();
        EXPECT_EQ(control<QLabel>(settings, "scaleFitNote")->isVisible(), true);
        QTest::mouseClick(control<QPushButton>(settings, "BitBtn2"), Qt::LeftButton);
        return note;
    };
    // A ScaleChoice pairs the wanted factor with the one in use; the note appears only when they
    // differ, naming both as percentages, 200 % and 140 %.
    EXPECT_EQ(shownNote({2.0, 1.4}),
              QStringLiteral("Масштаб 200 % не помещается на экране, используется 140 %."));
    EXPECT_EQ(shownNote({1.5, 1.5}), QString());
    EXPECT_EQ(shownNote({1.4, 1.4}), QString());
    recordStartedScale(started);
}

// Which shape means which colour, under the box that turns the marks on.
TEST_F(ViewSettings, TheColourMarksHaveALegend) {
    TForm3& settings = windows().settings();
    QTest::mouseClick(controls().BitBtn2, Qt::LeftButton);
    const QRect box = control<QCheckBox>(settings, "colourMarksBox")->geometry();
    std::vector<QImage> icons;
    for (int digit = 1; digit <= 4; ++digit) {
        auto* icon =
            control<QLabel>(&settings, QStringLiteral("markLegend%1").arg(digit).toLatin1().constData());
        ASSERT_NE(icon, nullptr);
        EXPECT_TRUE(icon->isVisible());
        EXPECT_GT(icon->y(), box.y()) << "under the box, digit " << digit;
        icons.push_back(icon->pixmap().toImage());
        ASSERT_FALSE(icons.back().isNull());
        // The pixel at (1, 1) must have the cube colour of that digit, and the pairwise loop below
        // demands that all four icons differ, so every shape is told apart.
        EXPECT_EQ(icons.back().pixel(1, 1), *cubeColour(digit))
            << "on the colour it stands for, digit " << digit;
    }
    for (std::size_t i = 0; i < icons.size(); ++i) {
        for (std::size_t j = i + 1; j < icons.size(); ++j) {
            EXPECT_NE(icons[i], icons[j]);
        }
    }
    QTest::mouseClick(control<QPushButton>(settings, "BitBtn2"), Qt::LeftButton);
}

// Run once more by CTest with QT_SCALE_FACTOR=1.5 and KUZBRIK_EXPECT_SCALE=1.5: every window keeps
// its designed place and size in its own units and is drawn that many times larger.
TEST_F(ViewSettings, EveryWindowIsDrawnAtTheFactorQtStartedWith) {
    // Without KUZBRIK_EXPECT_SCALE the run is taken to be at factor 1.0.
    const double expected = qEnvironmentVariableIsSet("KUZBRIK_EXPECT_SCALE")
                                ? QString::fromLatin1(qgetenv("KUZBRIK_EXPECT_SCALE")).toDouble()
                                : 1.0;
    QTest::mouseClick(controls().BitBtn2, Qt::LeftButton);
    TForm3& settings = windows().settings();
    const QSize designed = settings.size();
    // grab returns device pixels, so its size is the designed size in the widget's own units times
    // the factor.
    EXPECT_EQ(settings.grab().size(), designed * expected);
    EXPECT_DOUBLE_EQ(settings.windowHandle()->devicePixelRatio(), expected);
    QTest::mouseClick(control<QPushButton>(settings, "BitBtn2"), Qt::LeftButton);
    // The main window's button keeps its designed rectangle in its own units at any factor; only
    // the grab grows.
    EXPECT_EQ(controls().BitBtn1->geometry(), QRect(440, 34, 129, 31));
    EXPECT_EQ(controls().BitBtn1->grab().size(), QSize(129, 31) * expected);
}

} // namespace
} // namespace kuzbrik::testing
