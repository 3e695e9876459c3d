#include "ui/settings/scale.h"

#include "ui/settings/user_settings.h"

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

ScaleChoice& settledScale() {
    static ScaleChoice choice;
    return choice;
}

int percentOf(double factor) {
    return int(std::lround(factor * 100));
}

// The primary screen's area for windows (the screen less its panels), read by a short-lived
// application object: Qt takes its scale factor only when the real one is made.
QSize primaryScreenArea(int argc, char** argv) {
    // The probe takes Qt's own options out of the list it is given; the real application needs them.
    std::vector<char*> arguments(argv, argv + argc);
    arguments.push_back(nullptr);
    int count = argc;
    const QGuiApplication probe(count, arguments.data());
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->availableSize() : QSize(kDesignedWidth, kDesignedHeight);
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
    if (!ok || !std::isfinite(factor)) {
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

double fittingScale(double wanted, int availableWidth, int availableHeight) {
    return std::min(wanted, autoScaleFactor(availableWidth, availableHeight));
}

// A factor already in QT_SCALE_FACTOR (set by whoever started the program) is taken as it is.
ScaleChoice applyScaleBeforeStart(int& argc, char** argv) {
    ScaleChoice& choice = settledScale();
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) {
        choice.wanted = choice.used =
            parseScale(QString::fromLocal8Bit(qgetenv("QT_SCALE_FACTOR"))).value_or(1.0);
        return choice;
    }
    std::optional<double> factor;
    if (const std::optional<QString> argument = scaleArgument(argc, argv)) {
        factor = parseScale(*argument);
    } else {
        factor = parseScale(loadUserSettings().scale);
    }
    if (factor == 1.0) {
        choice.wanted = choice.used = 1.0; // fits whatever the screen: nothing to ask it
        return choice;
    }
    const QSize area = primaryScreenArea(argc, argv);
    choice.wanted = factor.value_or(autoScaleFactor(area.width(), area.height()));
    choice.used = fittingScale(choice.wanted, area.width(), area.height());
    if (choice.used != 1.0) {
        qputenv("QT_SCALE_FACTOR", QByteArray::number(choice.used));
    }
    return choice;
}

ScaleChoice startedScale() {
    return settledScale();
}

void recordStartedScale(const ScaleChoice& choice) {
    settledScale() = choice;
}

QString scaleFitNote(const ScaleChoice& choice) {
    if (percentOf(choice.used) >= percentOf(choice.wanted)) {
        return {};
    }
    return QStringLiteral("Масштаб %1 % не помещается на экране, используется %2 %.")
        .arg(percentOf(choice.wanted))
        .arg(percentOf(choice.used));
}

} // namespace kuzbrik
