// «Создать класс»: the dialog in which the teacher names a new class folder, its title, its tasks and
// whether they are copied, then makes the folder.
#pragma once

#include <QDialog>
#include <QString>

#include <string>
#include <vector>

class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace kuzbrik {

class CreateClassDialog : public QDialog {
    Q_OBJECT
public:
    CreateClassDialog(const QString& workingFolder, QWidget* parent);

    // The class folder made by «Создать»; empty until one was made.
    const QString& createdFolder() const { return created_; }

private:
    void createControls();
    QWidget* createFolderRow();
    QWidget* createTaskButtons();
    void chooseFolder();
    void tickAll(bool ticked);
    std::vector<std::string> tickedTasks() const;
    // Makes the class; a failure is shown and the dialog stays open to be corrected.
    void createClicked();

    QString workingFolder_;
    QString created_;
    QLineEdit* folderEdit_ = nullptr;
    QLineEdit* titleEdit_ = nullptr;
    QListWidget* taskList_ = nullptr;
    QRadioButton* copyTasks_ = nullptr;
    QRadioButton* referTasks_ = nullptr;
    QLineEdit* groupEdit_ = nullptr;
    QPushButton* createButton_ = nullptr;
};

} // namespace kuzbrik
