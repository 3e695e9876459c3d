// Every window of the environment, created once at start and afterwards only shown and hidden.
#pragma once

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
    TForm1* form1 = nullptr;   // main window
    TForm2* form2 = nullptr;   // task chooser
    TForm3* form3 = nullptr;   // speed settings
    TForm4* form4 = nullptr;   // splash
    TForm5* form5 = nullptr;   // language help
    TForm6* form6 = nullptr;   // manual control
    TForm7* form7 = nullptr;   // exit confirmation
    TForm8* form8 = nullptr;   // clear-program question
    TForm9* form9 = nullptr;   // hint demonstration
    TForm10* form10 = nullptr; // tale
    TForm12* form12 = nullptr; // about
    TForm13* form13 = nullptr; // password
};

} // namespace kuzbrik
