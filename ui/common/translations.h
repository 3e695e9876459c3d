// Qt's own texts (file dialogs, message box buttons, context menus) in Russian.
#pragma once

class QCoreApplication;

namespace kuzbrik {

// Loads Qt's Russian translations from the system's Qt translations folder. False when they are not
// installed; the environment then works on with Qt's English texts.
bool installRussianTranslations(QCoreApplication& app);

} // namespace kuzbrik
