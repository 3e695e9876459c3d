// «Создать класс»: the dialog makes a class folder with the ticked tasks, copied or referred to; a
// cancel or a refused folder makes nothing.
#include "class_fixture.h"
#include "window_controls.h"

#include "ui/classroom/create_class_dialog.h"
#include "ui/common/dialogs.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>

namespace kuzbrik::testing {
namespace {

namespace fs = std::filesystem;

class CreateClass : public ::testing::Test {
protected:
    void SetUp() override {
        dialogs::testHooks() = {};
        dialogs::testHooks().active = true;
    }
    QString working() const { return QString::fromStdString(fixture_.workingFolder()); }
    QString target() const { return QString::fromStdString(fixture_.classDir()); }
    // Unticks the task named in the dialog's list.
    static void untick(CreateClassDialog& dialog, const QString& task) {
        const QList<QListWidgetItem*> items =
            control<QListWidget>(dialog, "taskList")->findItems(task, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1);
        items.front()->setCheckState(Qt::Unchecked);
    }

    ClassFixture fixture_{{"Дорожка", "Светофор", "Ягоды"}};
};

TEST_F(CreateClass, ListsTheWorkingFoldersTasksAllTickedAndCopiesTheTickedOnes) {
    CreateClassDialog dialog(working(), nullptr);
    auto* list = control<QListWidget>(dialog, "taskList");
    ASSERT_EQ(list->count(), 3);
    for (int row = 0; row < list->count(); ++row) {
        EXPECT_EQ(list->item(row)->checkState(), Qt::Checked) << list->item(row)->text().toStdString();
    }
    EXPECT_TRUE(control<QRadioButton>(dialog, "copyTasks")->isChecked());

    // The folder comes through the folder chooser, which starts in the home folder.
    dialogs::testHooks().fileNames.push_back(target());
    QTest::mouseClick(control<QPushButton>(dialog, "folderButton"), Qt::LeftButton);
    EXPECT_EQ(control<QLineEdit>(dialog, "folderEdit")->text(), target());
    control<QLineEdit>(dialog, "titleEdit")->setText(QStringLiteral("5 Б"));
    untick(dialog, QStringLiteral("Светофор"));
    QTest::mouseClick(control<QPushButton>(dialog, "createButton"), Qt::LeftButton);

    EXPECT_TRUE(dialogs::testHooks().messages.isEmpty())
        << dialogs::testHooks().messages.join('\n').toStdString();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.createdFolder(), target());
    const Result<classroom::ClassFolder> made = classroom::openClass(fixture_.classDir());
    ASSERT_TRUE(made.ok()) << made.error();
    EXPECT_EQ(made.value().title, "5 Б");
    EXPECT_EQ(made.value().tasks, (std::vector<std::string>{"Дорожка", "Ягоды"}));
    EXPECT_TRUE(fs::exists(fs::u8path(made.value().dataDir) / "usl" / "Ягоды.kzb"));
    EXPECT_NE(fs::u8path(made.value().dataDir), fs::u8path(fixture_.workingFolder()));
}

TEST_F(CreateClass, ReferringKeepsTheTasksInTheWorkingFolder) {
    CreateClassDialog dialog(working(), nullptr);
    control<QLineEdit>(dialog, "folderEdit")->setText(target());
    control<QRadioButton>(dialog, "referTasks")->setChecked(true);
    QTest::mouseClick(control<QPushButton>(dialog, "createButton"), Qt::LeftButton);

    EXPECT_EQ(dialog.createdFolder(), target());
    const Result<classroom::ClassFolder> made = classroom::openClass(fixture_.classDir());
    ASSERT_TRUE(made.ok()) << made.error();
    EXPECT_EQ(made.value().tasks, (std::vector<std::string>{"Дорожка", "Светофор", "Ягоды"}));
    EXPECT_EQ(fs::weakly_canonical(fs::u8path(made.value().dataDir)),
              fs::weakly_canonical(fs::u8path(fixture_.workingFolder())));
    EXPECT_FALSE(fs::exists(fs::u8path(fixture_.classDir()) / classroom::kTaskCopyFolderName));
}

// What the teacher left out or got wrong is said, the dialog stays open and nothing is made.
TEST_F(CreateClass, RefusedInputIsNamedAndMakesNothing) {
    CreateClassDialog dialog(working(), nullptr);
    dialog.show();
    auto* create = control<QPushButton>(dialog, "createButton");
    QTest::mouseClick(create, Qt::LeftButton);
    control<QLineEdit>(dialog, "folderEdit")->setText(target());
    QTest::mouseClick(control<QPushButton>(dialog, "tickNone"), Qt::LeftButton);
    QTest::mouseClick(create, Qt::LeftButton);
    QTest::mouseClick(control<QPushButton>(dialog, "tickAll"), Qt::LeftButton);
    control<QLineEdit>(dialog, "groupEdit")->setText(QStringLiteral("нет-такой-группы-кузябрика"));
    QTest::mouseClick(create, Qt::LeftButton);

    const QStringList& messages = dialogs::testHooks().messages;
    ASSERT_EQ(messages.size(), 3) << messages.join('\n').toStdString();
    EXPECT_EQ(messages[0], QStringLiteral("Укажите папку класса."));
    EXPECT_EQ(messages[1], QStringLiteral("Отметьте хотя бы одну задачу для класса."));
    EXPECT_TRUE(messages[2].contains(QStringLiteral("нет-такой-группы-кузябрика")))
        << messages[2].toStdString();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(dialog.createdFolder().isEmpty());
    EXPECT_FALSE(classroom::openClass(fixture_.classDir()).ok());
    dialog.hide();
}

// A cancel gives no folder and leaves none behind, whatever was typed. (The menu's door runs this
// dialog modally; the tests drive the dialog itself, since a modal loop cannot run once an earlier
// test of this program has asked the application to end.)
TEST_F(CreateClass, CancelMakesNothing) {
    CreateClassDialog dialog(working(), nullptr);
    dialog.show();
    control<QLineEdit>(dialog, "folderEdit")->setText(target());
    control<QLineEdit>(dialog, "titleEdit")->setText(QStringLiteral("5 Б"));
    QTest::mouseClick(control<QPushButton>(dialog, "cancelButton"), Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_TRUE(dialog.createdFolder().isEmpty());
    EXPECT_FALSE(fs::exists(fs::u8path(fixture_.classDir())));
    EXPECT_TRUE(dialogs::testHooks().messages.isEmpty());
}

} // namespace
} // namespace kuzbrik::testing
