/*
 * Tests the options file, which holds the move speed on its first line and the execution speed on
 * its second. Each line is parsed on its own and accepted only when its leading number is one of
 * the offered values; otherwise that setting alone falls back to its default of 4 or 8000000. Bad
 * content never makes the read fail. A missing file silently gives the defaults, while a path that
 * cannot be read, or is not a regular file, reports an error naming the file but still returns the
 * defaults. Writing produces two CRLF lines through a temporary file.
 */
#include "files/options_file.h"

#include "temp_folder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace kuzbrik::testing {
namespace {

TEST(OptionsFile, TakesOnlyOfferedValuesAndFallsBackPerSetting) {
    struct Case {
        const char* name;
        std::string bytes;
        int moveSpeed;
        int execSpeed;
    };
    // Leading whitespace is skipped and text after the number ignored. In "not offered: 3" only
    // the move speed falls back, while 4000000 is kept as an offered execution speed. In "values
    // in the wrong lines", 8000000 is not an offered move speed and 4 is not an offered execution
    // speed, so both fall back. The twenty-digit number does not fit an int and counts as not
    // offered.
    const Case cases[] = {
        {"as shipped", "4\r\n8000000\r\n", 4, 8000000},
        {"LF, no final break", "35\n10000", 35, 10000},
        {"other offered values", "1\r\n35000000\r\n", 1, 35000000},
        {"text after the number", " 7 fast\r\n\t15000000x\r\n", 7, 15000000},
        {"not offered: 3", "3\r\n4000000\r\n", 4, 4000000},
        {"zero would never animate", "0\r\n0\r\n", 4, 8000000},
        {"negative", "-4\r\n-8000000\r\n", 4, 8000000},
        {"values in the wrong lines", "8000000\r\n4\r\n", 4, 8000000},
        {"too large for an integer", "99999999999999999999\r\n", 4, 8000000},
        {"no numbers", "быстро\r\n\r\n", 4, 8000000},
        {"second line missing", "2\r\n", 2, 8000000},
        {"empty file", "", 4, 8000000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::TempFolder folder;
        const Result<SpeedOptions> read = readOptionsFile(folder.write("kuzbrik.opt", c.bytes));
        // Content problems are not errors; only a failure to read the file is.
        EXPECT_TRUE(read.ok());
        EXPECT_TRUE(read.error().empty()) << read.error();
        EXPECT_EQ(read.value().moveSpeed, c.moveSpeed);
        EXPECT_EQ(read.value().execSpeed, c.execSpeed);
    }
}

TEST(OptionsFile, MissingFileGivesDefaultsSilentlyUnreadableOneSaysWhy) {
    testing::TempFolder folder;
    const Result<SpeedOptions> missing = readOptionsFile(optionsFilePath(folder.path()));
    EXPECT_TRUE(missing.ok());
    EXPECT_TRUE(missing.error().empty());
    EXPECT_EQ(missing.value().moveSpeed, 4);
    EXPECT_EQ(missing.value().execSpeed, 8000000);

    // A directory under the file name makes reading fail.
    folder.write("kuzbrik.opt/inside", "x");
    const Result<SpeedOptions> unreadable = readOptionsFile(folder.at("kuzbrik.opt"));
    EXPECT_FALSE(unreadable.ok());
    EXPECT_NE(unreadable.error().find("kuzbrik.opt"), std::string::npos);
    // Defaults are returned even on failure, so the caller can go on with them.
    EXPECT_EQ(unreadable.value().moveSpeed, 4);
    EXPECT_EQ(unreadable.value().execSpeed, 8000000);

    // A pipe under the name used to freeze the start-up.
    testing::TempFolder pipeFolder;
    // Opening a FIFO for reading blocks until a writer appears, so this test only returns if the
    // reader refuses a non-regular file.
    ASSERT_EQ(::mkfifo(pipeFolder.at("kuzbrik.opt").c_str(), 0644), 0);
    const Result<SpeedOptions> pipe = readOptionsFile(pipeFolder.at("kuzbrik.opt"));
    EXPECT_FALSE(pipe.ok());
    EXPECT_NE(pipe.error().find("kuzbrik.opt: это не обычный файл"), std::string::npos) << pipe.error();
    EXPECT_EQ(pipe.value().moveSpeed, 4);
}

TEST(OptionsFile, WritesTwoCrLfLinesAndReadsEveryChoiceBack) {
    testing::TempFolder folder;
    const std::string path = folder.at("kuzbrik.opt");
    ASSERT_TRUE(writeOptionsFile(path, {35, 8000000}).ok());
    // Each value is written as a plain decimal on its own CRLF-ended line, the last one included.
    EXPECT_EQ(testing::TempFolder::read(path), "35\r\n8000000\r\n");
    // kMoveSpeeds, kExecSpeeds and kSpeedCaptions share indexes, so each row pairs one move speed
    // with one execution speed, and every offered pair must be read back exactly.
    for (std::size_t i = 0; i < kMoveSpeeds.size(); ++i) {
        SCOPED_TRACE(kSpeedCaptions[i]);
        ASSERT_TRUE(writeOptionsFile(path, {kMoveSpeeds[i], kExecSpeeds[i]}).ok());
        const Result<SpeedOptions> read = readOptionsFile(path);
        EXPECT_EQ(read.value().moveSpeed, kMoveSpeeds[i]);
        EXPECT_EQ(read.value().execSpeed, kExecSpeeds[i]);
    }
    EXPECT_EQ(folder.entryCount(), 1u) << "no temporary left behind";

    // A missing parent folder makes the write fail, and the error names the file.
    const Status failed = writeOptionsFile(folder.at("missing/kuzbrik.opt"), {});
    EXPECT_FALSE(failed.ok());
    EXPECT_NE(failed.error().find("kuzbrik.opt"), std::string::npos);
}

TEST(OptionsFile, PathIsFoundIgnoringCase) {
    testing::TempFolder folder;
    // With no file present, the lowercase name is returned.
    EXPECT_EQ(optionsFilePath(folder.path()), folder.at("kuzbrik.opt"));
    folder.write("KUZBRIK.OPT", "7\r\n");
    EXPECT_EQ(optionsFilePath(folder.path()), folder.at("KUZBRIK.OPT"));
}

} // namespace
} // namespace kuzbrik::testing
