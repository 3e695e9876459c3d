// «Создать класс»: the dialog that makes a class folder.
#include "ui/classroom/create_class_dialog.h"
#include "ui/classroom/class_names.h"

#include "classroom/class_folder.h"
#include "ui/common/controls.h"
#include "ui/common/dialogs.h"
#include "verify/task_for_check.h"

#include <QApplication>
#include <QDir>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kuzbrik {

CreateClassDialog::CreateClassDialog(const QString& workingFolder, QWidget* parent)
    : QDialog(parent), workingFolder_(workingFolder) {
    setObjectName(QStringLiteral("createClass"));
    setWindowTitle(QStringLiteral("Создать класс"));
    setModal(true);
    // The control table in nameCreateClassControls uses the object names given here, so naming has
    // to run after createControls.
    createControls();
    nameCreateClassControls(*this);
    resize(520, 560);
}

void CreateClassDialog::createControls() {
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Папка класса:"), createFolderRow());
    titleEdit_ = makeControl<QLineEdit>(this, "titleEdit");
    titleEdit_->setPlaceholderText(QStringLiteral("по имени папки, например «5 Б»"));
    form->addRow(QStringLiteral("Название класса:"), titleEdit_);
    groupEdit_ = makeControl<QLineEdit>(this, "groupEdit");
    groupEdit_->setPlaceholderText(QStringLiteral("необязательно: своя группа учителя"));
    form->addRow(QStringLiteral("Группа учителя:"), groupEdit_);

    taskList_ = makeControl<QListWidget>(this, "taskList");
    // Every task found in the working folder is listed and ticked, so by default the class gets
    // all of them. A folder with no tasks leaves the list empty, and «Создать» then refuses.
    for (const std::string& task : taskNames(workingFolder_.toStdString())) {
        auto* item = new QListWidgetItem(QString::fromStdString(task), taskList_);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Checked);
    }
    // Both radio buttons have this dialog as parent, so Qt keeps them mutually exclusive. Only
    // copyTasks_ is read later; referTasks_ is simply its other state.
    copyTasks_ = makeControl<QRadioButton>(this, "copyTasks");
    copyTasks_->setText(QStringLiteral("копировать задачи в папку класса"));
    copyTasks_->setChecked(true);
    referTasks_ = makeControl<QRadioButton>(this, "referTasks");
    referTasks_->setText(QStringLiteral("брать задачи из рабочей папки ") + workingFolder_);

    createButton_ = makeControl<QPushButton>(this, "createButton");
    createButton_->setText(QStringLiteral("Создать"));
    // As the dialog's default button, «Создать» is pressed by Enter in any of the line edits.
    createButton_->setDefault(true);
    auto* cancel = makeControl<QPushButton>(this, "cancelButton");
    cancel->setText(QStringLiteral("Отмена"));
    connect(createButton_, &QPushButton::clicked, this, &CreateClassDialog::createClicked);
    // Cancel rejects without touching created_, so createdFolder stays empty.
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(createButton_);
    buttons->addWidget(cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(new QLabel(QStringLiteral("Задачи класса (из папки %1):").arg(workingFolder_), this));
    layout->addWidget(taskList_, 1);
    layout->addWidget(createTaskButtons());
    layout->addWidget(copyTasks_);
    layout->addWidget(referTasks_);
    layout->addLayout(buttons);
}

QWidget* CreateClassDialog::createFolderRow() {
    auto* row = new QWidget(this);
    folderEdit_ = makeControl<QLineEdit>(row, "folderEdit");
    auto* choose = makeControl<QPushButton>(row, "folderButton");
    choose->setText(QStringLiteral("Выбрать..."));
    connect(choose, &QPushButton::clicked, this, &CreateClassDialog::chooseFolder);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(folderEdit_, 1);
    layout->addWidget(choose);
    return row;
}

QWidget* CreateClassDialog::createTaskButtons() {
    auto* row = new QWidget(this);
    auto* all = makeControl<QPushButton>(row, "tickAll");
    all->setText(QStringLiteral("Отметить все"));
    auto* none = makeControl<QPushButton>(row, "tickNone");
    none->setText(QStringLiteral("Снять все"));
    connect(all, &QPushButton::clicked, this, [this] { tickAll(true); });
    connect(none, &QPushButton::clicked, this, [this] { tickAll(false); });
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(all);
    layout->addWidget(none);
    layout->addStretch();
    return row;
}

void CreateClassDialog::chooseFolder() {
    // The chooser starts at the typed folder, or at the home folder while nothing is typed.
    const QString start = folderEdit_->text().isEmpty() ? QDir::homePath() : folderEdit_->text();
    const QString folder = dialogs::folderName(this, QStringLiteral("Папка класса"), start);
    // An empty answer keeps whatever folder was already typed.
    if (!folder.isEmpty()) {
        folderEdit_->setText(folder);
    }
}

// Sets every row at once; an empty list is left as it is.
void CreateClassDialog::tickAll(bool ticked) {
    for (int row = 0; row < taskList_->count(); ++row) {
        taskList_->item(row)->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
    }
}

// Collects the checked task names in list order; when nothing is ticked the vector is empty.
std::vector<std::string> CreateClassDialog::tickedTasks() const {
    std::vector<std::string> tasks;
    for (int row = 0; row < taskList_->count(); ++row) {
        if (taskList_->item(row)->checkState() == Qt::Checked) {
            tasks.push_back(taskList_->item(row)->text().toStdString());
        }
    }
    return tasks;
}

void CreateClassDialog::createClicked() {
    // Trimmed, so a folder typed as only spaces counts as none.
    const QString folder = folderEdit_->text().trimmed();
    if (folder.isEmpty()) {
        dialogs::message(this, QStringLiteral("Укажите папку класса."));
        return;
    }
    classroom::ClassInitOptions options;
    options.dataDir = workingFolder_.toStdString();
    options.tasks = tickedTasks();
    // The check happens before createClass runs, so an unticked list never makes a folder.
    if (options.tasks.empty()) {
        dialogs::message(this, QStringLiteral("Отметьте хотя бы одну задачу для класса."));
        return;
    }
    options.copyTasks = copyTasks_->isChecked();
    options.title = titleEdit_->text().trimmed().toStdString();
    options.group = groupEdit_->text().trimmed().toStdString();
    // The override cursor is restored before any message appears, so the error box shows the
    // normal pointer.
    QApplication::setOverrideCursor(Qt::WaitCursor); // copying the tasks to a share takes a moment
    const Result<classroom::ClassFolder> made = classroom::createClass(folder.toStdString(), options);
    QApplication::restoreOverrideCursor();
    // On failure the error text is shown and the dialog stays open with every field kept, ready to
    // be corrected.
    if (!made.ok()) {
        dialogs::message(this, QString::fromStdString(made.error()));
        return;
    }
    // The folder reported by createClass, not the typed text, is what createdFolder returns.
    created_ = QString::fromStdString(made.value().dir);
    // accept is reached only after success; every earlier return leaves the dialog open.
    accept();
}

} // namespace kuzbrik
