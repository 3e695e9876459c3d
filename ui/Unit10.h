// The tale of the loaded task.
#pragma once

#include "ui/dialog_window.h"

namespace kuzbrik {

struct Windows;

// Still a plain window: it opens, and its button or close box leaves it and enables the main window.
class TForm10 : public DialogWindow {
    Q_OBJECT
public:
    explicit TForm10(Windows& windows);
    void open();

protected:
    void closeRequested() override;

private:
    Windows& windows_;
};

} // namespace kuzbrik
