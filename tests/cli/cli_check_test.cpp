// kuzbrik-cli check, driven as a separate process, and what every command shares: usage errors,
// escaped messages and the help text.
#include "cli_process.h"
#include "diagnostic_cases.h"
#include "exec/explanations.h"
#include "lang/translator.h"
#include "temp_folder.h"
#include "text/encoding.h"
#include "text/lines.h"

#include <gtest/gtest.h>

namespace kuzbrik::testing {
namespace {

// Each test gets a fresh fixture and so its own TempFolder; check() and the cases below put their
// files there and start the tool through runCli, which hands back the exit code, stdout and stderr
// apart.
class CliCheck : public ::testing::Test {
protected:
    // Writes the program (lines joined with CR LF) in the given bytes and checks it.
    CliResult check(const std::string& bytes, const std::vector<std::string>& flags = {}) {
        const std::string file = folder_.write("program.prg", bytes);
        std::vector<std::string> args{"check"};
        args.insert(args.end(), flags.begin(), flags.end());
        args.push_back(file);
        return runCli(args);
    }
    // Turns each LF into CR LF and leaves every other byte as it is: "a\nb" becomes "a\r\nb"; text
    // with no LF comes back unchanged.
    static std::string withCrLf(const std::string& text) {
        std::string result;
        for (char c : text) {
            result += (c == '\n') ? std::string("\r\n") : std::string(1, c);
        }
        return result;
    }
    TempFolder folder_;
};

// Every diagnostic the translator can show, through the tool, in both encodings a program file may have.
TEST_F(CliCheck, PrintsEveryDiagnosticWithItsLine) {
    // Each case's expected text is the whole diagnostic line the tool must print, its line number
    // first; stdout must be exactly that line and a newline.
    for (const auto& c : kEveryDiagnostic) {
        SCOPED_TRACE(c.name);
        const std::string utf8 = withCrLf(c.program);
        const CliResult fromUtf8 = check(utf8);
        EXPECT_EQ(fromUtf8.out, c.expected + "\n");
        EXPECT_EQ(fromUtf8.exitCode, 1);
        // The same CR LF text re-encoded by encodeFileText must give byte for byte the same
        // stdout, so what is printed does not depend on which of the two encodings the file is in.
        const CliResult fromCp1251 = check(encodeFileText(utf8));
        EXPECT_EQ(fromCp1251.out, c.expected + "\n");
    }
}

TEST_F(CliCheck, ExitCodesForGoodEmptyAndDebugPrograms) {
    const CliResult good = check("начало\r\nвверх 1\r\nконец\r\n");
    EXPECT_EQ(good.out, "ok\n");
    EXPECT_EQ(good.exitCode, 0);

    // A file of no bytes is not a diagnostic: it prints "empty" and exits 4, apart from the 1 of a
    // faulty program.
    const CliResult empty = check("");
    EXPECT_EQ(empty.out, "empty\n");
    EXPECT_EQ(empty.exitCode, 4);

    EXPECT_EQ(check("начало\nвверх 1").out, "2: Отсутствует конец программы\n");
    const CliResult debug = check("начало\nвверх 1", {"--debug"});
    EXPECT_EQ(debug.out, "ok\n");
    EXPECT_EQ(debug.exitCode, 0);
}

// The explanation is the window's, made from the program as it stands in the file, whatever its encoding.
TEST_F(CliCheck, ExplainPrintsTheExplanationUnderTheDiagnostic) {
    for (const auto& c : kEveryDiagnostic) {
        SCOPED_TRACE(c.name);
        // The expected text is built in-process from the UTF-8 lines, while the tool reads the
        // re-encoded CR LF file; equal output shows the tool recovers the same lines before
        // explaining.
        const std::vector<std::string> lines = splitLines(c.program);
        Program program;
        const MessageId diagnostic = translateLines(program, lines, false).message;
        // std::stoi reads the leading digits of the expected line and stops at the colon: "2: ..."
        // gives 2, and minus one is the zero-based index explain() takes.
        const int line = std::stoi(c.expected) - 1;
        const std::string expected = c.expected + "\n" + explain(diagnostic, {lines, line, nullptr}) + "\n";
        const CliResult r = check(encodeFileText(withCrLf(c.program)), {"--explain"});
        EXPECT_EQ(r.out, expected);
        EXPECT_EQ(r.exitCode, 1);
    }
    const CliResult tab = check(encodeFileText("начало\r\n\tвверх 2\r\nконец\r\n"), {"--explain"});
    EXPECT_EQ(tab.out.substr(0, tab.out.find('\n')), "2: Неизвестная команда");
    EXPECT_NE(tab.out.find("табуляц"), std::string::npos) << tab.out;
    EXPECT_NE(tab.out.find("«    вверх 2»"), std::string::npos) << tab.out;

    // A good program with --explain prints just "ok", with no explanation after it.
    EXPECT_EQ(check("начало\nвверх 1\nконец", {"--explain"}).out, "ok\n");
    const CliResult debug = check("начало\nповторить 2 раз", {"--debug", "--explain"});
    EXPECT_EQ(debug.out, "3: Не завершен цикл\n" + explain(MessageId::OpenLoop, "") + "\n")
        << "the debug run's own last line is not in the file";
}

TEST_F(CliCheck, UnusableArgumentsAndFilesGiveAMessageAndExitTwo) {
    struct Case {
        std::vector<std::string> args;
        std::string inMessage;
    };
    const Case cases[] = {
        {{"check"}, "ровно один файл"},
        {{"check", "a.prg", "b.prg"}, "ровно один файл"},
        {{"check", "--fast", "a.prg"}, "--fast"},
        {{"check", folder_.at("missing.prg")}, "missing.prg"},
        {{"check", folder_.path()}, "папка"},
        {{"jump"}, "jump"},
        {{}, "Использование"},
    };
    for (const auto& c : cases) {
        const CliResult r = runCli(c.args);
        EXPECT_EQ(r.exitCode, 2) << c.inMessage;
        EXPECT_EQ(r.out, "") << c.inMessage;
        EXPECT_NE(r.err.find(c.inMessage), std::string::npos) << r.err;
    }
}

// File names and contents may hold terminal commands; messages show them escaped, never raw.
TEST_F(CliCheck, ControlCharactersInMessagesAreEscaped) {
    // The name holds an escape sequence, a 0x01 byte and a 0x7F byte; this file is never written,
    // so check fails on it and must quote the name with each such byte as \xHH.
    const std::string name = folder_.at("a\x1b[2Jb\x01\x7f.prg");
    // One board row of eight six-character cells, each "0q0000": 48 zeros with the first two of
    // every six replaced.
    std::string row(48, '0');
    for (std::size_t x = 0; x < 48; x += 6) {
        row.replace(x, 2, "0q");
    }
    std::string field;
    for (int y = 0; y < 8; ++y) {
        // Only the first row has its fourth byte turned into NUL, so the board file holds one raw
        // zero byte that the run error must quote as «\x00».
        field += (y == 0 ? row.substr(0, 3) + std::string(1, '\0') + row.substr(4) : row) + "\r\n";
    }
    // The first cell becomes "Aq0000", the form the render tests use for a start cell.
    field[0] = 'A';
    const std::string board = folder_.write("board.kzb", field);
    const std::string program = folder_.write("p.prg", "начало\nконец\n");
    struct Case {
        std::vector<std::string> args;
        std::string escaped;
    };
    const Case cases[] = {
        {{"check", name}, "a\\x1B[2Jb\\x01\\x7F.prg"},
        {{"run", "--board", board, program}, "(«\\x00»)"},
        {{"jump\x1b]0;title\x07"}, "jump\\x1B]0;title\\x07"},
    };
    // Each case must fail with exit 2, and stderr must hold the escaped form and none of the five
    // raw control bytes.
    for (const Case& c : cases) {
        const CliResult r = runCli(c.args);
        EXPECT_EQ(r.exitCode, 2) << c.escaped;
        EXPECT_NE(r.err.find(c.escaped), std::string::npos) << r.err;
        for (char raw : {'\x1b', '\x01', '\x7f', '\0', '\x07'}) {
            EXPECT_EQ(r.err.find(raw), std::string::npos) << c.escaped;
        }
    }
}

// What check prints on stdout quotes the program's own line; a binary file or a line with terminal
// commands is shown escaped there too.
TEST_F(CliCheck, ExplainEscapesTheLineItQuotes) {
    struct Case {
        std::string program;
        std::string escaped; // a part of the output
    };
    // The last program is built with an explicit length of 20 so its NUL bytes stay in the string;
    // the literal is split so that \x7f and \x9b do not take the hex-digit letters after them into
    // the escape.
    const Case cases[] = {
        {"начало\r\nисполнить шаг\x1b[31m\r\nконец\r\n", "шаг\\x1B[31m"},
        {"начало\r\nисполнить ход\x01\r\nконец\r\n", "ход\\x01"},
        {"начало\r\nвверх\x07 1\r\nконец\r\n", ""},
        {std::string("\x7f"
                     "ELF\x02\x01\x01\0\0\x1b[2J\xff\xfe\n\x9b"
                     "31m",
                     20),
         ""},
    };
    // An empty fragment is always found at position 0, so those two cases are checked only by the
    // exit code and the byte rules below.
    for (const Case& c : cases) {
        const CliResult r = check(c.program, {"--explain"});
        EXPECT_EQ(r.exitCode, 1) << c.escaped;
        EXPECT_NE(r.out.find(c.escaped), std::string::npos) << r.out;
        EXPECT_TRUE(isValidUtf8(r.out)) << r.out;
        // Allowed bytes are LF and anything from 0x20 up except 0x7F; bytes of 0x80 and above pass
        // here because the UTF-8 check above already covers them.
        for (const char byte : r.out) {
            const auto code = static_cast<unsigned char>(byte);
            EXPECT_TRUE(byte == '\n' || (code >= 0x20 && code != 0x7f)) << r.out;
        }
    }
}

TEST_F(CliCheck, HelpExplainsTheTool) {
    const CliResult r = runCli({"--help"});
    EXPECT_EQ(r.exitCode, 0);
    // Each subcommand and option need only appear somewhere in stdout; the order and wording
    // around them are not checked.
    for (const char* word : {"check", "run", "render", "--debug", "--explain", "--seed", "--max-lines"}) {
        EXPECT_NE(r.out.find(word), std::string::npos) << word;
    }
}

} // namespace
} // namespace kuzbrik::testing
