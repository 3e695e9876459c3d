// The task chooser: a list of the tasks with a search box and a preview picture.
#pragma once

#include "ui/dialog_window.h"

namespace kuzbrik {

struct Windows;

// Still a plain window: it opens, and its button or close box leaves it and enables the main window.
class TForm2 : public DialogWindow {
    Q_OBJECT
public:
    explicit TForm2(Windows& windows);
    void open();

protected:
    void closeRequested() override;

private:
    Windows& windows_;
};

} // namespace kuzbrik
