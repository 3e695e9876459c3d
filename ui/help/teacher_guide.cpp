/*
 * Opens the teacher's guide from a path kept in a function-local static. setTeacherGuidePath
 * writes the path, and openTeacherGuide reads the file at that moment. If the file cannot be
 * opened, a message with the path and error is shown and nullptr is returned. Otherwise the text
 * is shown as Markdown in a top-level browser that frees itself on close.
 */
#include "ui/help/teacher_guide.h"
#include "ui/help/help_names.h"

#include "ui/common/dialog_window.h"
#include "ui/common/dialogs.h"
#include "ui/common/keyboard_window.h"

#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QTextBrowser>

namespace kuzbrik {
namespace {

// The path is empty until setTeacherGuidePath is called, and each open reads its current value.
QString& guidePath() {
    static QString path;
    return path;
}

} // namespace

void setTeacherGuidePath(const QString& path) {
    guidePath() = path;
}

QTextBrowser* openTeacherGuide(QWidget* parent) {
    QFile file(guidePath());
    if (!file.open(QIODevice::ReadOnly)) {
        dialogs::message(parent, QStringLiteral("Не удалось открыть руководство учителя %1: %2")
                                     .arg(guidePath(), file.errorString()));
        return nullptr;
    }
    auto* guide = new QTextBrowser(parent);
    guide->setObjectName(QStringLiteral("teacherGuide"));
    guide->setWindowFlag(Qt::Window);
    guide->setAttribute(Qt::WA_DeleteOnClose);
    guide->setWindowTitle(QStringLiteral("Руководство учителя"));
    nameReadingControls(*guide, "Руководство учителя");
    guide->setOpenExternalLinks(true);
    // The whole file is read as bytes and decoded as UTF-8 before it is shown as Markdown.
    // External links in it open outside the window.
    guide->setMarkdown(QString::fromUtf8(file.readAll()));
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    guide->resize(qMin(820, screen.width() - 40), qMin(700, screen.height() - 60));
    guide->move(screen.center() - guide->rect().center());
    closeOnEscape(guide);
    showInFrontOfOpener(guide);
    return guide;
}

} // namespace kuzbrik
