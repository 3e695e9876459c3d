// Creating the environment's windows in their order and opening the main window from the splash.
#pragma once

#include "ui/main_window/windows.h"

#include <QPointer>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace kuzbrik {

class Application {
public:
    explicit Application(const std::string& dataDir);
    ~Application();

    // Shows the splash; the main window follows on a click, Space or Enter.
    void showSplash();
    // What the splash does when the user goes on: the chooser, the settings and the main window.
    // Returns false when the main window could not start (its message has been shown).
    bool openMainWindow();

    Windows& windows() { return windows_; }
    // The text an earlier start left unsaved, offered back once; the offer goes on in the event loop.
    void offerUnsavedText();
    bool offeringUnsavedText() const { return !restore_.isNull(); }

    // Messages about the working folder (read-only, a class folder that is gone), shown once the main
    // window is up.
    void setFolderNotices(std::vector<std::string> notices) { folderNotices_ = std::move(notices); }

private:
    std::string dataDir_;
    std::vector<std::string> folderNotices_;
    Windows windows_;
    QPointer<QObject> restore_; // the offer of the unsaved text while it goes on
};

} // namespace kuzbrik
