// Every window of the environment. The main window and the splash are made at start; the others are
// made the first time they are reached through their accessors, which saves start-up time and the
// memory of windows a lesson never opens. Once made, a window is only shown and hidden. The members
// keep the windows' designed names; call sites use the accessors, which say what each is.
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
    TForm4* form4 = nullptr;    // splash
    // Made on first use; nullptr until then.
    TForm2* form2 = nullptr;   // task chooser
    TForm3* form3 = nullptr;   // settings
    TForm5* form5 = nullptr;   // language help
    TForm6* form6 = nullptr;   // manual control
    TForm7* form7 = nullptr;   // exit confirmation
    TForm8* form8 = nullptr;   // clear-program question
    TForm9* form9 = nullptr;   // hint demonstration
    TForm10* form10 = nullptr; // tale
    TForm12* form12 = nullptr; // about
    TForm13* form13 = nullptr; // password

    MainWindow& mainWindow() const { return *main; }
    TForm4& splash() const { return *form4; }
    TForm2& taskChooser();
    TForm3& settings();
    TForm5& help();
    TForm6& manualControl();
    TForm7& exitQuestion();
    TForm8& clearQuestion();
    TForm9& hintDemonstration();
    TForm10& tale();
    TForm12& about();
    TForm13& password();
    // The main window's session: the board, the program and the run every window acts on.
    Session& session() const { return main->session(); }

    // Deletes every window made so far, the main window first.
    void destroyAll();
};

} // namespace kuzbrik
