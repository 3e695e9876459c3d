// The teacher's password for saving hints.
#pragma once

#include "ui/dialog_window.h"

namespace kuzbrik {

struct Windows;

// Still a plain window: it opens, and its button or close box leaves it and enables the main window.
class TForm13 : public DialogWindow {
    Q_OBJECT
public:
    explicit TForm13(Windows& windows);
    void open();

protected:
    void closeRequested() override;

private:
    Windows& windows_;
};

} // namespace kuzbrik
