// The environment built once per test program on a copy of the bundled data folder, and reset
// before every test.
#pragma once

#include "ui/Unit1.h"
#include "ui/application.h"

#include <QString>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace kuzbrik::testing {

class UiTest : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    static Windows& windows() { return environment_->windows(); }
    static TForm1& form1() { return *environment_->windows().form1; }
    static const std::string& dataDir() { return dataDir_; }
    static Application& environment() { return *environment_; }

    // A child of the widget by object name; the test fails with the name when it is missing.
    template <typename T> static T* child(QWidget* parent, const char* name) {
        T* found = parent->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << "no control " << name;
        return found;
    }

    // Loads a bundled task the way the chooser does.
    static void loadTask(const std::string& name);
    static void setProgram(const std::string& text);
    // Runs `action` after `ms` milliseconds, while the test is inside a run.
    static void later(int ms, std::function<void()> action);

private:
    static std::string dataDir_;
    static Application* environment_;
    static QObject* context_;
};

} // namespace kuzbrik::testing
