// The password window: checks the teacher's password before a hint is saved, and changes it.
#pragma once

#include "files/password_file.h"
#include "ui/common/dialog_window.h"

class QGroupBox;
class QLabel;
class QPushButton;

namespace kuzbrik {

class PasswordEdit;
struct Windows;

// What the right password opens: saving the hint, the task editor, or one of the class windows.
enum class PasswordPurpose { SaveHint, TaskEditor, CreateClass, ClassProgress };

class TForm13 : public DialogWindow {
    Q_OBJECT
public:
    explicit TForm13(Windows& windows);

    // Shows the window in its entry state; the main window stays usable. The password file is read
    // at the first showing, when the data folder is known.
    void open(PasswordPurpose purpose = PasswordPurpose::SaveHint);

    void FormCreate();   // reads the password file
    void FormShow();     // the entry state with empty fields
    void BitBtn1Click(); // "Сохранить" ("Открыть" for the task editor)
    void BitBtn2Click(); // "Отмена"

protected:
    void closeRequested() override { BitBtn2Click(); }
    // Escape is "Отмена", which the change state disables: there only a change or the close box leave.
    void reject() override;

private:
    void BitBtn3Click(); // "Сменить пароль"
    void BitBtn4Click(); // "Сменить"

    QLabel* Label1 = nullptr;
    PasswordEdit* Edit1 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtn2 = nullptr;
    QPushButton* BitBtn3 = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QLabel* Label2 = nullptr;
    PasswordEdit* Edit2 = nullptr;
    QLabel* Label3 = nullptr;
    PasswordEdit* Edit3 = nullptr;
    QLabel* Label4 = nullptr;
    PasswordEdit* Edit4 = nullptr;
    QPushButton* BitBtn4 = nullptr;
    QLabel* noPasswordNote = nullptr; // shown while no password is set yet

    void createEntry();
    void createChangeGroup();
    void wordFor(PasswordPurpose purpose);
    void setEntryEnabled(bool enabled);
    bool noPasswordYet() const;
    void makeSaveTheDefault();
    void showFirstPasswordState();
    void clearFields();
    std::string path() const;

    Windows& windows_;
    PasswordPurpose purpose_ = PasswordPurpose::SaveHint;
    bool read_ = false;
    StoredPassword storedPassword_;
};

} // namespace kuzbrik
