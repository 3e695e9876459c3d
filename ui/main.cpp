// Кузябрик 4.0: the program entry.
#include "field/canvas.h"
#include "ui/application.h"
#include "ui/translations.h"

#include <QApplication>
#include <QDir>

#include <cstdio>
#include <string>

namespace {

// The data folder: --data DIR, or the working folder.
bool dataFolder(int argc, char** argv, std::string& folder) {
    folder = QDir::currentPath().toStdString();
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--data" && i + 1 < argc) {
            folder = QDir(QString::fromLocal8Bit(argv[++i])).absolutePath().toStdString();
        } else if (arg == "--help") {
            std::printf("Использование: kuzbrik [--data ПАПКА]\n"
                        "Открывает среду Кузябрик на папке с задачами (по умолчанию текущая папка).\n");
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Кузябрик 4.0"));
    kuzbrik::installRussianTranslations(app);
    std::string folder;
    if (!dataFolder(argc, argv, folder)) {
        return 0;
    }
    // Relative paths in dialogs (the program files' folder) start from the data folder.
    QDir::setCurrent(QString::fromStdString(folder));
    kuzbrik::registerFontSubstitutions();
    kuzbrik::Application environment(folder);
    environment.showSplash();
    return app.exec();
}
