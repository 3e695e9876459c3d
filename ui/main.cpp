// Кузябрик 4.0: the program entry.
#include "field/canvas.h"
#include "ui/application.h"
#include "ui/scale.h"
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
        } else if (arg == "--scale" && i + 1 < argc) {
            ++i; // settled before the application started
        } else if (arg == "--help") {
            std::printf("Использование: kuzbrik [--data ПАПКА] [--scale МАСШТАБ]\n"
                        "Открывает среду Кузябрик на папке с задачами (по умолчанию текущая папка).\n"
                        "  --scale МАСШТАБ  увеличить всё окно, например 1.5 или 150%%\n"
                        "                   (по умолчанию: по размеру экрана)\n");
            return false;
        }
    }
    return true;
}

} // namespace

// A --scale value that is no factor from 1 to 4 is refused before anything starts.
bool scaleArgumentIsGood(int argc, char** argv) {
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::string(argv[i]) == "--scale" && !kuzbrik::parseScale(QString::fromLocal8Bit(argv[i + 1]))) {
            std::fprintf(stderr,
                         "kuzbrik: неверный масштаб «%s»: нужно число от 1 до 4, например 1.5 или 150%%\n",
                         argv[i + 1]);
            return false;
        }
    }
    return true;
}

int main(int argc, char** argv) {
    if (!scaleArgumentIsGood(argc, argv)) {
        return 2;
    }
    kuzbrik::applyScaleBeforeStart(argc, argv);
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
