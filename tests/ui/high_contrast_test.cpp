// The high-contrast view: switched in the settings window and kept in the user's settings; every text
// colour in use keeps at least 4.5:1 against its background, text is at least 16 pixels high, and
// switching back gives every control its designed font and colours.
#include "main_window_probe.h"
#include "ui_fixture.h"

#include "field_render/colour_marks.h"
#include "ui/common/contrast.h"
#include "ui/common/controls.h"
#include "ui/common/mark_colours.h"
#include "ui/editor/program_colours.h"
#include "ui/editor/program_editor.h"
#include "ui/editor/program_highlighter.h"
#include "ui/lesson/Unit2.h"
#include "ui/main_window/windows.h"
#include "ui/settings/Unit3.h"
#include "ui/settings/user_settings.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <sstream>

namespace kuzbrik::testing {
namespace {

// Uses the colour's name() text, so failure messages show each colour as a hex code rather than a
// QColor printout.
std::string describe(const QColor& colour) {
    return colour.name().toStdString();
}

// Every pair of text and background a control draws with, where the control is shown.
std::vector<std::string> weakPairs(QWidget* window) {
    std::vector<std::string> weak;
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    // findChildren returns only descendants, so the window itself is put first so that its own
    // palette is checked as well.
    widgets.prepend(window);
    const std::pair<QPalette::ColorRole, QPalette::ColorRole> pairs[] = {
        {QPalette::WindowText, QPalette::Window},
        {QPalette::Text, QPalette::Base},
        {QPalette::ButtonText, QPalette::Button},
        {QPalette::HighlightedText, QPalette::Highlight},
    };
    for (QWidget* widget : widgets) {
        // Hidden controls are skipped, because only text a pupil can see has to reach the ratio.
        if (!widget->isVisible()) {
            continue;
        }
        for (const auto& [text, background] : pairs) {
            // Only the Active colour group is read, so inactive and disabled palettes are never
            // checked here.
            const QColor fore = widget->palette().color(QPalette::Active, text);
            const QColor back = widget->palette().color(QPalette::Active, background);
            // A pair counts as weak only when it falls strictly below kLeastTextContrast, so a
            // ratio equal to the bound passes.
            if (contrastRatio(fore, back) < kLeastTextContrast) {
                std::ostringstream out;
                // Each entry names the control and its class, both colours and the ratio. A
                // control without an objectName still shows as " (QLabel)", for example.
                out << widget->objectName().toStdString() << " (" << widget->metaObject()->className()
                    << "): " << describe(fore) << " on " << describe(back) << " is "
                    << contrastRatio(fore, back);
                weak.push_back(out.str());
            }
        }
    }
    // An empty result means every visible control passed every one of the four role pairs.
    return weak;
}

std::vector<std::string> smallText(QWidget* window) {
    std::vector<std::string> small;
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* widget : widgets) {
        // QFontInfo gives the font that is actually resolved, so the bound holds for the size
        // drawn and not only for the size requested.
        const QFontInfo shown(widget->font());
        // A widget breaks the bound only while it is visible. For example, a shown label at 15 px
        // is listed and one at 16 px is not.
        if (widget->isVisible() && shown.pixelSize() < 16) {
            small.push_back(widget->objectName().toStdString() + " (" + widget->metaObject()->className() +
                            "): " + std::to_string(shown.pixelSize()) + " px");
        }
    }
    return small;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& line : lines) {
        // Each line starts on its own indented line, and no input gives "". Tests can then compare
        // with "" and still print every offending control when they fail.
        all += "\n  " + line;
    }
    return all;
}

TEST(Contrast, RatiosAreThoseOfTheGuidelines) {
    struct Case {
        QColor first;
        QColor second;
        double ratio;
    };
    // Each case gives its expected ratio to two decimals, and the loop allows 0.01 either way. The
    // gray 118 on white sits at 4.54, just above the least text ratio.
    const Case cases[] = {
        {Qt::black, Qt::white, 21.0},
        {Qt::white, Qt::black, 21.0},
        {QColor(128, 128, 128), QColor(128, 128, 128), 1.0},
        {QColor(118, 118, 118), Qt::white, 4.54},
        {QColor(255, 0, 0), Qt::white, 4.0},
        {QColor(0, 0, 255), Qt::white, 8.59},
    };
    // The swapped black and white case expects the same 21, so the order of the two arguments must
    // not matter.
    for (const Case& c : cases) {
        EXPECT_NEAR(contrastRatio(c.first, c.second), c.ratio, 0.01)
            << describe(c.first) << " " << describe(c.second);
    }
}

TEST(Contrast, DarkeningKeepsTheHueAndReachesTheRatio) {
    // With no third argument, the target is kStrongTextContrast. Pure red must stay red, with
    // green at 0 and red above 150, while reaching that ratio on white.
    const QColor red = darkenedFor(QColor(255, 0, 0), Qt::white);
    EXPECT_GE(contrastRatio(red, Qt::white), kStrongTextContrast);
    EXPECT_GT(red.red(), 150) << "still a red, only darker";
    EXPECT_EQ(red.green(), 0);
    // A colour that already meets the target comes back unchanged.
    EXPECT_EQ(darkenedFor(QColor(0, 0, 128), Qt::white), QColor(0, 0, 128)) << "strong enough already";
    // The third argument sets the target. The result must reach 4.5:1 but stay under 5.0, so the
    // darkening stops close to the target.
    const QColor teal = darkenedFor(QColor(0, 128, 128), QColor(255, 222, 222), kLeastTextContrast);
    EXPECT_GE(contrastRatio(teal, QColor(255, 222, 222)), kLeastTextContrast);
    EXPECT_LT(contrastRatio(teal, QColor(255, 222, 222)), 5.0) << "no darker than needed";
    // Darkening 120 gray towards black on a 60 gray background never reaches the target, and the
    // test expects plain black in that case.
    EXPECT_EQ(darkenedFor(QColor(120, 120, 120), QColor(60, 60, 60)), QColor(Qt::black))
        << "no shade reaches it";
}

// The colours that do not depend on a window: the progress marks on white and on their cells in either
// view, the program's colours and the line numbers in the high-contrast one, and the field's letters.
TEST(Contrast, FixedColoursKeepTheLeastRatio) {
    for (const auto mark : {classroom::TaskMark::NotStarted, classroom::TaskMark::Tried,
                            classroom::TaskMark::Partly, classroom::TaskMark::Solved}) {
        // Each mark colour must be readable both on its own cell background and on white.
        EXPECT_GE(contrastRatio(markColour(mark), markBackground(mark)), kLeastTextContrast) << int(mark);
        EXPECT_GE(contrastRatio(markColour(mark), Qt::white), kLeastTextContrast) << int(mark);
    }
    for (const auto kind : {HighlightKind::Keyword, HighlightKind::Number, HighlightKind::Comment,
                            HighlightKind::ProcedureName}) {
        // The second argument true asks for the high-contrast format. Each of the four kinds must
        // be readable on white and on the marked-line tint.
        const QColor strong = highlightFormat(kind, true).foreground().color();
        EXPECT_GE(contrastRatio(strong, Qt::white), kLeastTextContrast) << int(kind);
        EXPECT_GE(contrastRatio(strong, kMarkedLineTint), kLeastTextContrast) << int(kind);
    }
    // The test pins the normal comment colour below the bound. If that gray is ever darkened, this
    // expectation has to change with it.
    EXPECT_LT(contrastRatio(highlightFormat(HighlightKind::Comment).foreground().color(), Qt::white),
              kLeastTextContrast)
        << "the ordinary comment gray is faint, which is why the view darkens it";
    EXPECT_GE(contrastRatio(gutterTextColour(true), kGutterBackground), kLeastTextContrast);
    EXPECT_GE(contrastRatio(Qt::black, QColor::fromRgb(*cubeColour(5))), kLeastTextContrast)
        << "a letter on its gray cube";
    EXPECT_GE(contrastRatio(kMarkRed, Qt::white), kLeastTextContrast);
}

class HighContrast : public UiTest {
protected:
    // The settings file is removed and default settings are applied before the base teardown.
    // Without this, the next test would start in the high-contrast view.
    void TearDown() override {
        QFile::remove(userSettingsPath());
        form1().applyViewSettings(UserSettings{});
        UiTest::TearDown();
    }

    // Through the settings window, as a pupil switches it.
    static void switchTo(bool on) {
        // A fatal assertion inside this helper only returns from switchTo, so callers go on even
        // when the settings window failed to open or close.
        TForm3& settings = windows().settings();
        QTest::mouseClick(controls().BitBtn2, Qt::LeftButton);
        ASSERT_TRUE(settings.isVisible());
        control<QCheckBox>(settings, "highContrastBox")->setChecked(on);
        // The test expects the settings window to be gone once its BitBtn1 is pressed.
        QTest::mouseClick(control<QPushButton>(settings, "BitBtn1"), Qt::LeftButton);
        ASSERT_FALSE(settings.isVisible());
    }
};

TEST_F(HighContrast, IsOffByDefaultAndKeptInTheUserSettings) {
    // The file is removed first so that loadUserSettings reads the defaults and not a file kept by
    // an earlier run.
    QFile::remove(userSettingsPath());
    EXPECT_FALSE(loadUserSettings().highContrast);
    TForm3& settings = windows().settings();
    QTest::mouseClick(controls().BitBtn2, Qt::LeftButton);
    EXPECT_FALSE(control<QCheckBox>(settings, "highContrastBox")->isChecked());
    QTest::mouseClick(control<QPushButton>(settings, "BitBtn2"), Qt::LeftButton);

    switchTo(true);
    // A single switch must reach the stored file, the main window's view settings and the editor's
    // highlighter.
    EXPECT_TRUE(loadUserSettings().highContrast);
    EXPECT_TRUE(MainWindowProbe::viewSettings(form1()).highContrast);
    EXPECT_TRUE(controls().Memo1->highlighter().strongColours());
    QTest::mouseClick(controls().BitBtn2, Qt::LeftButton);
    EXPECT_TRUE(control<QCheckBox>(settings, "highContrastBox")->isChecked()) << "shown as kept";
    QTest::mouseClick(control<QPushButton>(settings, "BitBtn2"), Qt::LeftButton);
}

// Over the palette in use: every shown control of the main window, with every colour the status line
// takes, and the settings window opened in the view.
TEST_F(HighContrast, EveryTextKeepsTheLeastRatioAndIsLargeEnough) {
    switchTo(true);
    // Each status colour is applied in turn and the whole window is checked again, because the
    // status line's palette changes with the colour.
    for (const auto colour : {StatusColour::Black, StatusColour::Red, StatusColour::Teal}) {
        form1().setStatus(QStringLiteral("Задача решена!"), statusColour(colour));
        EXPECT_EQ(joined(weakPairs(&form1())), "") << "status colour " << int(colour);
    }
    EXPECT_EQ(joined(smallText(&form1())), "");

    TForm3& settings = windows().settings();
    QTest::mouseClick(controls().BitBtn2, Qt::LeftButton);
    EXPECT_EQ(joined(weakPairs(&settings)), "");
    EXPECT_EQ(joined(smallText(&settings)), "");
    QTest::mouseClick(control<QPushButton>(settings, "BitBtn2"), Qt::LeftButton);
}

// A small window made after the view was switched on takes it when shown: here the task chooser.
TEST_F(HighContrast, ASmallWindowTakesTheViewWhenShown) {
    switchTo(true);
    // Switching happens before the chooser is opened, so this checks a window shown after the view
    // changed.
    QTest::mouseClick(controls().BitBtn1, Qt::LeftButton);
    TForm2& chooser = windows().taskChooser();
    ASSERT_TRUE(chooser.isVisible());
    EXPECT_EQ(joined(weakPairs(&chooser)), "");
    EXPECT_EQ(joined(smallText(&chooser)), "");
    QTest::mouseClick(control<QPushButton>(chooser, "BitBtn1"), Qt::LeftButton);
    EXPECT_FALSE(chooser.isVisible());
}

TEST_F(HighContrast, SwitchingBackGivesEveryControlItsDesignedLook) {
    struct Look {
        QWidget* widget;
        QFont font;
        QColor text;
        QColor background;
        QRect place;
    };
    std::vector<Look> before;
    // The look is recorded before any switch. Only children are recorded, so form1's own font and
    // palette are not compared.
    for (QWidget* widget : form1().findChildren<QWidget*>()) {
        before.push_back({widget, widget->font(), widget->palette().color(QPalette::WindowText),
                          widget->palette().color(QPalette::Window), widget->geometry()});
    }
    switchTo(true);
    // BitBtn6 must grow to 16 px in the view, which shows that the later comparison really
    // restores a change.
    EXPECT_EQ(controls().BitBtn6->font().pixelSize(), 16) << "«Подсказка», designed at 12";
    EXPECT_NE(controls().Label41->palette().color(QPalette::WindowText), QColor(Qt::gray));
    switchTo(false);
    for (const Look& look : before) {
        const std::string name = look.widget->objectName().toStdString();
        EXPECT_EQ(look.widget->font(), look.font) << name;
        EXPECT_EQ(look.widget->palette().color(QPalette::WindowText), look.text) << name;
        EXPECT_EQ(look.widget->palette().color(QPalette::Window), look.background) << name;
        // Geometry is compared only for labels, since these are the controls whose places the
        // check below covers.
        if (qobject_cast<QLabel*>(look.widget) != nullptr) { // a label widened for its larger text
            EXPECT_EQ(look.widget->geometry(), look.place) << name;
        }
    }
    // Switching back must also turn off the editor's strong highlight colours.
    EXPECT_FALSE(controls().Memo1->highlighter().strongColours());
}

} // namespace
} // namespace kuzbrik::testing
