// The one way tests reach a window's controls: by name, failing clearly when the name or the type
// is wrong.
#include "ui_fixture.h"

#include "ui/help/Unit12.h"
#include "ui/help/Unit5.h"
#include "ui/lesson/Unit10.h"
#include "ui/lesson/Unit2.h"
#include "ui/lesson/Unit6.h"
#include "ui/lesson/Unit9.h"
#include "ui/main_window/Unit4.h"
#include "ui/main_window/Unit7.h"
#include "ui/main_window/Unit8.h"
#include "ui/settings/Unit3.h"
#include "ui/teacher/Unit13.h"
#include "ui/teacher/task_editor.h"

#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include <vector>

#include <gtest/gtest-spi.h>

namespace kuzbrik::testing {
namespace {

// Every lookup goes to the exit question window, whose object name is Form7, so the failure texts
// below are known in advance.
class WindowControls : public UiTest {
protected:
    // Throws after the failure is recorded, so that the test stops there instead of using a null
    // pointer.
    static void lookUp(const char* name) {
        // The exception is caught here so that it does not leave the EXPECT_NONFATAL_FAILURE
        // statement; that macro then finds exactly the one failure control recorded before
        // throwing.
        try {
            control<QPushButton>(&windows().exitQuestion(), name);
        } catch (const ControlNotFound&) {
            return;
        }
        // Reaching this line means control returned a pointer where a failure was expected.
        ADD_FAILURE() << "no exception";
    }
};

TEST_F(WindowControls, AControlIsFoundByItsNameAsItsOwnType) {
    EXPECT_EQ(control<QLabel>(&windows().exitQuestion(), "Label1")->text(),
              QStringLiteral("Вы действительно хотите выйти?"));
    EXPECT_EQ(control<QPushButton>(&windows().exitQuestion(), "BitBtn2")->text(), QStringLiteral("Нет"));
}

TEST_F(WindowControls, AMissingControlOrOneOfAnotherTypeFailsWithItsNames) {
    // BitBtn9 does not exist, while Label1 exists but is a QLabel and not the QPushButton asked
    // for, so the two cases take the two different failure paths.
    EXPECT_NONFATAL_FAILURE(lookUp("BitBtn9"), "window Form7: control BitBtn9 is missing");
    EXPECT_NONFATAL_FAILURE(lookUp("Label1"),
                            "window Form7: control Label1 is a QLabel, not the type the test expects");
}

// Every control a window keeps has the object name the tests and a reader find it by.
TEST_F(WindowControls, EveryKeptControlHasItsName) {
    // The task editor is not one of the windows that Windows keeps; it is opened from the main
    // window and found as its child named taskEditor.
    form1().openTaskEditor();
    auto* editor = form1().findChild<TaskEditor*>(QStringLiteral("taskEditor"));
    ASSERT_NE(editor, nullptr);
    struct Case {
        const QObject* window;
        std::vector<const char*> names;
    };
    // Each window is reached through its accessor, so it is made here if no earlier test has made
    // it; the one form4 entry is read as a plain pointer.
    const std::vector<Case> cases = {
        {&windows().taskChooser(),
         {"ListBox1", "Label1", "Edit1", "Bevel1", "Image1", "BitBtn2", "BitBtn1", "FileListBox1"}},
        {&windows().settings(),
         {"RadioButton1", "RadioButton5", "RadioButton11", "RadioButton15", "GroupBox2", "BitBtn1", "BitBtn2",
          "viewGroup", "highlightingBox", "colourMarksBox", "scaleBox", "scaleFitNote"}},
        {windows().form4, {"Image1"}},
        {&windows().help(), {"Label1", "solvedNote", "Memo1", "BitBtn1", "guideButton", "referenceButton"}},
        {&windows().manualControl(), {"Label1"}},
        {&windows().exitQuestion(), {"Label1", "BitBtn1", "BitBtn2"}},
        {&windows().clearQuestion(), {"Label1", "BitBtn1", "BitBtn2"}},
        {&windows().hintDemonstration(), {"BitBtn1"}},
        {&windows().tale(), {"Memo1", "BitBtn1"}},
        {&windows().about(), {"PageControl1", "Image1", "Memo1", "Memo2"}},
        {&windows().password(),
         {"Label1", "Edit1", "BitBtn1", "BitBtn2", "BitBtn3", "GroupBox1", "Label2", "Edit2", "Label3",
          "Edit3", "Label4", "Edit4", "BitBtn4", "noPasswordNote"}},
        {editor, {"nameEdit",         "taskList",      "openButton",   "newButton",   "fieldCanvas",
                  "rowLabels",        "columnLabels",  "tools",        "letterEdit",  "colourBox1",
                  "colourBox4",       "undoButton",    "redoButton",   "texts",       "statementEdit",
                  "statementNote",    "taleEdit",      "goalEdit",     "goalErrors",  "solutionEdit",
                  "backgroundButton", "pictureButton", "picturesNote", "checkButton", "showVariantButton",
                  "saveButton",       "closeButton",   "resultLine"}},
    };
    for (const Case& c : cases) {
        for (const char* name : c.names) {
            // Only presence is checked, at any depth; the type of each control is left to the
            // tests that use it.
            EXPECT_NE(c.window->findChild<QObject*>(QString::fromLatin1(name)), nullptr)
                << c.window->objectName().toStdString() << ": " << name;
        }
    }
    // The editor was opened above and is hidden again so that it does not stay on screen for later
    // tests.
    editor->hide();
}

} // namespace
} // namespace kuzbrik::testing
