// kuzbrik-cli run --trace: one JSON object a step, as a process writes them.
#include "cli_process.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>

namespace kuzbrik::testing {
namespace {

// A field file with the executor at a1 (bottom left) and a green cube at c1.
std::string boardFile() {
    std::string field;
    for (int y = 1; y <= 8; ++y) {
        for (int x = 1; x <= 8; ++x) {
            field += y == 8 && x == 1 ? "A-0000" : y == 8 && x == 3 ? "1-0000" : "0-0000";
        }
        field += "\r\n";
    }
    return field;
}

std::vector<std::string> linesOf(const std::string& path) {
    std::ifstream file(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) {
        lines.push_back(line);
    }
    return lines;
}

long long numberField(const std::string& line, const std::string& name) {
    std::smatch match;
    const std::regex field("\"" + name + "\":(-?[0-9]+)");
    return std::regex_search(line, match, field) ? std::stoll(match[1]) : -1;
}

class CliTrace : public ::testing::Test {
protected:
    CliResult run(const std::string& program, std::vector<std::string> extra = {}) {
        const std::string board = folder_.write("board.kzb", boardFile());
        const std::string file = folder_.write("program.prg", program);
        std::vector<std::string> args{"run", "--board", board, "--seed", "1", "--trace", trace()};
        args.insert(args.end(), extra.begin(), extra.end());
        args.push_back(file);
        return runCli(args);
    }
    std::string trace() const { return folder_.at("run.jsonl"); }

    TempFolder folder_;
};

// Each step is a line in order; a push names the cells it changed; the last line is the end, where
// the report's executor stands.
TEST_F(CliTrace, WritesEveryStepAndTheEnd) {
    const CliResult result = run("начало\nповторить 2 раз\nвправо 1\nкц\nвверх 1\nконец\n");
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const std::vector<std::string> lines = linesOf(trace());
    ASSERT_EQ(lines.size(), 7u); // the loop, two passes, two moves, "вверх", the end
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(numberField(lines[i], "step"), static_cast<long long>(i)) << lines[i];
    }
    EXPECT_EQ(
        lines[0],
        "{\"step\":0,\"line\":2,\"x\":1,\"y\":8,\"cell\":\"a1\",\"facing\":\"u\",\"changed\":[],\"trace\":[],"
        "\"trace_count\":0,\"end\":false}");
    EXPECT_NE(lines[3].find("\"x\":2,\"y\":8,\"cell\":\"b1\",\"facing\":\"r\",\"changed\":[]"),
              std::string::npos)
        << lines[3];
    // The second «вправо 1» pushed the cube from c1 to d1: both cells changed.
    EXPECT_NE(lines[5].find("\"changed\":[{\"x\":3,\"y\":8,\"cell\":\"c1\",\"kind\":\"0\""),
              std::string::npos)
        << lines[5];
    EXPECT_NE(lines[5].find("{\"x\":4,\"y\":8,\"cell\":\"d1\",\"kind\":\"1\""), std::string::npos)
        << lines[5];
    EXPECT_NE(lines.back().find("\"x\":3,\"y\":7,\"cell\":\"c2\",\"facing\":\"u\""), std::string::npos);
    EXPECT_NE(lines.back().find("\"end\":true"), std::string::npos);
    EXPECT_NE(result.out.find("executor: 3 7 u"), std::string::npos);
}

// A run longer than a chunk is written whole, the loop trace entries each in their step.
TEST_F(CliTrace, ALongRunIsWrittenWhole) {
    const CliResult result = run("начало\nдля i от 1 до 5000 шаг 1 делать\nвправо 1\nвлево 1\nкц\nконец\n",
                                 {"--max-lines", "10000"});
    ASSERT_EQ(result.exitCode, 3) << result.err; // stopped by the limit
    const std::vector<std::string> lines = linesOf(trace());
    ASSERT_EQ(lines.size(), 10001u);
    for (std::size_t i = 0; i < lines.size(); i += 997) {
        EXPECT_EQ(numberField(lines[i], "step"), static_cast<long long>(i));
    }
    EXPECT_NE(lines[1].find("\"trace\":[\"i=1\"]"), std::string::npos) << lines[1];
    // The limit stopped the run at the pass whose entry i=3334 was just added.
    EXPECT_EQ(numberField(lines.back(), "trace_count"), 3334);
    EXPECT_NE(lines.back().find("\"end\":true"), std::string::npos);
}

TEST_F(CliTrace, AFileThatCannotBeWrittenIsAUsageError) {
    const std::string board = folder_.write("board.kzb", boardFile());
    const std::string file = folder_.write("program.prg", "начало\nвправо 1\nконец\n");
    const CliResult result = runCli({"run", "--board", board, "--trace", folder_.at("нет/run.jsonl"), file});
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_NE(result.err.find("нет/run.jsonl"), std::string::npos) << result.err;
    EXPECT_EQ(result.out, "");
}

} // namespace
} // namespace kuzbrik::testing
