// The window's «Циклы:» list keeps the last entries of a long run, and the entry the executor
// selected stays selected however many of the oldest have left the list.
#include "exec/loop_trace_tail.h"
#include "ui/editor/program_view.h"
#include "ui/main_window/qt_run_host.h"

#include <QLabel>
#include <QListWidget>

#include <gtest/gtest.h>

#include <string>

namespace kuzbrik::testing {
namespace {

class LoopTraceList : public ::testing::Test {
protected:
    LoopTraceList() : host_(view()) {}

    RunView view() {
        RunView view;
        view.programView = &program_;
        view.loopTrace = &list_;
        view.statusLine = &status_;
        view.setStatus = [](const QString&, const QColor&) {};
        view.redraw = [](char) {};
        return view;
    }

    // Entries e<first>..e<last>, each selected as the executor selects the newest.
    void append(int first, int last) {
        for (int i = first; i <= last; ++i) {
            host_.appendLoopTrace("e" + std::to_string(i));
            host_.selectLoopTrace(host_.loopTraceCount() - 1);
        }
    }
    QString row(int index) const { return list_.item(index)->text(); }
    QString current() const { return list_.currentItem() ? list_.currentItem()->text() : QString(); }

    ProgramView program_;
    QListWidget list_;
    QLabel status_;
    QtRunHost host_;
};

// Entries leave from the list's rows and from the entries still waiting to be shown alike.
TEST_F(LoopTraceList, KeepsTheLastEntriesAndSelectsTheNewest) {
    append(1, 600);
    host_.runEnded();
    ASSERT_EQ(list_.count(), 600);
    append(601, kLoopTraceKept + 700); // the 600 rows shown leave, then 100 entries that waited
    EXPECT_EQ(host_.loopTraceCount(), kLoopTraceKept);
    host_.runEnded();
    ASSERT_EQ(list_.count(), kLoopTraceKept);
    EXPECT_EQ(row(0), QStringLiteral("e701"));
    EXPECT_EQ(row(kLoopTraceKept - 1), QStringLiteral("e1700"));
    EXPECT_EQ(list_.currentRow(), kLoopTraceKept - 1);
    EXPECT_EQ(current(), QStringLiteral("e1700"));
}

// A selected entry that is not the newest stays selected as the list moves on, and one that has
// left the list selects none.
TEST_F(LoopTraceList, AnEarlierSelectionFollowsItsEntry) {
    append(1, kLoopTraceKept);
    host_.selectLoopTrace(499);
    host_.runEnded();
    EXPECT_EQ(current(), QStringLiteral("e500"));
    host_.appendLoopTrace("extra 1");
    host_.appendLoopTrace("extra 2");
    host_.runEnded();
    EXPECT_EQ(row(0), QStringLiteral("e3"));
    EXPECT_EQ(current(), QStringLiteral("e500"));
    host_.selectLoopTrace(0); // e3
    host_.appendLoopTrace("extra 3");
    host_.runEnded();
    EXPECT_EQ(list_.currentRow(), -1);

    host_.clearLoopTrace();
    append(1, 3);
    host_.runEnded();
    EXPECT_EQ(list_.count(), 3);
    EXPECT_EQ(current(), QStringLiteral("e3"));
}

} // namespace
} // namespace kuzbrik::testing
