#include "ui/scale.h"

#include "ui/user_settings.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace kuzbrik {
namespace {

// The factor of `--scale F` on the command line, when it is given.
std::optional<QString> scaleArgument(int argc, char** argv) {
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--scale") == 0) {
            return QString::fromLocal8Bit(argv[i + 1]);
        }
    }
    return std::nullopt;
}

// The primary screen's size, read by a short-lived application object: Qt takes its scale factor
// only when the real one is made.
QSize primaryScreenSize(int argc, char** argv) {
    // The probe takes Qt's own options out of the list it is given; the real application needs them.
    std::vector<char*> arguments(argv, argv + argc);
    arguments.push_back(nullptr);
    int count = argc;
    const QGuiApplication probe(count, arguments.data());
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->size() : QSize(kDesignedWidth, kDesignedHeight);
}

} // namespace

double autoScaleFactor(int screenWidth, int screenHeight) {
    const double fit = std::min(static_cast<double>(screenWidth) / kDesignedWidth,
                                static_cast<double>(screenHeight) / kDesignedHeight);
    const double stepped = std::floor(fit * 20.0 + 1e-9) / 20.0;
    return std::clamp(stepped, 1.0, kMaxScale);
}

std::optional<double> parseScale(const QString& text) {
    QString value = text.trimmed();
    const bool percent = value.endsWith(QLatin1Char('%'));
    if (percent) {
        value.chop(1);
    }
    bool ok = false;
    double factor = value.toDouble(&ok);
    if (!ok) {
        return std::nullopt;
    }
    if (percent || factor >= 10.0) {
        factor /= 100.0;
    }
    if (factor < 1.0 || factor > kMaxScale) {
        return std::nullopt;
    }
    return factor;
}

double applyScaleBeforeStart(int& argc, char** argv) {
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) {
        return parseScale(QString::fromLocal8Bit(qgetenv("QT_SCALE_FACTOR"))).value_or(1.0);
    }
    std::optional<double> factor;
    if (const std::optional<QString> argument = scaleArgument(argc, argv)) {
        factor = parseScale(*argument);
    } else {
        factor = parseScale(loadUserSettings().scale);
    }
    if (!factor) {
        const QSize screen = primaryScreenSize(argc, argv);
        factor = autoScaleFactor(screen.width(), screen.height());
    }
    if (*factor != 1.0) {
        qputenv("QT_SCALE_FACTOR", QByteArray::number(*factor));
    }
    return *factor;
}

} // namespace kuzbrik
