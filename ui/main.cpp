// Кузябрик 4.0: the program entry.
#include "classroom/pupil.h"
#include "field_render/canvas.h"
#include "files/folder_access.h"
#include "files/user_folders.h"
#include "files/working_folder.h"
#include "ui/classroom/pupil_class.h"
#include "ui/common/keyboard_window.h"
#include "ui/common/translations.h"
#include "ui/help/teacher_guide.h"
#include "ui/main_window/application.h"
#include "ui/settings/scale.h"
#include "ui/settings/user_settings.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>

#include <cstdio>
#include <optional>
#include <string>

namespace {

const char* const kUsage =
    "Использование: kuzbrik [ПАРАМЕТРЫ]\n"
    "Учебная среда Кузябрик: задачи, программы для исполнителя на поле 8 x 8.\n"
    "\n"
    "Без параметров среда работает в рабочей папке пользователя (~/.local/share/kuzbrik);\n"
    "при первом запуске она создаётся из набора задач, установленного со средой.\n"
    "\n"
    "Параметры:\n"
    "  --data ПАПКА       работать в папке ПАПКА (папка класса) только в этот раз\n"
    "  --set-data ПАПКА   запомнить папку класса: среда будет открывать её при каждом запуске\n"
    "  --reset-data       забыть папку класса и снова работать в рабочей папке пользователя\n"
    "  --set-class ПАПКА  присоединиться к классу в папке ПАПКА: программы сдаются туда кнопкой «Сдать»\n"
    "  --reset-class      выйти из класса\n"
    "  --scale МАСШТАБ    увеличить всё окно, например 1.5 или 150% (по умолчанию по размеру экрана)\n"
    "  --version          напечатать версию и выйти\n"
    "  --help             напечатать эту справку и выйти\n";

struct Options {
    QString data;                    // --data, absolute
    std::optional<QString> setData;  // --set-data (absolute) or --reset-data (empty)
    std::optional<QString> setClass; // --set-class (absolute) or --reset-class (empty)
    bool help = false;
    bool version = false;
    std::string error;
};

// Qt's own options (-platform, -style) pass through to QApplication untouched.
Options parseOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool takesFolder = arg == "--data" || arg == "--set-data" || arg == "--set-class";
        if (takesFolder && i + 1 >= argc) {
            options.error = "после " + arg + " нужна папка";
        } else if (takesFolder) {
            const QString folder = QDir(QString::fromLocal8Bit(argv[++i])).absolutePath();
            (arg == "--data"       ? options.data
             : arg == "--set-data" ? options.setData.emplace()
                                   : options.setClass.emplace()) = folder;
        } else if (arg == "--reset-class") {
            options.setClass.emplace();
        } else if (arg == "--scale" && i + 1 < argc) {
            ++i; // settled before the application starts
        } else if (arg == "--reset-data") {
            options.setData.emplace();
        } else if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--version") {
            options.version = true;
        }
    }
    return options;
}

// Stores the teacher's class folder (or forgets it) for the next starts.
int storeDataFolder(const QString& folder) {
    // A folder behind one the user may not enter is not "not found": the warning below names the closed one.
    if (!folder.isEmpty() && !QFileInfo(folder).isDir() &&
        kuzbrik::checkFolderOpens(folder.toStdString()).ok()) {
        std::fprintf(stderr, "kuzbrik: папка %s не найдена\n", folder.toLocal8Bit().constData());
        return 2;
    }
    kuzbrik::UserSettings settings = kuzbrik::loadUserSettings();
    settings.dataFolder = folder;
    if (!kuzbrik::saveUserSettings(settings)) {
        std::fprintf(stderr, "kuzbrik: не удалось записать настройки в %s\n",
                     kuzbrik::userSettingsPath().toLocal8Bit().constData());
        return 1;
    }
    if (folder.isEmpty()) {
        std::printf("Папка класса забыта; среда работает в папке %s\n", kuzbrik::userDataFolder().c_str());
        return 0;
    }
    std::printf("Папка класса: %s\n", folder.toLocal8Bit().constData());
    if (const kuzbrik::Status opens = kuzbrik::checkFolderOpens(folder.toStdString()); !opens.ok()) {
        std::printf("Внимание: %s; пока это так, среда будет открывать вашу рабочую папку.\n",
                    opens.error().c_str());
        return 0;
    }
    if (const kuzbrik::Status readable = kuzbrik::checkReadable(folder.toStdString()); !readable.ok()) {
        std::printf("Внимание: %s.\n", readable.error().c_str());
    }
    if (const kuzbrik::Status writable = kuzbrik::checkWritable(folder.toStdString()); !writable.ok()) {
        std::printf("Внимание: %s; среда будет работать в ней только для чтения.\n",
                    writable.error().c_str());
    }
    return 0;
}

// Joins the class (its folder must hold a class, and the pupil's own folder in it must be the
// pupil's) and remembers it, or leaves it; a class that cannot be joined is not remembered.
int storeClassFolder(const QString& folder) {
    kuzbrik::PupilClass pupil(kuzbrik::classroom::currentLogin(), std::string());
    if (folder.isEmpty()) {
        pupil.leave();
        if (!kuzbrik::loadUserSettings().classFolder.isEmpty()) {
            std::fprintf(stderr, "kuzbrik: не удалось записать настройки в %s\n",
                         kuzbrik::userSettingsPath().toLocal8Bit().constData());
            return 1;
        }
        std::printf("Вы больше не в классе: программы не сдаются\n");
        return 0;
    }
    const kuzbrik::Status joined = pupil.join(folder.toStdString());
    if (!joined.ok()) {
        std::fprintf(stderr, "kuzbrik: не удалось присоединиться к классу: %s\n", joined.error().c_str());
        return 2;
    }
    std::printf("Класс «%s»: %s\nВы сдаёте программы как %s\n", pupil.folder().title.c_str(),
                folder.toLocal8Bit().constData(), pupil.login().c_str());
    return 0;
}

// In its build folder the program works in the current folder (scripts/start.sh opens data/ this
// way) and finds the guide in the sources. Installed, it finds the task set and the guide beside its
// own place, so the package works under any prefix.
bool runsFromBuildFolder() {
    return QFileInfo(QCoreApplication::applicationDirPath()).canonicalFilePath() ==
           QFileInfo(QStringLiteral(KUZBRIK_BUILD_BIN_DIR)).canonicalFilePath();
}

QString besideProgram(const char* relative) {
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QLatin1Char('/') +
                           QLatin1String(relative));
}

} // namespace

// A --scale value that is no factor from 1 to 4 is refused before anything starts.
static bool scaleArgumentIsGood(int argc, char** argv) {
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
    const Options options = parseOptions(argc, argv);
    if (!options.error.empty()) {
        std::fprintf(stderr, "kuzbrik: %s\n%s", options.error.c_str(), kUsage);
        return 2;
    }
    if (options.help) {
        std::printf("%s", kUsage);
        return 0;
    }
    if (options.version) {
        std::printf("kuzbrik %s\n", KUZBRIK_VERSION);
        return 0;
    }
    if (options.setData) {
        return storeDataFolder(*options.setData);
    }
    if (options.setClass) {
        return storeClassFolder(*options.setClass);
    }

    if (!scaleArgumentIsGood(argc, argv)) {
        return 2;
    }
    kuzbrik::applyScaleBeforeStart(argc, argv);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Кузябрик 4.0"));
    QGuiApplication::setDesktopFileName(QStringLiteral("ru.kuzbrik.Kuzbrik"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("kuzbrik")));
    kuzbrik::installRussianTranslations(app);
    kuzbrik::showFocusFrames(app);

    const bool buildFolder = runsFromBuildFolder();
    kuzbrik::setTeacherGuidePath(buildFolder ? QStringLiteral(KUZBRIK_SOURCE_GUIDE)
                                             : besideProgram(KUZBRIK_INSTALLED_GUIDE));
    const kuzbrik::WorkingFolder working = kuzbrik::chooseWorkingFolder({
        .commandLine = options.data.toStdString(),
        .buildTree = buildFolder,
        .current = QDir::currentPath().toStdString(),
        .setting = kuzbrik::loadUserSettings().dataFolder.toStdString(),
        .taskSet = besideProgram(KUZBRIK_INSTALLED_TASKS).toStdString(),
        .userFolder = kuzbrik::userDataFolder(),
    });
    for (const std::string& notice : working.notices) {
        std::fprintf(stderr, "kuzbrik: %s\n", notice.c_str());
    }
    // Relative paths in dialogs (the program files' folder) start from the data folder.
    QDir::setCurrent(QString::fromStdString(working.folder));
    kuzbrik::registerFontSubstitutions();
    kuzbrik::Application environment(working.folder);
    environment.setFolderNotices(working.notices);
    environment.showSplash();
    return app.exec();
}
