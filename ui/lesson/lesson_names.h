// What a screen reader calls the controls of the lesson's windows: the task chooser, manual control,
// the hint demonstration and the tale. One table per window.
#pragma once

class QWidget;

namespace kuzbrik {

void nameChooserControls(QWidget& chooser);
void nameManualControlControls(QWidget& manualControl);
void nameTaleControls(QWidget& tale);

} // namespace kuzbrik
