/*
 * Reaches the shared session through the main window.
 */
#include "ui/windows.h"

#include "ui/Unit1.h"

namespace kuzbrik {

Session& Windows::session() const {
    return form1->session();
}

} // namespace kuzbrik
