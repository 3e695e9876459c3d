#include "ui_fixture.h"

#include "field/field_ops.h"
#include "ui/dialogs.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QTimer>

#include <filesystem>
#include <unistd.h>

namespace kuzbrik::testing {

namespace fs = std::filesystem;

std::string UiTest::dataDir_;
Application* UiTest::environment_ = nullptr;
QObject* UiTest::context_ = nullptr;

void UiTest::SetUpTestSuite() {
    if (environment_ != nullptr) {
        return;
    }
    const fs::path copy = fs::temp_directory_path() / ("kuzbrik-ui-" + std::to_string(::getpid()));
    fs::remove_all(copy);
    fs::copy(KUZBRIK_DATA_DIR, copy, fs::copy_options::recursive);
    dataDir_ = copy.string();
    dialogs::testHooks().active = true;
    environment_ = new Application(dataDir_);
    ASSERT_TRUE(environment_->openMainWindow());
}

void UiTest::TearDownTestSuite() {}

void UiTest::SetUp() {
    context_ = new QObject;
    dialogs::TestHooks& hooks = dialogs::testHooks();
    hooks.messages.clear();
    hooks.confirmations.clear();
    hooks.fileNames.clear();
    RunState& state = form1().runState();
    state = RunState{};
    state.moveSpeed = 35; // one frame a step keeps the tests quick
    form1().setMainEnabled(true);
    startupField(form1().board()); // every test starts on the empty board, no task loaded
    form1().assets().name.clear();
    form1().loadGoal(""); // no task, no goal
    form1().Label2->setText(QStringLiteral("Задача не загружена"));
    form1().resetField();
    form1().setEditorLines({});
}

// Timers a test left behind die with its context, so they never fire inside the next test.
void UiTest::TearDown() {
    form1().runState().runActive = false;
    delete context_;
    context_ = nullptr;
}

void UiTest::loadTask(const std::string& name) {
    const TaskLoad load = kuzbrik::loadTask(dataDir_, name, form1().board(), form1().assets());
    ASSERT_TRUE(load.ok) << load.error;
    form1().showLoadedTask(load.oldFormat);
}

void UiTest::setProgram(const std::string& text) {
    form1().Memo1->setPlainText(QString::fromStdString(text));
}

void UiTest::later(int ms, std::function<void()> action) {
    QTimer::singleShot(ms, context_, std::move(action));
}

} // namespace kuzbrik::testing
