// What a screen reader finds in a window: its accessible tree walked through Qt's interfaces.
#pragma once

#include <QAccessibleInterface>
#include <QObject>
#include <QString>
#include <QStringList>

namespace kuzbrik::testing {

// Every object in the window's accessible tree that a screen reader would read out with an empty
// name, each as its path of roles and object names («Form1 / Client client / PushButton BitBtn8»).
// Containers that only hold other objects (a layout's plain widget) need no name; everything else
// does, hidden or not, for a screen reader walks hidden parts too.
QStringList unnamedControls(QObject& window);

// The accessible interface of a widget or other object; the test fails when there is none.
QAccessibleInterface* accessibleOf(QObject* object);

} // namespace kuzbrik::testing
