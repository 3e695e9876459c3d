/*
 * Gives the settings window's scale list its accessible name.
 */
#include "ui/settings/settings_names.h"

#include "ui/common/accessible_names.h"

namespace kuzbrik {

void nameSettingsControls(QWidget& settings) {
    nameControls(settings, {{"scaleBox", "Масштаб"}});
}

} // namespace kuzbrik
