// Every bundled task's statement is read whole in the main window's task text box at 1024 x 768,
// without scrolling: the box shows four lines in its own font.
#include "ui_fixture.h"

#include "ui/main_window/task_text_box.h"
#include "verify/task_for_check.h"

#include <QPlainTextEdit>
#include <QTest>
#include <QTextCursor>

namespace kuzbrik::testing {
namespace {

class TaskStatements : public UiTest {};

TEST_F(TaskStatements, EveryBundledStatementFitsTheTaskTextBox) {
    const bool wasVisible = form1().isVisible();
    form1().show();
    QPlainTextEdit* box = controls().Memo2;
    ASSERT_EQ(box->size(), kTaskTextBoxPlace.size()) << "the box as a 1024 x 768 screen shows it";
    EXPECT_EQ(taskTextFit(QStringLiteral("1\n2\n3\n4")).hidden, 0);
    EXPECT_EQ(taskTextFit(QStringLiteral("1\n2\n3\n4\n5")).hidden, 1);
    const std::vector<std::string> names = taskNames(dataDir());
    ASSERT_EQ(names.size(), 13u);
    for (const std::string& name : names) {
        loadTask(name);
        QApplication::processEvents();
        const TextFit fit = taskTextFit(box->toPlainText());
        EXPECT_TRUE(fit.fits()) << name << ": " << fit.hidden << " of " << fit.lines << " lines out of sight";
        QTextCursor end(box->document());
        end.movePosition(QTextCursor::End);
        EXPECT_EQ(fit.fits(), lineInSight(*box, end)) << name << ": the measure and the main window disagree";
    }
    form1().setVisible(wasVisible);
}

} // namespace
} // namespace kuzbrik::testing
