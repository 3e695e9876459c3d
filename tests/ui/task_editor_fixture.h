// Window tests of the task editor: opened on a new task before each test, hidden after it.
#pragma once

#include "ui_fixture.h"

#include "ui/teacher/task_editor.h"

#include <QApplication>

namespace kuzbrik::testing {

class OpenTaskEditor : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        form1().openTaskEditor();
        editor().newTask();
        QApplication::processEvents();
    }
    void TearDown() override {
        editor().hide();
        UiTest::TearDown();
    }
    static TaskEditor& editor() { return *form1().findChild<TaskEditor*>(QStringLiteral("taskEditor")); }
};

} // namespace kuzbrik::testing
