// Every window of the environment, created once at start and afterwards only shown and hidden. The
// members keep the windows' designed names; call sites use the accessors, which say what each is.
#pragma once

#include "ui/main_window/main_window.h"

namespace kuzbrik {

class TForm1;
class TForm2;
class TForm3;
class TForm4;
class TForm5;
class TForm6;
class TForm7;
class TForm8;
class TForm9;
class TForm10;
class TForm12;
class TForm13;

struct Windows {
    TForm1* form1 = nullptr;    // main window
    MainWindow* main = nullptr; // the same window, as the other windows see it
    TForm2* form2 = nullptr;    // task chooser
    TForm3* form3 = nullptr;    // settings
    TForm4* form4 = nullptr;    // splash
    TForm5* form5 = nullptr;    // language help
    TForm6* form6 = nullptr;    // manual control
    TForm7* form7 = nullptr;    // exit confirmation
    TForm8* form8 = nullptr;    // clear-program question
    TForm9* form9 = nullptr;    // hint demonstration
    TForm10* form10 = nullptr;  // tale
    TForm12* form12 = nullptr;  // about
    TForm13* form13 = nullptr;  // password

    MainWindow& mainWindow() const { return *main; }
    TForm2& taskChooser() const { return *form2; }
    TForm3& settings() const { return *form3; }
    TForm4& splash() const { return *form4; }
    TForm5& help() const { return *form5; }
    TForm6& manualControl() const { return *form6; }
    TForm7& exitQuestion() const { return *form7; }
    TForm8& clearQuestion() const { return *form8; }
    TForm9& hintDemonstration() const { return *form9; }
    TForm10& tale() const { return *form10; }
    TForm12& about() const { return *form12; }
    TForm13& password() const { return *form13; }
    // The main window's session: the board, the program and the run every window acts on.
    Session& session() const { return main->session(); }
};

} // namespace kuzbrik
