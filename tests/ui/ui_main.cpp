// The window tests share one application object on Qt's offscreen platform.
#include "field_render/canvas.h"
#include "ui/common/keyboard_window.h"
#include "ui/common/translations.h"

#include <QApplication>
#include <QDir>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // The tests never touch the user's own settings, unsaved text or working folder.
    const QByteArray home = QDir::tempPath().toUtf8() + "/kuzbrik-ui-tests-" +
                            QByteArray::number(QCoreApplication::applicationPid());
    for (const char* variable : {"XDG_CONFIG_HOME", "XDG_STATE_HOME", "XDG_DATA_HOME"}) {
        qputenv(variable, home + "/" + variable);
    }
    QApplication app(argc, argv);
    kuzbrik::registerFontSubstitutions();
    kuzbrik::installRussianTranslations(app);
    kuzbrik::showFocusFrames(app);
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    QDir(QString::fromUtf8(home)).removeRecursively();
    return result;
}
