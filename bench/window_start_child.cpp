// One start measured from outside by window_start_bench: "bare" shows a main window holding one
// field-sized picture; "bare-text" the same with one line of text under it, which is what any window
// with text pays for its fonts (fontconfig's start, a font file, the shaper); "bare-text-maximized"
// that window maximized, as the main window is shown, so that it fills as many pixels; "environment"
// starts the environment as the program does (translations, fonts, the main window) up to the main
// window painted. Each then quits at once.
#include "field_render/canvas.h"
#include "ui/board/picture_box.h"
#include "ui/common/dialogs.h"
#include "ui/common/translations.h"
#include "ui/main_window/Unit1.h"
#include "ui/main_window/application.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <QStatusBar>

#include <string>

namespace {

int showBareWindow(bool withText, bool maximized) {
    QImage picture(280, 280, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QMainWindow window;
    auto* box = new kuzbrik::PictureBox(&window);
    box->setImage(picture);
    window.setCentralWidget(box);
    if (withText) {
        window.statusBar()->showMessage(QStringLiteral("Задача не загружена"));
    }
    if (maximized) {
        window.setGeometry(QGuiApplication::primaryScreen()->geometry());
        window.showMaximized();
    } else {
        window.show();
    }
    QApplication::processEvents();
    window.repaint();
    return 0;
}

int startEnvironment(QApplication& app) {
    kuzbrik::installRussianTranslations(app);
    kuzbrik::registerFontSubstitutions();
    kuzbrik::dialogs::testHooks().active = true; // no message box may wait for a click
    kuzbrik::Application environment(KUZBRIK_DATA_DIR);
    if (!environment.openMainWindow()) {
        return 1;
    }
    QApplication::processEvents();
    environment.windows().form1->repaint();
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    const std::string mode = argc > 1 ? argv[1] : "";
    QApplication app(argc, argv);
    if (mode == "bare" || mode == "bare-text" || mode == "bare-text-maximized") {
        return showBareWindow(mode != "bare", mode == "bare-text-maximized");
    }
    if (mode == "environment") {
        return startEnvironment(app);
    }
    return 2;
}
