#include "ui/main_window/application.h"

#include "ui/common/dialogs.h"
#include "ui/help/Unit12.h"
#include "ui/help/Unit5.h"
#include "ui/lesson/Unit10.h"
#include "ui/lesson/Unit2.h"
#include "ui/lesson/Unit6.h"
#include "ui/lesson/Unit9.h"
#include "ui/main_window/Unit1.h"
#include "ui/main_window/Unit4.h"
#include "ui/main_window/Unit7.h"
#include "ui/main_window/Unit8.h"
#include "ui/main_window/unsaved_restore.h"
#include "ui/settings/Unit3.h"
#include "ui/teacher/Unit13.h"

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
    windows_.form5 = new TForm5(windows_);
    windows_.form6 = new TForm6(windows_);
    windows_.form7 = new TForm7(windows_);
    windows_.form8 = new TForm8(windows_);
    windows_.form9 = new TForm9(windows_);
    windows_.form10 = new TForm10(windows_);
    windows_.form12 = new TForm12(windows_);
    windows_.form13 = new TForm13(windows_);
}

Application::~Application() {
    delete windows_.form1;
    delete windows_.form2;
    delete windows_.form3;
    delete windows_.form4;
    delete windows_.form5;
    delete windows_.form6;
    delete windows_.form7;
    delete windows_.form8;
    delete windows_.form9;
    delete windows_.form10;
    delete windows_.form12;
    delete windows_.form13;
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
    windows_.form2 = new TForm2(windows_);
    windows_.form3 = new TForm3(windows_);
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
