// Explanations that read more than the faulty line: the program around it (open blocks, the
// procedures described, braces) and, for a blocked move, what the run recorded as its cause.
#include "exec/explanations.h"
#include "harness.h"
#include "lang/messages.h"
#include "text/lines.h"

#include <gtest/gtest.h>

namespace kuzbrik::testing {
namespace {

// One program with a fault whose explanation must read the lines around it. The program's lines
// are joined by "\n" and split again with splitLines.
struct ContextCase {
    const char* name;
    std::string program;
    MessageId message; // the diagnostic the program draws
    std::string says;  // a piece of the explanation
    std::string never; // what it must not say; empty for nothing
};

// The "never" pieces are advice meant for a similar case: for example "Перенесите" (move) where
// only "Сотрите" (erase) fits, or a name glued with "_" where the described name should be
// offered.
const ContextCase kContext[] = {
    {"stray кц above начало", "кц\nначало\nвверх 1\nконец", MessageId::OutsideProgram, "Сотрите эту строку",
     "Перенесите"},
    {"stray иначе between procedure and program",
     "процедура шаг\nвверх 1\nконец процедуры\nиначе\nначало\nконец", MessageId::OutsideProgram,
     "Сотрите эту строку", "Перенесите"},
    {"call of two words near a described name",
     "процедура шаг\nвверх 1\nконец процедуры\nначало\nисполнить два шага\nконец", MessageId::NoSuchProcedure,
     "«исполнить шаг»", "два_шага"},
    {"call in other letters", "процедура Шаг\nвверх 1\nконец процедуры\nначало\nисполнить шаг\nконец",
     MessageId::NoSuchProcedure, "«исполнить Шаг»", ""},
    {"call of a procedure described below",
     "начало\nисполнить шаг\nконец\nпроцедура шаг\nвверх 1\nконец процедуры", MessageId::NoSuchProcedure,
     "описана ниже, в строке 4", ""},
    {"call of a name far from every described one",
     "процедура прыжок\nвверх 1\nконец процедуры\nначало\nисполнить лестница\nконец",
     MessageId::NoSuchProcedure, "«прыжок»", "«процедура лестница»"},
    {"все missing before the loop's кц", "начало\nповторить 3 раз\nесли вверх можно то\nвверх 1\nкц\nконец",
     MessageId::BranchingEndsWithVse, "Допишите перед этой строкой «все»", "Напишите здесь"},
    {"кц missing before the branching's все",
     "начало\nесли вверх можно то\nповторить 2 раз\nвверх 1\nвсе\nконец", MessageId::LoopEndsWithKc,
     "Допишите перед этой строкой «кц»", "Напишите здесь"},
    {"кц where only a branching is open", "начало\nесли вверх можно то\nвверх 1\nкц\nконец",
     MessageId::BranchingEndsWithVse, "Напишите здесь «все»", ""},
    {"second иначе in a выбор",
     "начало\nвыбор направления\nкогда вверх можно:\nвверх 1\nиначе\nвниз 1\nиначе\nвлево 1\nвсе\nконец",
     MessageId::SecondElse, "У «выбор» только одно «иначе»", "если"},
    {"second иначе in an если",
     "начало\nесли вверх можно то\nвверх 1\nиначе\nвниз 1\nиначе\nвлево 1\nвсе\nконец", MessageId::SecondElse,
     "У одного «если»", ""},
    {"a program in braces", "{\nначало\nвверх 1\nконец\n}", MessageId::MissingStart, "внутри фигурных скобок",
     ""},
    {"конец hidden by an open brace", "начало\nвверх 1 {вверх\nконец", MessageId::MissingEnd,
     "внутри фигурных скобок", ""},
    {"a cube in a choice of directions",
     "начало\nвыбор направления\nкогда кубик красный:\nвверх 1\nвсе\nконец", MessageId::BadFormat,
     "«когда вверх можно:»", "«когда кубик красный:»"},
    {"a direction in a choice of colours", "начало\nвыбор цвета\nкогда вверх можно:\nвверх 1\nвсе\nконец",
     MessageId::BadFormat, "«когда кубик красный:»", "«когда вверх можно:»"},
    {"a command glued to its number", "начало\nвправо2\nконец", MessageId::UnknownCommand, "«вправо 2»",
     "«вправо»"},
};

// Each program is translated and explained from its lines and the offending line. No block is
// passed, since these are translation faults.
TEST(ExplanationsInAProgram, NameWhatTheProgramAroundTheLineShows) {
    for (const ContextCase& c : kContext) {
        SCOPED_TRACE(c.name);
        const std::vector<std::string> lines = splitLines(c.program);
        Program program;
        const Translation translation = translateLines(program, lines, false);
        // An ASSERT inside the loop returns from the whole test, so a wrong diagnostic here stops
        // the checks of the later cases.
        ASSERT_EQ(translation.message, c.message);
        const std::string text = explain(translation.message, {lines, translation.offendingLine, nullptr});
        EXPECT_NE(text.find(c.says), std::string::npos) << text;
        // An empty "never" has to be skipped: find("") returns 0, not npos, so the check would
        // always fail.
        if (!c.never.empty()) {
            EXPECT_EQ(text.find(c.never), std::string::npos) << text;
        }
    }
}

// A one-line program run on the given board, the cause the run must record in lastBlock, and a
// piece of the explanation built from that record.
struct BlockCase {
    const char* name;
    Rows rows;
    std::string line;
    BlockCause cause;
    std::string says;
};

// Rows from the top; the executor 'A'.
const BlockCase kBlocks[] = {
    {"a wall",
     {"00000000", "00000000", "00000000", "00070000", "00000000", "000A0000", "00000000", "00000000"},
     "вверх 5",
     BlockCause::Wall,
     "впереди стена на клетке d5. Он прошёл 1 клетку и остановился на клетке d4. Поставьте число меньше: "
     "«вверх 1»"},
    {"the edge", emptyRows(1, 1), "влево 1", BlockCause::Edge,
     "впереди край поля. Он не сдвинулся с клетки a8"},
    {"a cube against a wall",
     {"00000000", "00000000", "00000000", "00000000", "00000000", "A0037000", "00000000", "00000000"},
     "вправо 3",
     BlockCause::CubeAtWall,
     "впереди красный кубик на клетке d3, и толкнуть его некуда: за ним стена. Он прошёл 2 клетки"},
    {"a cube against the edge",
     {"00000000", "00000000", "00000000", "00000000", "00000000", "000A0002", "00000000", "00000000"},
     "вправо 5",
     BlockCause::CubeAtEdge,
     "синий кубик на клетке h3, и толкнуть его некуда: за ним край поля"},
    {"two cubes against a wall",
     {"0000A000", "00001000", "00004000", "00007000", "00000000", "00000000", "00000000", "00000000"},
     "вниз 1",
     BlockCause::CubeAtWall,
     "зелёный кубик на клетке e7, и толкнуть его некуда: за ним стоят другие кубики, а за последним стена"},
};

// After the run, the explanation gets the recorded block and the status text the host showed. It
// must describe the recorded cause with its cells and never fall back to the list of every
// possible cause.
TEST(ExplanationsOfABlockedMove, NameTheOneCauseTheRunRecorded) {
    for (const BlockCase& c : kBlocks) {
        SCOPED_TRACE(c.name);
        Harness harness(c.rows);
        const std::vector<std::string> lines{"начало", c.line, "конец"};
        harness.run(lines);
        // A reference into the harness's run state, read after the run has ended.
        const MoveBlock& block = harness.state.lastBlock;
        EXPECT_EQ(block.cause, c.cause);
        const std::string message = harness.host.statusText();
        const std::string text = explain(harness.state.message, {lines, 1, &block, message});
        EXPECT_NE(text.find(c.says), std::string::npos) << text;
        EXPECT_EQ(text.find("стена, край поля или кубик"), std::string::npos) << "not every cause: " << text;
    }
}

// One Harness runs twice. The first run hits the edge going up, and the second moves freely. The
// cause must read None after the second run, so lastBlock is cleared by each run and is not only
// set when a move is blocked.
TEST(ExplanationsOfABlockedMove, ARunThatMovesFreelyLeavesNoBlock) {
    Harness harness(emptyRows(1, 8));
    harness.run({"начало", "вверх 9", "конец"});
    EXPECT_EQ(harness.state.lastBlock.cause, BlockCause::Edge);
    harness.run({"начало", "вправо 1", "конец"});
    EXPECT_EQ(harness.state.lastBlock.cause, BlockCause::None) << "a new run forgets the old block";
}

} // namespace
} // namespace kuzbrik::testing
