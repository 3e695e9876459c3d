// kuzbrik-cli render, run as the program it is, on a small task folder made here; and where it looks
// for kuzbrik-render, the program that does the drawing.
#include "cli_process.h"
#include "temp_folder.h"

#include <QImage>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

namespace kuzbrik::testing {
namespace {

namespace fs = std::filesystem;

// The task's background colour; the .bgd is saved from it as JPG, so board pixels only come near
// it and are compared with near().
constexpr QRgb kBack = qRgb(40, 200, 230);

// Sprite i: white (transparent) with a block of its own colour in the middle.
QRgb spriteColour(int index) {
    // Index 0 gives (250, 20, 60) and index 4 gives (50, 180, 60); each step moves red by 50 and
    // green by 40, far beyond near()'s tolerance, so the five sprites tell apart.
    return qRgb(250 - 50 * index, 20 + 40 * index, 60);
}

// Each channel must differ by less than 12, enough to absorb JPG loss yet too little to mistake
// one sprite for another or for kBack.
bool near(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) < 12 && std::abs(qGreen(a) - qGreen(b)) < 12 &&
           std::abs(qBlue(a) - qBlue(b)) < 12;
}

// A task "Поле": start cells at (1, 1) and (8, 8), a wall block at (2, 2).
class RenderCommand : public ::testing::Test {
protected:
    // SetUp can be called again within a test: it recreates the folders and rewrites every file,
    // undoing what a case removed.
    void SetUp() override {
        fs::create_directories(folder.at("pics"));
        fs::create_directories(folder.at("usl"));
        // Five 35-pixel sprites kz1 to kz5, white outside an 11×11 block from pixel 12 to 22 that
        // covers the centre pixel 17.
        for (int i = 0; i < 5; ++i) {
            QImage sprite(35, 35, QImage::Format_RGB32);
            sprite.fill(Qt::white);
            for (int y = 12; y < 23; ++y) {
                for (int x = 12; x < 23; ++x) {
                    sprite.setPixel(x, y, spriteColour(i));
                }
            }
            ASSERT_TRUE(sprite.save(path("pics/kz" + std::to_string(i + 1) + ".bmp"), "BMP"));
        }
        // 280 pixels is 8 cells of 35; the same plain picture serves as the grid, the task's
        // background and its picture.
        QImage picture(280, 280, QImage::Format_RGB32);
        picture.fill(kBack);
        ASSERT_TRUE(picture.save(path("setka.bmp"), "BMP"));
        // Quality 100 keeps the JPG close to kBack but not exact.
        ASSERT_TRUE(picture.save(path("usl/Поле.bgd"), "JPG", 100));
        ASSERT_TRUE(picture.save(path("usl/Поле.pic"), "JPG"));
        std::string field;
        // Eight rows of eight six-character cells ending in CR LF: "Aq0000" at the two start
        // cells, "7q0000" at (2, 2), "0q0000" elsewhere.
        for (int y = 1; y <= 8; ++y) {
            for (int x = 1; x <= 8; ++x) {
                const bool start = (x == 1 && y == 1) || (x == 8 && y == 8);
                field += start ? "Aq0000" : (x == 2 && y == 2) ? "7q0000" : "0q0000";
            }
            field += "\r\n";
        }
        folder.write("usl/Поле.kzb", field);
        folder.write("usl/Поле.usl", "Дойди до угла.\r\n");
    }

    QString path(const std::string& name) const { return QString::fromStdString(folder.at(name)); }
    static CliResult render(std::vector<std::string> args) {
        args.insert(args.begin(), "render");
        return runCli(args);
    }
    // Arguments shared by every render here; the overload below adds --seed after them.
    std::vector<std::string> task(const std::string& out) const {
        return {"--data", folder.path(), "--task", "Поле", "--out", folder.at(out)};
    }
    std::vector<std::string> task(const std::string& out, const std::string& seed) const {
        std::vector<std::string> args = task(out);
        args.insert(args.end(), {"--seed", seed});
        return args;
    }

    TempFolder folder;
};

QRgb centreOf(const QImage& board, int x, int y) {
    // Cell x spans pixels 35·(x−1) to 35·x−1, so 35·x−18 is its middle: for x = 1 that is pixel
    // 17.
    return board.pixel(35 * x - 18, 35 * y - 18);
}

TEST_F(RenderCommand, DrawsTheResetBoardWithItsStartCells) {
    const CliResult run = render(task("board.png"));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const QImage board(path("board.png"));
    ASSERT_EQ(board.size(), QSize(280, 280));
    // Without --seed both start cells show sprite index 4, the kz5 picture.
    EXPECT_TRUE(near(centreOf(board, 1, 1), spriteColour(4)));
    EXPECT_TRUE(near(centreOf(board, 8, 8), spriteColour(4)));
    // Pixel (36, 50) lies in cell (2, 2), just inside its left edge; it must be exactly pure red,
    // with no tolerance.
    EXPECT_EQ(board.pixel(36, 50), qRgb(255, 0, 0)) << "wall block at (2, 2)";
    // Cell (4, 4) is empty, so its centre shows the task's background.
    EXPECT_TRUE(near(centreOf(board, 4, 4), kBack)) << "the task's background";
}

TEST_F(RenderCommand, SeedChoosesOneStartCellAndTheSameSeedTheSameBoard) {
    int chosen[2] = {0, 0};
    // Across sixteen seeds each start cell must be picked at least once; on every board sprite
    // index 0 stands on exactly one of them and the other shows bare background.
    for (int seed = 1; seed <= 16; ++seed) {
        const std::string out = "seed" + std::to_string(seed) + ".png";
        const CliResult run = render(task(out, std::to_string(seed)));
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const QImage board(path(out));
        const bool first = near(centreOf(board, 1, 1), spriteColour(0));
        const bool last = near(centreOf(board, 8, 8), spriteColour(0));
        ASSERT_NE(first, last) << "seed " << seed << ": the executor stands on exactly one start cell";
        EXPECT_TRUE(near(first ? centreOf(board, 8, 8) : centreOf(board, 1, 1), kBack));
        ++chosen[first ? 0 : 1];
    }
    EXPECT_GT(chosen[0], 0);
    EXPECT_GT(chosen[1], 0);
    // Seed 5 rendered again must give an image equal pixel for pixel to the first.
    ASSERT_EQ(render(task("again.png", "5")).exitCode, 0);
    EXPECT_EQ(QImage(path("again.png")), QImage(path("seed5.png")));
}

TEST_F(RenderCommand, UnusableArgumentsAndFilesExitWithTwoAndSayWhy) {
    struct Case {
        const char* name;
        // The arguments come from a function so a case's file removal runs just before its
        // command, after SetUp has restored what the previous case removed.
        std::function<std::vector<std::string>()> args;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"no such task",
         [&] {
             return std::vector<std::string>{"--data", folder.path(), "--task",
                                             "Нет",    "--out",       folder.at("x.png")};
         },
         "usl/Нет"},
        {"sprite missing",
         [&] {
             fs::remove(folder.at("pics/kz5.bmp"));
             return task("x.png");
         },
         "pics/kz5.bmp"},
        {"grid picture missing",
         [&] {
             fs::remove(folder.at("setka.bmp"));
             return task("x.png");
         },
         "setka.bmp"},
        {"output folder missing", [&] { return task("nowhere/x.png"); }, "nowhere/x.png"},
        {"seed not a number", [&] { return task("x.png", "abc"); }, "--seed"},
        {"no output",
         [&] {
             return std::vector<std::string>{"--data", folder.path(), "--task", "Поле"};
         },
         "--out"},
    };
    for (const Case& c : cases) {
        // Recreates every file, since the sprite and grid cases delete theirs.
        SetUp();
        const CliResult run = render(c.args());
        EXPECT_EQ(run.exitCode, 2) << c.name;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << c.name << ": " << run.err;
        // No failing case may leave an output image.
        EXPECT_FALSE(fs::exists(folder.at("x.png"))) << c.name;
    }
}

// With --goal the goal shows faintly over the board: the executor's outline on its target cell and a
// translucent cube where one must lie, nothing elsewhere; before a run the start condition outlines
// both start cells. A task without a usable goal draws nothing and says why.
TEST_F(RenderCommand, GoalDrawsWhatTheGoalAsksOverTheBoard) {
    // Goal: the executor on c6, a red cube on f3, and the executor at the start.
    folder.write("usl/Поле.goal", "исполнитель c6\nклетка f3: красный кубик\nисполнитель на старте\n");
    ASSERT_EQ(render(task("plain.png")).exitCode, 0);
    std::vector<std::string> args = task("goal.png");
    args.push_back("--goal");
    const CliResult run = render(args);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const QImage plain(path("plain.png"));
    const QImage drawn(path("goal.png"));
    ASSERT_EQ(drawn.size(), plain.size());
    // True when any of the 35×35 pixels of cell (x, y) differs between the plain and the goal
    // image.
    const auto cellChanged = [&](int x, int y) {
        for (int py = 35 * (y - 1); py < 35 * y; ++py) {
            for (int px = 35 * (x - 1); px < 35 * x; ++px) {
                if (plain.pixel(px, py) != drawn.pixel(px, py)) {
                    return true;
                }
            }
        }
        return false;
    };
    // c6 is cell (3, 3), f3 is (6, 6); the start cells are (1, 1) and (8, 8).
    std::vector<std::pair<int, int>> changed;
    // x outer and y inner, so changed comes out ordered by x then y, as the expected list is.
    for (int x = 1; x <= 8; ++x) {
        for (int y = 1; y <= 8; ++y) {
            if (cellChanged(x, y)) {
                changed.emplace_back(x, y);
            }
        }
    }
    EXPECT_EQ(changed, (std::vector<std::pair<int, int>>{{1, 1}, {3, 3}, {6, 6}, {8, 8}}));
    // Pixel (178, 192) lies in cell (6, 6), near its left edge; there the goal image must be over
    // 60 redder and over 60 less green than the plain board.
    const QRgb ghost = drawn.pixel(35 * 5 + 3, 35 * 5 + 17);
    const QRgb under = plain.pixel(35 * 5 + 3, 35 * 5 + 17);
    EXPECT_GT(qRed(ghost), qRed(under) + 60) << "a reddish ghost cube on f3";
    EXPECT_LT(qGreen(ghost), qGreen(under) - 60) << "a reddish ghost cube on f3";

    struct Case {
        const char* name;
        std::optional<std::string> goalFile;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"no goal file", std::nullopt, "нет цели"},
        {"a faulty goal file", "исполнитель z9\n", "Поле.goal"},
    };
    for (const Case& c : cases) {
        // Each case starts from no goal file and writes one only if the case has text for it.
        fs::remove(folder.at("usl/Поле.goal"));
        if (c.goalFile) {
            folder.write("usl/Поле.goal", *c.goalFile);
        }
        std::vector<std::string> failing = task("x.png");
        failing.push_back("--goal");
        const CliResult refused = render(failing);
        EXPECT_EQ(refused.exitCode, 2) << c.name;
        EXPECT_NE(refused.err.find(c.message), std::string::npos) << c.name << ": " << refused.err;
        EXPECT_FALSE(fs::exists(folder.at("x.png"))) << c.name;
    }
}

// Installed, kuzbrik-cli lies in bin/ and kuzbrik-render in libexec/kuzbrik/. The tool finds the
// renderer from its own place only: one on the PATH is never started.
TEST_F(RenderCommand, FindsTheRendererUnderLibexecAndNeverOnThePath) {
    // A copy of the tool in bin/ must look for the renderer beside itself and under
    // libexec/kuzbrik, the two paths the message lists.
    const std::string cli = folder.at("bin/kuzbrik-cli");
    fs::create_directories(folder.at("bin"));
    fs::copy_file(cliPath(), cli);
    std::vector<std::string> args = task("board.png");
    args.insert(args.begin(), "render");
    // PATH holds the folder of the real renderer, so a tool searching PATH would find it there;
    // the run must still fail and write no board.
    const std::vector<std::string> pathToRenderer{"PATH=" + fs::path(KUZBRIK_RENDER).parent_path().string()};
    const CliResult missing = runProgram(cli, args, &pathToRenderer);
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_EQ(missing.err, "kuzbrik-cli: команде render нужна программа kuzbrik-render, а её нет ни в " +
                               folder.at("bin/kuzbrik-render") + ", ни в " +
                               folder.at("libexec/kuzbrik/kuzbrik-render") + "; переустановите kuzbrik\n");
    EXPECT_FALSE(fs::exists(folder.at("board.png")));

    fs::create_directories(folder.at("libexec/kuzbrik"));
    fs::copy_file(KUZBRIK_RENDER, folder.at("libexec/kuzbrik/kuzbrik-render"));
    // Once the renderer is under libexec/kuzbrik, the copied tool draws the board with no
    // environment given.
    const CliResult installed = runProgram(cli, args);
    EXPECT_EQ(installed.exitCode, 0) << installed.err;
    EXPECT_EQ(QImage(path("board.png")).size(), QSize(280, 280));
}

} // namespace
} // namespace kuzbrik::testing
