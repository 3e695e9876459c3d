// Draws the pictures of every task in a data folder: the field background usl/T.bgd (280 x 280)
// and the illustration usl/T.pic (256 x 240), both JPEG. Each task gets its own tint, taken from
// its name, and its illustration shows a small copy of its field, the executor and the title.
#include "field/field_file.h"
#include "field_render/task_pictures.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>

#include <iostream>
#include <string>

namespace {

constexpr int kJpegQuality = 90;

bool saveJpeg(const QImage& image, const QString& path) {
    if (image.save(path, "JPG", kJpegQuality)) {
        return true;
    }
    std::cerr << "Не удалось записать JPEG " << path.toStdString()
              << " (нет модуля qjpeg для Qt или нельзя писать в папку)\n";
    return false;
}

bool drawTask(const QDir& usl, const QString& fieldFile) {
    const QString name = fieldFile.chopped(4);
    const kuzbrik::Result<kuzbrik::FieldFile> field =
        kuzbrik::readFieldFile(usl.filePath(fieldFile).toStdString(), fieldFile.toStdString());
    if (!field.ok()) {
        std::cerr << field.error() << "\n";
        return false;
    }
    return saveJpeg(kuzbrik::drawTaskBackground(name), usl.filePath(name + ".bgd")) &&
           saveJpeg(kuzbrik::drawTaskIllustration(name, field.value().cells), usl.filePath(name + ".pic"));
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::cerr << "Использование: draw_task_pictures ПАПКА_ДАННЫХ\n";
        return 2;
    }
    const QDir usl(QString::fromLocal8Bit(argv[1]) + QStringLiteral("/usl"));
    const QStringList fieldFiles = usl.entryList({QStringLiteral("*.kzb")}, QDir::Files, QDir::Name);
    if (fieldFiles.isEmpty()) {
        std::cerr << "В папке " << usl.path().toStdString() << " нет файлов *.kzb\n";
        return 1;
    }
    bool allDrawn = true;
    for (const QString& fieldFile : fieldFiles) {
        allDrawn = drawTask(usl, fieldFile) && allDrawn;
    }
    return allDrawn ? 0 : 1;
}
