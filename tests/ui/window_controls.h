// How the tests reach a window's controls: by object name, the designed name of each control. The
// windows keep their controls to themselves; a test asks for one by the name it was built with.
#pragma once

#include <QObject>
#include <QString>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace kuzbrik::testing {

// A missing control or one of another type ends the test with this, naming the window and the
// control: going on would only crash on the null pointer.
class ControlNotFound : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The control named `name` among the window's children (at any depth), as a T. The test fails with
// the window's and the control's names when there is none, or when it is not a T.
template <typename T> T* control(const QObject& window, const char* name) {
    const std::string where = "window " + window.objectName().toStdString() + ": control " + name;
    QObject* found = window.findChild<QObject*>(QString::fromLatin1(name));
    if (found == nullptr) {
        ADD_FAILURE() << where << " is missing";
        throw ControlNotFound(where + " is missing");
    }
    T* typed = dynamic_cast<T*>(found);
    if (typed == nullptr) {
        const std::string actual = found->metaObject()->className();
        ADD_FAILURE() << where << " is a " << actual << ", not the type the test expects";
        throw ControlNotFound(where + " is a " + actual + ", not the type the test expects");
    }
    return typed;
}

template <typename T> T* control(const QObject* window, const char* name) {
    return control<T>(*window, name);
}

} // namespace kuzbrik::testing
