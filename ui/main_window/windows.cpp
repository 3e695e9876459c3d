/*
 * Hands out the environment's windows, making all but the main window and the splash on first
 * request and deleting every made one at the end. Each accessor passes its pointer member to
 * madeOnce, so the window it makes is stored there and returned again on later calls.
 */
#include "ui/main_window/windows.h"

#include "ui/help/Unit12.h"
#include "ui/help/Unit5.h"
#include "ui/lesson/Unit10.h"
#include "ui/lesson/Unit2.h"
#include "ui/lesson/Unit6.h"
#include "ui/lesson/Unit9.h"
#include "ui/main_window/Unit1.h"
#include "ui/main_window/Unit4.h"
#include "ui/main_window/Unit7.h"
#include "ui/main_window/Unit8.h"
#include "ui/settings/Unit3.h"
#include "ui/teacher/Unit13.h"

namespace kuzbrik {
namespace {

// Takes the member by reference: the new window, made with the Windows itself, is written into it,
// and later calls return that one.
template <typename Window> Window& madeOnce(Window*& window, Windows& windows) {
    if (window == nullptr) {
        window = new Window(windows);
    }
    return *window;
}

// Nulling the member after the delete lets destroyAll pass over windows never made, since deleting
// nullptr does nothing.
template <typename Window> void destroy(Window*& window) {
    delete window;
    window = nullptr;
}

} // namespace

TForm2& Windows::taskChooser() {
    return madeOnce(form2, *this);
}
TForm3& Windows::settings() {
    return madeOnce(form3, *this);
}
TForm5& Windows::help() {
    return madeOnce(form5, *this);
}
TForm6& Windows::manualControl() {
    return madeOnce(form6, *this);
}
TForm7& Windows::exitQuestion() {
    return madeOnce(form7, *this);
}
TForm8& Windows::clearQuestion() {
    return madeOnce(form8, *this);
}
TForm9& Windows::hintDemonstration() {
    return madeOnce(form9, *this);
}
TForm10& Windows::tale() {
    return madeOnce(form10, *this);
}
TForm12& Windows::about() {
    return madeOnce(form12, *this);
}
TForm13& Windows::password() {
    return madeOnce(form13, *this);
}

void Windows::destroyAll() {
    destroy(form1);
    // main is only cleared, not deleted.
    main = nullptr;
    destroy(form2);
    destroy(form3);
    destroy(form4);
    destroy(form5);
    destroy(form6);
    destroy(form7);
    destroy(form8);
    destroy(form9);
    destroy(form10);
    destroy(form12);
    destroy(form13);
}

} // namespace kuzbrik
