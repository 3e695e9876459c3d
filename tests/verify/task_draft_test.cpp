// Saving a task drafted in the task editor: names that would overwrite the password or the footer,
// names that find an existing task in another case, and the encodings of the files written.
#include "verify/task_draft.h"

#include "files/hint_file.h"
#include "text/encoding.h"
#include "text/textfile.h"

#include "temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace kuzbrik::testing {
namespace {

namespace fs = std::filesystem;

// "Привет" in Windows-1251.
const std::string kPrivetCp1251 = "\xCF\xF0\xE8\xE2\xE5\xF2";

TaskDraft simpleDraft(const std::string& name) {
    TaskDraft draft;
    draft.name = name;
    for (int x = 1; x <= kFieldSize; ++x) {
        for (int y = 1; y <= kFieldSize; ++y) {
            draft.cells[x][y].kind = kFree;
            draft.cells[x][y].letter = "-";
        }
    }
    draft.cells[1][kFieldSize].kind = kStart; // a1
    draft.cells[2][1].kind = kLetterCube;     // b8
    draft.cells[2][1].letter = "Ж";
    draft.statement = {"Привет"};
    draft.goal = "исполнитель на старте\n";
    draft.solution = {"начало", "конец"};
    return draft;
}

class TaskDraftSave : public ::testing::Test {
protected:
    void SetUp() override {
        folder.write("usl/.keep", "");
        password = folder.write("podskazki/3-2-1.pds", "password\r\n");
        footer = folder.write("podskazki/2-3-1.pds", "footer\r\n");
    }
    std::string bytesOf(const std::string& relative) const { return TempFolder::read(folder.at(relative)); }
    TempFolder folder;
    std::string password;
    std::string footer;
};

// A task named like the password or the footer file would write its hint over that file.
TEST_F(TaskDraftSave, NamesWhoseHintIsThePasswordOrTheFooterAreRefused) {
    for (const char* name : {"3-2-1", "2-3-1"}) {
        const TaskDraft draft = simpleDraft(name);
        const DraftCheck check = checkDraft(draft);
        ASSERT_EQ(check.problems.size(), 1U) << name;
        EXPECT_EQ(check.problems.front(), checkHintName(name).error());
        const Status saved = saveTaskDraft(folder.path(), draft);
        ASSERT_FALSE(saved.ok()) << name;
        EXPECT_NE(saved.error().find(std::string("podskazki/") + name + ".pds"), std::string::npos)
            << saved.error();
        EXPECT_FALSE(fs::exists(folder.at(std::string("usl/") + name + ".kzb"))) << name;
    }
    EXPECT_EQ(TempFolder::read(password), "password\r\n");
    EXPECT_EQ(TempFolder::read(footer), "footer\r\n");
    EXPECT_TRUE(checkDraft(simpleDraft("3-2-10")).problems.empty()) << "a file of its own";
}

// The save finds the files it replaces ignoring case, so the question whether to replace a task
// must find them the same way.
TEST_F(TaskDraftSave, AnExistingTaskIsFoundIgnoringCaseAsTheSaveFindsItsFiles) {
    ASSERT_TRUE(saveTaskDraft(folder.path(), simpleDraft("Поезд")).ok());
    EXPECT_EQ(existingTaskName(folder.path(), "поезд"), "Поезд");
    EXPECT_EQ(existingTaskName(folder.path(), "ПОЕЗД"), "Поезд");
    EXPECT_EQ(existingTaskName(folder.path(), "Поезда"), std::nullopt);
    ASSERT_TRUE(saveTaskDraft(folder.path(), simpleDraft("поезд")).ok());
    EXPECT_FALSE(fs::exists(folder.at("usl/поезд.kzb"))) << "the files of «Поезд» were replaced";
    folder.write("usl/поезд.kzb", bytesOf("usl/Поезд.kzb"));
    EXPECT_EQ(existingTaskName(folder.path(), "поезд"), "поезд") << "an exact match wins";
}

TEST_F(TaskDraftSave, FieldFilesAreWindows1251NewGoalsUtf8AndRewrittenTextsKeepTheirEncoding) {
    TaskDraft draft = simpleDraft("Кодировки");
    draft.tale = {"Привет"};
    ASSERT_TRUE(saveTaskDraft(folder.path(), draft).ok());
    const std::string field = bytesOf("usl/Кодировки.kzb");
    EXPECT_FALSE(isValidUtf8(field)) << "Ж must be the one byte 0xC6";
    EXPECT_NE(field.find("5\xC6"
                         "0000"),
              std::string::npos);
    EXPECT_EQ(bytesOf("usl/Кодировки.usl"), kPrivetCp1251 + "\r\n");
    EXPECT_EQ(bytesOf("skazka/Кодировки.txt"), kPrivetCp1251 + "\r\n");
    EXPECT_EQ(bytesOf("usl/Кодировки.goal"), "исполнитель на старте\n");

    // The teacher's editor wrote the statement in UTF-8 and the goal in Windows-1251.
    folder.write("usl/Кодировки.usl", "Старое\r\n");
    folder.write("usl/Кодировки.goal", *utf8ToCp1251("исполнитель на старте\n"));
    draft.goal = "исполнитель на старте\nклетка b8: кубик\n";
    ASSERT_TRUE(saveTaskDraft(folder.path(), draft).ok());
    EXPECT_EQ(bytesOf("usl/Кодировки.usl"), "Привет\r\n");
    EXPECT_EQ(bytesOf("usl/Кодировки.goal"), *utf8ToCp1251(draft.goal));
    EXPECT_EQ(bytesOf("skazka/Кодировки.txt"), kPrivetCp1251 + "\r\n");
}

TEST_F(TaskDraftSave, ALetterWindows1251CannotHoldIsRefusedWithItsCell) {
    TaskDraft draft = simpleDraft("Омега");
    draft.cells[3][6].letter = "Ω"; // c3
    draft.cells[3][6].kind = kLetterCube;
    const std::string problem =
        "буква «Ω» на клетке c3 не записывается в файл поля: её нет в кодировке Windows-1251";
    EXPECT_EQ(checkDraft(draft).problems, std::vector<std::string>{problem});
    const Status saved = saveTaskDraft(folder.path(), draft);
    ASSERT_FALSE(saved.ok());
    EXPECT_EQ(saved.error(), "Не удалось сохранить задачу: файл usl/Омега.kzb не записан: " + problem);
    EXPECT_EQ(folder.entryCount("usl"), 1U);
}

} // namespace
} // namespace kuzbrik::testing
