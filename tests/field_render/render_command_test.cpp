// kuzbrik-cli render, run as the program it is, on a small task folder made here.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>

namespace {

// A background colour unlike white and unlike every sprite colour, so each cell's centre tells
// what was drawn there.
constexpr QRgb kBack = qRgb(40, 200, 230);

// Sprite i: white (transparent) with a block of its own colour in the middle.
QRgb spriteColour(int index) {
    return qRgb(250 - 50 * index, 20 + 40 * index, 60);
}

// A tolerance below 12 on each channel, since the task's background pictures are written as JPG,
// which is lossy.
bool near(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) < 12 && std::abs(qGreen(a) - qGreen(b)) < 12 &&
           std::abs(qBlue(a) - qBlue(b)) < 12;
}

// `exitCode` is -1 whenever the process did not end with a normal exit.
struct CliRun {
    int exitCode = -1;
    QString stderrText;
};

// A task "Поле": start cells at (1, 1) and (8, 8), a wall block at (2, 2).
class RenderCommand : public ::testing::Test {
protected:
    // Builds the data folder: five sprites under pics, the grid picture setka.bmp, and the task's
    // files under usl. The arguments test calls it again to restore files an earlier case removed.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        QDir(dir.path()).mkdir("pics");
        QDir(dir.path()).mkdir("usl");
        for (int i = 0; i < 5; ++i) {
            QImage sprite(35, 35, QImage::Format_RGB32);
            sprite.fill(Qt::white);
            // An 11 x 11 block at 12..22, so it covers pixel 17, the middle of the 35-pixel
            // sprite.
            for (int y = 12; y < 23; ++y) {
                for (int x = 12; x < 23; ++x) {
                    sprite.setPixel(x, y, spriteColour(i));
                }
            }
            ASSERT_TRUE(sprite.save(path(QString("pics/kz%1.bmp").arg(i + 1)), "BMP"));
        }
        QImage picture(280, 280, QImage::Format_RGB32);
        picture.fill(kBack);
        ASSERT_TRUE(picture.save(path("setka.bmp"), "BMP"));
        ASSERT_TRUE(picture.save(path("usl/Поле.bgd"), "JPG", 100));
        ASSERT_TRUE(picture.save(path("usl/Поле.pic"), "JPG"));
        // Eight lines of eight six-character cells, one line per y with x running along it, each
        // line ended by CRLF.
        QByteArray field;
        for (int y = 1; y <= 8; ++y) {
            for (int x = 1; x <= 8; ++x) {
                const bool start = (x == 1 && y == 1) || (x == 8 && y == 8);
                field += start ? "Aq0000" : (x == 2 && y == 2) ? "7q0000" : "0q0000";
            }
            field += "\r\n";
        }
        write("usl/Поле.kzb", field);
        write("usl/Поле.usl", "Дойди до угла.\r\n");
    }

    QString path(const QString& name) const { return dir.path() + "/" + name; }
    void write(const QString& name, const QByteArray& bytes) {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    CliRun render(QStringList args) const {
        QProcess process;
        // KUZBRIK_CLI names the program to run, and "render" always comes before the test's
        // arguments.
        process.start(KUZBRIK_CLI, QStringList{"render"} + args);
        process.waitForFinished(30000);
        // Standard error is decoded as UTF-8 so that the Cyrillic task and file names in messages
        // can be matched.
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                QString::fromUtf8(process.readAllStandardError())};
    }
    // The arguments for the task built by SetUp, with the output written inside the temporary
    // folder.
    QStringList task(const QString& out) const {
        return {"--data", dir.path(), "--task", "Поле", "--out", path(out)};
    }

    QTemporaryDir dir;
};

QRgb centreOf(const QImage& board, int x, int y) {
    // Cell x covers pixels 35(x - 1)..35x - 1, and 35x - 18 is its middle. Example: cell 1 gives
    // pixel 17.
    return board.pixel(35 * x - 18, 35 * y - 18);
}

TEST_F(RenderCommand, DrawsTheResetBoardWithItsStartCells) {
    const CliRun run = render(task("board.png"));
    ASSERT_EQ(run.exitCode, 0) << run.stderrText.toStdString();
    const QImage board(path("board.png"));
    ASSERT_EQ(board.size(), QSize(280, 280));
    // Without --seed, both start cells show the fifth sprite's colour.
    EXPECT_TRUE(near(centreOf(board, 1, 1), spriteColour(4)));
    EXPECT_TRUE(near(centreOf(board, 8, 8), spriteColour(4)));
    EXPECT_EQ(board.pixel(36, 50), qRgb(255, 0, 0)) << "wall block at (2, 2)";
    EXPECT_TRUE(near(centreOf(board, 4, 4), kBack)) << "the task's background";
}

TEST_F(RenderCommand, SeedChoosesOneStartCellAndTheSameSeedTheSameBoard) {
    int chosen[2] = {0, 0};
    for (int seed = 1; seed <= 16; ++seed) {
        const QString out = QString("seed%1.png").arg(seed);
        // With a seed, the first sprite's colour must appear on exactly one start cell, and the
        // other start cell must show the background.
        const CliRun run = render(task(out) + QStringList{"--seed", QString::number(seed)});
        ASSERT_EQ(run.exitCode, 0) << run.stderrText.toStdString();
        const QImage board(path(out));
        const bool first = near(centreOf(board, 1, 1), spriteColour(0));
        const bool last = near(centreOf(board, 8, 8), spriteColour(0));
        ASSERT_NE(first, last) << "seed " << seed << ": the executor stands on exactly one start cell";
        EXPECT_TRUE(near(first ? centreOf(board, 8, 8) : centreOf(board, 1, 1), kBack));
        ++chosen[first ? 0 : 1];
    }
    // Over 16 seeds, each start cell must be chosen at least once.
    EXPECT_GT(chosen[0], 0);
    EXPECT_GT(chosen[1], 0);
    ASSERT_EQ(render(task("again.png") + QStringList{"--seed", "5"}).exitCode, 0);
    // Rendering again with seed 5 must give an image identical to the first one.
    EXPECT_EQ(QImage(path("again.png")), QImage(path("seed5.png")));
}

TEST_F(RenderCommand, UnusableArgumentsAndFilesExitWithTwoAndSayWhy) {
    struct Case {
        const char* name;
        std::function<QStringList()> args;
        QString message;
    };
    const std::vector<Case> cases = {
        {"no such task",
         [&] { return QStringList{"--data", dir.path(), "--task", "Нет", "--out", path("x.png")}; },
         "usl/Нет"},
        {"sprite missing",
         [&] {
             QFile::remove(path("pics/kz5.bmp"));
             return task("x.png");
         },
         "pics/kz5.bmp"},
        {"grid picture missing",
         [&] {
             QFile::remove(path("setka.bmp"));
             return task("x.png");
         },
         "setka.bmp"},
        {"output folder missing", [&] { return task("nowhere/x.png"); }, "nowhere/x.png"},
        {"seed not a number",
         [&] {
             return task("x.png") + QStringList{"--seed", "abc"};
         },
         "--seed"},
        {"no output",
         [&] {
             return QStringList{"--data", dir.path(), "--task", "Поле"};
         },
         "--out"},
    };
    // SetUp runs first so that a file removed by the previous case is back. Each case's lambda
    // runs here, so its removal happens just before its own run.
    for (const Case& c : cases) {
        SetUp();
        const CliRun run = render(c.args());
        EXPECT_EQ(run.exitCode, 2) << c.name;
        // The message must name the file or option at fault, and the run must leave no x.png
        // behind.
        EXPECT_TRUE(run.stderrText.contains(c.message)) << c.name << ": " << run.stderrText.toStdString();
        EXPECT_FALSE(QFile::exists(path("x.png"))) << c.name;
    }
}

} // namespace
