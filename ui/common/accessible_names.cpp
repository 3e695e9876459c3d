/*
 * Gives a window's controls the names a screen reader reads. A per-window table is applied by
 * object name first, then standard Qt parts found by type get a fallback name only where none is
 * set yet. Labels that may go blank keep a fallback name in a dynamic property. A factory
 * installed once per process gives those labels an interface that reads the property while their
 * text is empty.
 */
#include "ui/common/accessible_names.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabBar>
#include <QWidget>

namespace kuzbrik {
namespace {

// The dynamic property holding a label's fallback name; labelInterface picks a label by whether
// the property exists, not by its value.
constexpr const char* kEmptyName = "kuzbrikEmptyName";

// A label read as Qt reads it, by its own name or its text, but never by nothing.
class LabelNamedWhenEmpty : public QAccessibleWidget {
public:
    explicit LabelNamedWhenEmpty(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    // Only the Name text is changed, in this order: an explicit accessible name, then the visible
    // text, then the stored fallback. For example, a status label with empty text is read by its
    // fallback; once it shows a message, that message is read instead.
    QString text(QAccessible::Text type) const override {
        if (type != QAccessible::Name) {
            return QAccessibleWidget::text(type);
        }
        const auto* label = static_cast<const QLabel*>(widget());
        if (!label->accessibleName().isEmpty()) {
            return label->accessibleName();
        }
        return label->text().isEmpty() ? label->property(kEmptyName).toString() : label->text();
    }
};

// Qt asks this factory about every object; returning nullptr leaves all other objects, and labels
// never passed to nameWhenEmpty, to Qt's own interfaces.
QAccessibleInterface* labelInterface(const QString& className, QObject* object) {
    if (className == QLatin1String("QLabel") && object->property(kEmptyName).isValid()) {
        return new LabelNamedWhenEmpty(static_cast<QLabel*>(object));
    }
    return nullptr;
}

} // namespace

// findChild searches recursively and takes the first match. The standard parts are named last, so
// their name-only-if-empty rule never overwrites a name from the table.
void nameControls(QWidget& window, std::initializer_list<ControlName> names) {
    for (const ControlName& entry : names) {
        auto* control = window.findChild<QWidget*>(QString::fromLatin1(entry.object));
        if (control == nullptr) {
            continue;
        }
        control->setAccessibleName(QString::fromUtf8(entry.name));
        if (entry.description != nullptr) {
            control->setAccessibleDescription(QString::fromUtf8(entry.description));
        }
    }
    nameStandardParts(window);
}

void nameWhenEmpty(QLabel* label, const QString& name) {
    // The function-local static runs the install once, however many labels are registered.
    static const bool installed = [] {
        QAccessible::installFactory(labelInterface);
        return true;
    }();
    (void)installed;
    label->setProperty(kEmptyName, name);
}

// nameOnce keeps any name already present, so names from a table or set by the window win, and
// calling this again on the same window changes nothing that is already named.
void nameStandardParts(QWidget& window) {
    const auto nameOnce = [](QWidget* part, const QString& name) {
        if (part->accessibleName().isEmpty()) {
            part->setAccessibleName(name);
        }
    };
    for (QTabBar* tabs : window.findChildren<QTabBar*>()) {
        nameOnce(tabs, QStringLiteral("Вкладки"));
    }
    for (QStackedWidget* pages : window.findChildren<QStackedWidget*>()) {
        nameOnce(pages, QStringLiteral("Страница вкладки"));
    }
    for (QScrollBar* bar : window.findChildren<QScrollBar*>()) {
        nameOnce(bar, bar->orientation() == Qt::Vertical ? QStringLiteral("Прокрутка вверх и вниз")
                                                         : QStringLiteral("Прокрутка влево и вправо"));
    }
    // findChildren never returns the window itself, so a window that is a scroll area is added by
    // hand to get its own viewport named.
    QList<QAbstractScrollArea*> areas = window.findChildren<QAbstractScrollArea*>();
    if (auto* self = qobject_cast<QAbstractScrollArea*>(&window)) { // a text window of its own
        areas.push_back(self);
    }
    for (QAbstractScrollArea* area : areas) {
        // The viewport takes its area's name when the area has one, and the generic name
        // otherwise.
        const QString name = area->accessibleName();
        nameOnce(area->viewport(), name.isEmpty() ? QStringLiteral("Содержимое") : name);
    }
    for (QComboBox* box : window.findChildren<QComboBox*>()) {
        // Each combo box's drop-down list is named.
        nameOnce(box->view(), QStringLiteral("Варианты"));
    }
    for (QMenuBar* bar : window.findChildren<QMenuBar*>()) {
        nameOnce(bar, QStringLiteral("Меню"));
    }
    for (QMenu* menu : window.findChildren<QMenu*>()) {
        nameOnce(menu, menu->title().isEmpty() ? QStringLiteral("Меню") : menu->title());
    }
    // The line numbers beside a program editor.
    for (QWidget* gutter : window.findChildren<QWidget*>(QStringLiteral("gutter"))) {
        // Matched by the object name "gutter", whatever the widget's type.
        nameOnce(gutter, QStringLiteral("Номера строк"));
    }
}

} // namespace kuzbrik
