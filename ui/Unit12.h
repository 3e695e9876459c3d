// The about window.
#pragma once

#include "ui/dialog_window.h"

namespace kuzbrik {

struct Windows;

// Still a plain window: it opens, and its button or close box leaves it and enables the main window.
class TForm12 : public DialogWindow {
    Q_OBJECT
public:
    explicit TForm12(Windows& windows);
    void open();

protected:
    void closeRequested() override;

private:
    Windows& windows_;
};

} // namespace kuzbrik
