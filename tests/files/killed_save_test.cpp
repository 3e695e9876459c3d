// Saves killed at random moments: a child process saves a program, a hint, the options and the
// password over and over, switching between two versions of each, and is killed with SIGKILL at a
// random moment. Every file must then be whole, the old version or the new, and the next save in the
// folder must leave no temporary file behind. A task of the task editor is saved the same way; after
// the next start's recovery all its files must be of one version. KUZBRIK_KILLS and
// KUZBRIK_KILL_SEED change the number of kills (200) and the seed (16).
#include "files/hint_file.h"
#include "files/options_file.h"
#include "files/password_file.h"
#include "files/program_file.h"
#include "text/file_set.h"
#include "verify/task_draft.h"

#include "temp_folder.h"

#include <gtest/gtest.h>

#include <array>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

namespace kuzbrik::testing {
namespace {

long long fromEnvironment(const char* name, long long fallback) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::atoll(value) : fallback;
}

// A program long enough that a save takes a while, so kills land in the middle of writes.
std::vector<std::string> program(const std::string& move, int lines) {
    std::vector<std::string> text{"программа Версия", "начало"};
    for (int i = 0; i < lines; ++i) {
        text.push_back("  " + move + " 1 { строка " + std::to_string(i) + " }");
    }
    text.push_back("конец");
    return text;
}

struct Version {
    std::vector<std::string> program;
    SpeedOptions options;
    std::string password;
};

const std::array<Version, 2> kVersions = {{
    {program("вверх", 3000), {4, 8000000}, "$argon2id$v=19$m=65536,t=2,p=1$b2xkc2FsdA$b2xkaGFzaA"},
    {program("вниз", 2000), {35, 10000}, "$argon2id$v=19$m=65536,t=2,p=1$bmV3c2FsdA$bmV3aGFzaA"},
}};

const std::array<const char*, 4> kFiles = {"a.prg", "a.pds", "kuzbrik.opt", "3-2-1.pds"};

// Saves every file of the version; false when any save failed.
bool save(const testing::TempFolder& folder, const Version& version) {
    const bool program = writeProgramFile(folder.at(kFiles[0]), version.program).ok();
    const bool hint = writeHintFile(folder.at(kFiles[1]), version.program).ok();
    const bool options = writeOptionsFile(folder.at(kFiles[2]), version.options).ok();
    const bool password = writePasswordFile(folder.at(kFiles[3]), version.password).ok();
    return program && hint && options && password;
}

// The bytes of each file in each version, as the writers themselves make them.
std::array<std::array<std::string, 4>, 2> expectedBytes() {
    std::array<std::array<std::string, 4>, 2> bytes;
    for (std::size_t v = 0; v < kVersions.size(); ++v) {
        const testing::TempFolder scratch;
        EXPECT_TRUE(save(scratch, kVersions[v]));
        for (std::size_t f = 0; f < kFiles.size(); ++f) {
            bytes[v][f] = testing::TempFolder::read(scratch.at(kFiles[f]));
        }
    }
    return bytes;
}

// Saves without end in a child process; returns its process id.
pid_t startSaving(const testing::TempFolder& folder) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        for (;;) {
            save(folder, kVersions[1]);
            save(folder, kVersions[0]);
        }
    }
    return pid;
}

TEST(KilledSaves, EveryFileIsWholeOldOrNewAndTheNextSaveLeavesNoTemporary) {
    const long long kills = fromEnvironment("KUZBRIK_KILLS", 200);
    std::mt19937 random(static_cast<std::mt19937::result_type>(fromEnvironment("KUZBRIK_KILL_SEED", 16)));
    std::uniform_int_distribution<int> microseconds(0, 20000);
    const auto expected = expectedBytes();
    const testing::TempFolder folder;
    ASSERT_TRUE(save(folder, kVersions[0]));
    long long leftovers = 0;
    for (long long kill = 0; kill < kills; ++kill) {
        const pid_t pid = startSaving(folder);
        ASSERT_GT(pid, 0);
        ::usleep(static_cast<useconds_t>(microseconds(random)));
        ::kill(pid, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFSIGNALED(status)) << "kill " << kill;
        for (std::size_t f = 0; f < kFiles.size(); ++f) {
            const std::string bytes = testing::TempFolder::read(folder.at(kFiles[f]));
            ASSERT_TRUE(bytes == expected[0][f] || bytes == expected[1][f])
                << kFiles[f] << " is neither version after kill " << kill << " (" << bytes.size()
                << " bytes)";
        }
        leftovers += static_cast<long long>(folder.entryCount()) - static_cast<long long>(kFiles.size());
        // The next save in the folder clears what the killed one left.
        ASSERT_TRUE(writeOptionsFile(folder.at("kuzbrik.opt"), kVersions[0].options).ok());
        ASSERT_EQ(folder.entryCount(), kFiles.size()) << "a temporary outlived the save after kill " << kill;
    }
    std::cout << kills << " kills, " << leftovers << " temporaries left by killed saves and cleared\n";
}

// Two versions of a task that differ in every file, big enough that a save takes a while.
TaskDraft taskVersion(int version) {
    TaskDraft draft;
    draft.name = "Поезд";
    for (int x = 1; x <= kFieldSize; ++x) {
        for (int y = 1; y <= kFieldSize; ++y) {
            draft.cells[x][y].kind = kFree;
            draft.cells[x][y].letter = "-";
        }
    }
    draft.cells[1][kFieldSize].kind = kStart;
    draft.cells[2 + version][1].kind = kLetterCube;
    draft.cells[2 + version][1].letter = version == 0 ? "Ж" : "Щ";
    for (int i = 0; i < 2000; ++i) {
        draft.statement.push_back("Версия " + std::to_string(version) + ", строка " + std::to_string(i));
    }
    draft.tale = {"Сказка " + std::to_string(version)};
    draft.goal = version == 0 ? "исполнитель на старте\n" : "исполнитель на клетке a1\n";
    draft.solution = program(version == 0 ? "вверх" : "вниз", 1000 + 500 * version);
    draft.background =
        std::string(300000 + 1000 * static_cast<std::size_t>(version), static_cast<char>('a' + version));
    draft.picture = std::string(100000, static_cast<char>('x' + version));
    return draft;
}

const std::array<const char*, 7> kTaskFiles = {"usl/Поезд.kzb",   "usl/Поезд.usl", "usl/Поезд.goal",
                                               "usl/Поезд.bgd",   "usl/Поезд.pic", "podskazki/Поезд.pds",
                                               "skazka/Поезд.txt"};

std::array<std::array<std::string, 7>, 2> expectedTaskBytes() {
    std::array<std::array<std::string, 7>, 2> bytes;
    for (int v = 0; v < 2; ++v) {
        const testing::TempFolder scratch;
        EXPECT_TRUE(saveTaskDraft(scratch.path(), taskVersion(v)).ok());
        for (std::size_t f = 0; f < kTaskFiles.size(); ++f) {
            bytes[static_cast<std::size_t>(v)][f] = testing::TempFolder::read(scratch.at(kTaskFiles[f]));
        }
    }
    return bytes;
}

// What the data folder holds besides the task's files: the journals of killed saves.
std::size_t entriesBesideTheTask(const testing::TempFolder& folder) {
    return folder.entryCount() - 3 + folder.entryCount("usl") - 5 + folder.entryCount("podskazki") - 1 +
           folder.entryCount("skazka") - 1;
}

TEST(KilledSaves, AKilledTaskSaveIsWhollyOldOrWhollyNewAfterTheNextStart) {
    const long long kills = fromEnvironment("KUZBRIK_KILLS", 200);
    std::mt19937 random(static_cast<std::mt19937::result_type>(fromEnvironment("KUZBRIK_KILL_SEED", 16)));
    std::uniform_int_distribution<int> microseconds(0, 20000);
    const auto expected = expectedTaskBytes();
    const std::array<TaskDraft, 2> versions = {taskVersion(0), taskVersion(1)};
    const testing::TempFolder folder;
    ASSERT_TRUE(saveTaskDraft(folder.path(), versions[0]).ok());
    long long interrupted = 0;
    for (long long kill = 0; kill < kills; ++kill) {
        const pid_t pid = ::fork();
        if (pid == 0) {
            for (;;) {
                (void)saveTaskDraft(folder.path(), versions[1]);
                (void)saveTaskDraft(folder.path(), versions[0]);
            }
        }
        ASSERT_GT(pid, 0);
        ::usleep(static_cast<useconds_t>(microseconds(random)));
        ::kill(pid, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFSIGNALED(status)) << "kill " << kill;
        interrupted += entriesBesideTheTask(folder) > 0 ? 1 : 0;

        const Status recovered = recoverFileSets(folder.path()); // what the next start does
        ASSERT_TRUE(recovered.ok()) << recovered.error();
        const std::string field = testing::TempFolder::read(folder.at(kTaskFiles[0]));
        ASSERT_TRUE(field == expected[0][0] || field == expected[1][0]) << "kill " << kill;
        const std::size_t version = field == expected[0][0] ? 0 : 1;
        for (std::size_t f = 1; f < kTaskFiles.size(); ++f) {
            ASSERT_EQ(testing::TempFolder::read(folder.at(kTaskFiles[f])), expected[version][f])
                << kTaskFiles[f] << " is not of the field file's version " << version << " after kill "
                << kill;
        }
        ASSERT_EQ(entriesBesideTheTask(folder), 0U)
            << "a journal or a temporary outlived the recovery, kill " << kill;
    }
    std::cout << kills << " kills, " << interrupted << " task saves interrupted and recovered whole\n";
}

} // namespace
} // namespace kuzbrik::testing
