/*
 * Walks a window's accessible tree depth-first and collects, as role-and-name paths, every node
 * that needs a name but has an empty trimmed Name text. Separators, and containers holding
 * children, are exempt. The second function returns an object's interface and records a non-fatal
 * test failure when there is none.
 */
#include "accessible_tree.h"

#include <QMetaEnum>

#include <gtest/gtest.h>

namespace kuzbrik::testing {
namespace {

constexpr int kDeepest = 40; // no window of ours nests deeper; a loop in the tree stops here

QString roleName(QAccessible::Role role) {
    const QMetaEnum roles = QMetaEnum::fromType<QAccessible::Role>();
    const char* key = roles.valueToKey(role);
    // Falls back to the role's number when the enum has no key for it.
    return key != nullptr ? QString::fromLatin1(key) : QString::number(role);
}

QString step(QAccessibleInterface* iface) {
    QString text = roleName(iface->role());
    if (QObject* object = iface->object(); object != nullptr && !object->objectName().isEmpty()) {
        text += QLatin1Char(' ') + object->objectName();
    }
    return text;
}

// A plain container of a layout: it holds other objects and says nothing of itself.
bool isContainer(QAccessibleInterface* iface) {
    switch (iface->role()) {
    case QAccessible::Client:
    case QAccessible::Pane:
    case QAccessible::LayeredPane:
    case QAccessible::Window:
    case QAccessible::Dialog:
        // An empty container is treated as a control and so must carry a name.
        return iface->childCount() > 0;
    default:
        return false;
    }
}

bool needsNoName(QAccessibleInterface* iface) {
    return iface->role() == QAccessible::Separator || isContainer(iface);
}

void walk(QAccessibleInterface* iface, const QString& path, int depth, QStringList& unnamed) {
    // Children that are null or invalid are skipped, and a branch deeper than kDeepest ends there.
    if (iface == nullptr || !iface->isValid() || depth > kDeepest) {
        return;
    }
    // The root starts the path alone, e.g. "Window Form1"; each child appends " / " and its own
    // step.
    const QString here = path.isEmpty() ? step(iface) : path + QStringLiteral(" / ") + step(iface);
    if (!needsNoName(iface) && iface->text(QAccessible::Name).trimmed().isEmpty()) {
        unnamed.push_back(here);
    }
    for (int i = 0; i < iface->childCount(); ++i) {
        walk(iface->child(i), here, depth + 1, unnamed);
    }
}

} // namespace

QStringList unnamedControls(QObject& window) {
    QStringList unnamed;
    walk(QAccessible::queryAccessibleInterface(&window), QString(), 0, unnamed);
    return unnamed;
}

QAccessibleInterface* accessibleOf(QObject* object) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    EXPECT_NE(iface, nullptr) << "no accessible interface for " << object->objectName().toStdString();
    return iface;
}

} // namespace kuzbrik::testing
