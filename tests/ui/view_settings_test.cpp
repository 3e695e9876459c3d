// The environment's own view settings: highlighting, colour marks and the scale, kept in the user's
// config folder; the scale factor chosen for a screen; windows drawn at the factor Qt was started with.
#include "ui_fixture.h"

#include "text/file_limits.h"
#include "text/textfile.h"
#include "ui/Unit3.h"
#include "ui/program_editor.h"
#include "ui/program_highlighter.h"
#include "ui/scale.h"
#include "ui/user_settings.h"
#include "ui/windows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QPushButton>
#include <QTest>
#include <QWindow>

namespace kuzbrik::testing {
namespace {

class ViewSettings : public UiTest {
protected:
    void TearDown() override {
        QFile::remove(userSettingsPath());
        form1().applyViewSettings(UserSettings{});
        UiTest::TearDown();
    }
};

TEST_F(ViewSettings, AreOfferedBesideTheSpeedsAndKeptOutsideTheOptionsFile) {
    QFile::remove(userSettingsPath());
    TForm3& settings = *windows().form3;
    QTest::mouseClick(controls().BitBtn2, Qt::LeftButton);
    ASSERT_TRUE(settings.isVisible());
    EXPECT_TRUE(settings.highlightingBox->isChecked()) << "on by default";
    EXPECT_FALSE(settings.colourMarksBox->isChecked()) << "off by default";
    EXPECT_EQ(settings.scaleBox->currentText(), QStringLiteral("Авто"));
    EXPECT_EQ(settings.BitBtn1->geometry(), QRect(24, 170, 90, 30)) << "the designed controls stay in place";

    settings.highlightingBox->setChecked(false);
    settings.colourMarksBox->setChecked(true);
    settings.scaleBox->setCurrentIndex(settings.scaleBox->findText(QStringLiteral("150 %")));
    QTest::mouseClick(settings.BitBtn1, Qt::LeftButton);
    EXPECT_FALSE(controls().Memo1->highlighter().isEnabled()) << "takes effect at once";
    EXPECT_TRUE(form1().viewSettings().colourMarks);
    const UserSettings saved = loadUserSettings();
    EXPECT_FALSE(saved.highlighting);
    EXPECT_TRUE(saved.colourMarks);
    EXPECT_EQ(saved.scale, QStringLiteral("150"));
    EXPECT_EQ(readFileBytes(dataDir() + "/kuzbrik.opt", kMaxSettingsFileBytes).value(), "35\r\n8000000\r\n")
        << "the older program's file keeps its two speeds and nothing else";

    QTest::mouseClick(controls().BitBtn2, Qt::LeftButton);
    EXPECT_FALSE(settings.highlightingBox->isChecked()) << "shown as kept";
    EXPECT_EQ(settings.scaleBox->currentText(), QStringLiteral("150 %"));
    QTest::mouseClick(settings.BitBtn2, Qt::LeftButton);
}

TEST(ScaleFactor, AutoFitsTheDesignedLayoutInStepsAndNeverShrinks) {
    struct Case {
        int width;
        int height;
        double factor;
    };
    for (const Case& c :
         {Case{1024, 768, 1.0}, Case{800, 600, 1.0}, Case{1280, 1024, 1.25}, Case{1366, 768, 1.0},
          Case{1920, 1080, 1.4}, Case{2560, 1440, 1.85}, Case{3840, 2160, 2.8}, Case{7680, 4320, 4.0}}) {
        EXPECT_DOUBLE_EQ(autoScaleFactor(c.width, c.height), c.factor) << c.width << "x" << c.height;
    }
}

TEST(ScaleFactor, CommandLineAndSettingValues) {
    EXPECT_EQ(parseScale(QStringLiteral("1.5")), 1.5);
    EXPECT_EQ(parseScale(QStringLiteral("150")), 1.5);
    EXPECT_EQ(parseScale(QStringLiteral("150%")), 1.5);
    EXPECT_EQ(parseScale(QStringLiteral("100")), 1.0);
    EXPECT_EQ(parseScale(QStringLiteral("2")), 2.0);
    for (const char* bad : {"auto", "", "abc", "0.5", "9", "500%", "-1"}) {
        EXPECT_FALSE(parseScale(QString::fromUtf8(bad)).has_value()) << bad;
    }
}

// Run once more by CTest with QT_SCALE_FACTOR=1.5 and KUZBRIK_EXPECT_SCALE=1.5: every window keeps
// its designed place and size in its own units and is drawn that many times larger.
TEST_F(ViewSettings, EveryWindowIsDrawnAtTheFactorQtStartedWith) {
    const double expected = qEnvironmentVariableIsSet("KUZBRIK_EXPECT_SCALE")
                                ? QString::fromLatin1(qgetenv("KUZBRIK_EXPECT_SCALE")).toDouble()
                                : 1.0;
    QTest::mouseClick(controls().BitBtn2, Qt::LeftButton);
    TForm3& settings = *windows().form3;
    const QSize designed = settings.size();
    EXPECT_EQ(settings.grab().size(), designed * expected);
    EXPECT_DOUBLE_EQ(settings.windowHandle()->devicePixelRatio(), expected);
    QTest::mouseClick(settings.BitBtn2, Qt::LeftButton);
    EXPECT_EQ(controls().BitBtn1->geometry(), QRect(440, 34, 129, 31));
    EXPECT_EQ(controls().BitBtn1->grab().size(), QSize(129, 31) * expected);
}

} // namespace
} // namespace kuzbrik::testing
