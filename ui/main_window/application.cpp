#include "ui/main_window/application.h"

#include "ui/common/dialogs.h"
#include "ui/main_window/Unit1.h"
#include "ui/main_window/Unit4.h"
#include "ui/main_window/unsaved_restore.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>

namespace kuzbrik {

Application::Application(const std::string& dataDir) : dataDir_(dataDir) {
    windows_.form4 = new TForm4([this] {
        if (!openMainWindow()) {
            QApplication::exit(1);
        }
    });
}

Application::~Application() {
    windows_.destroyAll();
}

void Application::showSplash() {
    windows_.form4->show();
}

// A text typed in an earlier start and never saved is offered back once, with its task.
void Application::offerUnsavedText() {
    auto* restore = new UnsavedRestore(*windows_.form1);
    restore_ = restore;
    restore->start();
}

bool Application::openMainWindow() {
    windows_.form1 = new TForm1(dataDir_, windows_);
    windows_.main = windows_.form1;
    if (const Status& started = windows_.form1->startupStatus(); !started.ok()) {
        dialogs::message(nullptr, QString::fromStdString(started.error()));
        return false;
    }
    // Without a window manager "maximised" means nothing; the window covers the screen itself.
    windows_.form1->setGeometry(QGuiApplication::primaryScreen()->geometry());
    windows_.form1->showMaximized();
    for (const std::string& notice : folderNotices_) {
        dialogs::message(windows_.form1, QString::fromStdString(notice));
    }
    for (const std::string& warning : windows_.form1->startupWarnings()) {
        dialogs::message(windows_.form1, QString::fromStdString(warning));
    }
    offerUnsavedText();
    return true;
}

} // namespace kuzbrik
