// The environment built once per test program on a copy of the bundled data folder, and reset
// before every test.
#pragma once

#include "ui/board/picture_box.h"
#include "ui/editor/program_editor.h"
#include "ui/editor/program_view.h"
#include "ui/main_window/Unit1.h"
#include "ui/main_window/application.h"
#include "window_controls.h"

#include <QString>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <string>

class QAction;
class QFrame;
class QGroupBox;
class QLabel;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTimer;
class QToolButton;

namespace kuzbrik {
class UnsavedText;
}

namespace kuzbrik::testing {

// The main window's controls, found once by their object names.
struct MainControls {
    explicit MainControls(TForm1& window);

    PictureBox* Image1;
    PictureBox* Image2;
    PictureBox* Image3;
    PictureBox* Image4;
    PictureBox* Image5;
    QFrame* Bevel3;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;
    QLabel* Label41;
    QLabel* statusExplanation;
    QLabel* programViewNote;
    ProgramEditor* Memo1;
    QPlainTextEdit* Memo2;
    kuzbrik::ProgramView* ListBox1;
    QListWidget* ListBox2;
    QToolButton* SpeedButton1;
    QToolButton* SpeedButton2;
    QToolButton* SpeedButton3;
    QToolButton* SpeedButton4;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;
    QPushButton* BitBtn3;
    QPushButton* BitBtn4;
    QPushButton* BitBtn5;
    QPushButton* BitBtn6;
    QPushButton* BitBtn7;
    QPushButton* BitBtn8;
    QGroupBox* GroupBox1;
    QGroupBox* GroupBox2;
    QGroupBox* GroupBox3;
    QGroupBox* GroupBox4;
    QGroupBox* GroupBox5;
    QMenu* PopupMenu1;
    QTimer* Timer1;
    // Menu commands of "Алгоритм": "Новый", "Открыть...", "Сохранить...", "Проверить на всех вариантах".
    QAction* N57;
    QAction* N58;
    QAction* N59;
    QAction* checkAllVariants;
};

class UiTest : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    static Windows& windows() { return environment_->windows(); }
    static TForm1& form1() { return *environment_->windows().form1; }
    static Session& session() { return environment_->windows().session(); }
    static const MainControls& controls() { return *controls_; }
    // What keeps the editor's text between starts.
    static UnsavedText& unsavedText();
    static const std::string& dataDir() { return dataDir_; }
    static Application& environment() { return *environment_; }
    // Turns the event loop until the offer of an unsaved text is done (it reads off the window's thread).
    static void waitForUnsavedOffer();

    // Loads a bundled task the way the chooser does.
    static void loadTask(const std::string& name);
    static void setProgram(const std::string& text);
    // Runs `action` after `ms` milliseconds, while the test is inside a run.
    static void later(int ms, std::function<void()> action);
    // While a debug run goes on, calls `atEachWait` each time the executor waits for the next step;
    // `atEachWait` makes that step. The test then starts the debug run, which returns when it ends.
    static void atEachDebugWait(std::function<void()> atEachWait);
    // Calls `action` once, as soon as a run has started and `ready` holds; the test then starts the
    // run. A fixed delay would act before the start on a slow machine, and a stop pressed then is lost.
    static void whenRunning(std::function<void()> action, std::function<bool()> ready = {});

private:
    // Calls `step` every `ms` milliseconds for as long as it returns true.
    static void pollEvery(int ms, std::function<bool()> step);

    static std::string dataDir_;
    static Application* environment_;
    static QObject* context_;
    static MainControls* controls_;
};

} // namespace kuzbrik::testing
