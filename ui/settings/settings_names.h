// What a screen reader calls the controls of «Настройки» that have no caption of their own.
#pragma once

class QWidget;

namespace kuzbrik {

void nameSettingsControls(QWidget& settings);

} // namespace kuzbrik
