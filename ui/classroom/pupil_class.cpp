/*
 * Holds the pupil's side of a class: the login, the shown name and the class folder once one is
 * joined or restored. join and restore set the folder and leave clears it, and the folder is also
 * remembered in the user settings so that restore can reopen it at the next start. handIn writes
 * the hand-in file and then records it in the class's progress. progress reads the pupil's own
 * progress file and rebuilds it from the hand-ins when that gives nothing. Every method that needs
 * a class returns an empty or failed result while no folder is set.
 */
#include "ui/classroom/pupil_class.h"

#include "classroom/pupil.h"
#include "ui/settings/user_settings.h"

#include <algorithm>
#include <utility>

namespace kuzbrik {

PupilClass::PupilClass(std::string login, std::string workingFolder)
    : login_(std::move(login)), workingFolder_(std::move(workingFolder)),
      displayName_(loadUserSettings().pupilName) {}

Status PupilClass::join(const std::string& dir) {
    // The folder is opened, the pupil joined and the setting saved, in that order. folder_ changes
    // only when all three succeed, so a failure leaves the previous class in place.
    Result<classroom::ClassFolder> opened = classroom::openClass(dir);
    if (!opened.ok()) {
        return Status::failure(opened.error());
    }
    const Result<std::string> own = classroom::joinClass(opened.value(), login_);
    if (!own.ok()) {
        return Status::failure(own.error());
    }
    if (!saveClassSetting(QString::fromStdString(opened.value().dir))) {
        return Status::failure("не удалось запомнить класс в файле настроек " +
                               userSettingsPath().toStdString());
    }
    folder_ = std::move(opened).value();
    return Done{};
}

Status PupilClass::restore() {
    const QString dir = loadUserSettings().classFolder;
    // An empty setting means no class was joined. That counts as success and leaves folder_ unset.
    if (dir.isEmpty()) {
        return Done{};
    }
    Result<classroom::ClassFolder> opened = classroom::openClass(dir.toStdString());
    if (!opened.ok()) {
        return Status::failure("Класс сейчас недоступен, сдавать программы нельзя: " + opened.error());
    }
    folder_ = std::move(opened).value();
    return Done{};
}

void PupilClass::leave() {
    // Saving the empty setting can fail, and that result is ignored. The class is left in memory
    // either way.
    folder_.reset();
    saveClassSetting(QString());
}

bool PupilClass::saveClassSetting(const QString& dir) const {
    // The settings are loaded again and only the class folder is changed, so the other settings
    // keep their saved values.
    UserSettings settings = loadUserSettings();
    settings.classFolder = dir;
    return saveUserSettings(settings);
}

bool PupilClass::setDisplayName(const QString& typed) {
    // The cleaned name is kept in memory even when saving it fails. The return value tells only
    // whether the save succeeded.
    displayName_ = QString::fromStdString(classroom::cleanDisplayName(typed.toStdString()));
    UserSettings settings = loadUserSettings();
    settings.pupilName = displayName_;
    return saveUserSettings(settings);
}

QString PupilClass::titleText() const {
    const QString login = QString::fromStdString(login_);
    QString who = displayName_.isEmpty() ? login : QStringLiteral("%1 (%2)").arg(displayName_, login);
    if (folder_ && !folder_->title.empty()) {
        who += QStringLiteral(", класс %1").arg(QString::fromStdString(folder_->title));
    }
    return who;
}

int PupilClass::hintsWatched(const std::string& task) const {
    const auto found = hints_.find(task);
    // A task whose hints were never counted gives 0.
    return found == hints_.end() ? 0 : found->second;
}

classroom::Progress PupilClass::progress() const {
    if (!folder_) {
        return {};
    }
    const Result<classroom::Progress> own = classroom::loadProgress(classroom::ownProgressFile(*folder_));
    // A progress file that cannot be read or is empty falls back to rebuilding the progress from
    // the pupil's hand-in files.
    if (own.ok() && !own.value().empty()) {
        return own.value();
    }
    return classroom::progressFromHandIns(classroom::pupilFolder(*folder_, login_));
}

PupilClass::HandInOutcome PupilClass::handIn(const std::string& task, const std::vector<std::string>& program,
                                             long long passed, long long total) const {
    HandInOutcome outcome;
    if (!folder_) {
        outcome.file = Result<std::string>::failure("класс не выбран");
        return outcome;
    }
    classroom::HandIn handIn;
    handIn.task = task;
    handIn.pupil = classroom::Pupil{login_, displayName_.toStdString()};
    handIn.time = classroom::handInTimeNow();
    handIn.hintsWatched = hintsWatched(task);
    handIn.passed = passed;
    handIn.total = total;
    handIn.program = program;
    // When writing the hand-in fails, outcome.file carries the error and nothing is recorded.
    outcome.file = classroom::writeHandIn(*folder_, handIn);
    if (!outcome.file.ok()) {
        return outcome;
    }
    handIn.file = outcome.file.value();
    const Status recorded = classroom::recordHandIn(*folder_, handIn);
    // A failed record is reported in progressProblem, but the hand-in file written is still
    // returned.
    if (!recorded.ok()) {
        outcome.progressProblem = recorded.error();
    }
    return outcome;
}

std::optional<std::string> PupilClass::nextTask(const std::string& task) const {
    if (!folder_) {
        return std::nullopt;
    }
    const std::vector<std::string>& tasks = folder_->tasks;
    const auto found = std::find(tasks.begin(), tasks.end(), task);
    // A task not in the class, or the last task, has no next task.
    if (found == tasks.end() || std::next(found) == tasks.end()) {
        return std::nullopt;
    }
    return *std::next(found);
}

} // namespace kuzbrik
