#include "ui_fixture.h"
#include "main_window_probe.h"

#include "temp_folder.h"

#include "exec/run_state.h"
#include "field/field_ops.h"
#include "ui/common/dialogs.h"

#include "ui/board/picture_box.h"
#include "ui/editor/program_editor.h"
#include "ui/main_window/unsaved_text.h"

#include <QAction>
#include <QDeadlineTimer>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <type_traits>

namespace kuzbrik::testing {

namespace fs = std::filesystem;

std::string UiTest::dataDir_;
Application* UiTest::environment_ = nullptr;
QObject* UiTest::context_ = nullptr;
MainControls* UiTest::controls_ = nullptr;

#define KUZBRIK_CONTROL(name) name(control<std::remove_pointer_t<decltype(name)>>(window, #name))

MainControls::MainControls(TForm1& window)
    : KUZBRIK_CONTROL(Image1), KUZBRIK_CONTROL(Image2), KUZBRIK_CONTROL(Image3), KUZBRIK_CONTROL(Image4),
      KUZBRIK_CONTROL(Image5), KUZBRIK_CONTROL(Bevel3), KUZBRIK_CONTROL(Label1), KUZBRIK_CONTROL(Label2),
      KUZBRIK_CONTROL(Label3), KUZBRIK_CONTROL(Label4), KUZBRIK_CONTROL(Label5), KUZBRIK_CONTROL(Label41),
      KUZBRIK_CONTROL(statusExplanation), KUZBRIK_CONTROL(programViewNote), KUZBRIK_CONTROL(Memo1),
      KUZBRIK_CONTROL(Memo2), KUZBRIK_CONTROL(ListBox1), KUZBRIK_CONTROL(ListBox2),
      KUZBRIK_CONTROL(SpeedButton1), KUZBRIK_CONTROL(SpeedButton2), KUZBRIK_CONTROL(SpeedButton3),
      KUZBRIK_CONTROL(SpeedButton4), KUZBRIK_CONTROL(BitBtn1), KUZBRIK_CONTROL(BitBtn2),
      KUZBRIK_CONTROL(BitBtn3), KUZBRIK_CONTROL(BitBtn4), KUZBRIK_CONTROL(BitBtn5), KUZBRIK_CONTROL(BitBtn6),
      KUZBRIK_CONTROL(BitBtn7), KUZBRIK_CONTROL(BitBtn8), KUZBRIK_CONTROL(GroupBox1),
      KUZBRIK_CONTROL(GroupBox2), KUZBRIK_CONTROL(GroupBox3), KUZBRIK_CONTROL(GroupBox4),
      KUZBRIK_CONTROL(GroupBox5), KUZBRIK_CONTROL(PopupMenu1), KUZBRIK_CONTROL(Timer1), KUZBRIK_CONTROL(N57),
      KUZBRIK_CONTROL(N58), KUZBRIK_CONTROL(N59), KUZBRIK_CONTROL(checkAllVariants) {}

#undef KUZBRIK_CONTROL

UnsavedText& UiTest::unsavedText() {
    return *control<UnsavedText>(form1(), "unsavedText");
}

void UiTest::SetUpTestSuite() {
    if (environment_ != nullptr) {
        return;
    }
    static const TempFolder copy; // removed when the test program ends
    const fs::path data = fs::path(copy.path()) / "data";
    fs::copy(KUZBRIK_DATA_DIR, data, fs::copy_options::recursive);
    dataDir_ = data.string();
    dialogs::testHooks().active = true;
    environment_ = new Application(dataDir_);
    ASSERT_TRUE(environment_->openMainWindow());
    waitForUnsavedOffer();
    controls_ = new MainControls(form1());
}

void UiTest::waitForUnsavedOffer() {
    QDeadlineTimer deadline(30000);
    while (environment_->offeringUnsavedText() && !deadline.hasExpired()) {
        QTest::qWait(5);
    }
    ASSERT_FALSE(environment_->offeringUnsavedText()) << "the offer of the unsaved text never ended";
}

void UiTest::TearDownTestSuite() {}

void UiTest::SetUp() {
    context_ = new QObject;
    dialogs::TestHooks& hooks = dialogs::testHooks();
    hooks.messages.clear();
    hooks.confirmations.clear();
    hooks.fileNames.clear();
    hooks.texts.clear();
    hooks.fileFolders.clear();
    RunState& state = session().runState;
    state = RunState{};
    state.moveSpeed = 35; // one frame a step keeps the tests quick
    form1().setMainEnabled(true);
    startupField(session().board); // every test starts on the empty board, no task loaded
    session().assets.name.clear();
    MainWindowProbe::loadGoal(form1(), ""); // no task, no goal
    controls().Label2->setText(QStringLiteral("Задача не загружена"));
    form1().resetField();
    form1().clearEditor();
}

// Timers a test left behind die with its context, so they never fire inside the next test.
void UiTest::TearDown() {
    session().runState.runActive = false;
    delete context_;
    context_ = nullptr;
}

void UiTest::loadTask(const std::string& name) {
    const Result<LoadedTask> load = kuzbrik::loadTask(dataDir_, name, session().board, session().assets);
    ASSERT_TRUE(load.ok()) << load.error();
    MainWindowProbe::showLoadedTask(form1(), load.value().oldFormat);
}

void UiTest::setProgram(const std::string& text) {
    controls().Memo1->setPlainText(QString::fromStdString(text));
}

void UiTest::later(int ms, std::function<void()> action) {
    QTimer::singleShot(ms, context_, std::move(action));
}

void UiTest::pollEvery(int ms, std::function<bool()> step) {
    // The poll is kept alive by the timer that calls it next, and is freed once `step` says stop.
    auto poll = std::make_shared<std::function<void()>>();
    *poll = [weak = std::weak_ptr(poll), ms, step = std::move(step)] {
        const std::shared_ptr<std::function<void()>> self = weak.lock();
        if (step()) {
            later(ms, [self] { (*self)(); });
        }
    };
    later(ms, [poll] { (*poll)(); });
}

// A run is marked active only after its board is prepared, which may handle events first: on a slow
// machine the first polls can come before that, and must wait for the start (up to 5 s) instead of
// taking the run for ended.
constexpr int kPollMs = 5;
constexpr int kStartPolls = 1000;

void UiTest::atEachDebugWait(std::function<void()> atEachWait) {
    pollEvery(kPollMs, [atEachWait = std::move(atEachWait), started = false, polls = 0]() mutable {
        if (!session().runState.runActive) {
            return !started && ++polls < kStartPolls; // not started yet, or over
        }
        started = true;
        if (session().runState.debugStep == kDebugWaiting) {
            atEachWait();
        }
        return true;
    });
}

void UiTest::whenRunning(std::function<void()> action, std::function<bool()> ready) {
    pollEvery(kPollMs, [action = std::move(action), ready = std::move(ready), polls = 0]() mutable {
        if (session().runState.runActive && (!ready || ready())) {
            action();
            return false;
        }
        return ++polls < kStartPolls;
    });
}

} // namespace kuzbrik::testing
