#include "ui/common/spoken_notice.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace kuzbrik {
namespace {

// The notice's accessible interface: a widget like any other, in the role of a notification.
QAccessibleInterface* noticeInterface(const QString& className, QObject* object) {
    if (className == QLatin1String(SpokenNotice::staticMetaObject.className()) && object->isWidgetType()) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
    }
    return nullptr;
}

void installNoticeInterface() {
    static const bool installed = [] {
        QAccessible::installFactory(noticeInterface);
        return true;
    }();
    (void)installed;
}

} // namespace

SpokenNotice::SpokenNotice(QWidget* parent) : QWidget(parent) {
    installNoticeInterface();
    setObjectName(QStringLiteral("spokenNotice"));
    setAccessibleName(QStringLiteral("Сообщения Кузябрика"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

// The same text said twice is spoken twice: the name does not change, but the notice appears again.
void SpokenNotice::say(const QString& text) {
    if (text.isEmpty()) {
        return;
    }
    setAccessibleName(text);
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
    emit said(text);
}

} // namespace kuzbrik
