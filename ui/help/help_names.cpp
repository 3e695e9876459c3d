/*
 * Gives screen-reader names to the controls of the help windows. The help and about windows hand a
 * table of object name to spoken name to nameControls. The reading windows instead name every text
 * browser inside them, and the window itself when it is a browser, then take the shared names from
 * nameStandardParts.
 */
#include "ui/help/help_names.h"

#include "ui/common/accessible_names.h"

#include <QTextBrowser>
#include <QWidget>

namespace kuzbrik {

void nameHelpControls(QWidget& help) {
    nameControls(help, {{"Memo1", "Структуры операторов"}});
}

void nameAboutControls(QWidget& about) {
    nameControls(about, {
                            {"Image1", "Кузябрик"},
                            {"Memo1", "Об авторах"},
                            {"Memo2", "О программе"},
                            {"TabSheet1", "Об авторах"},
                            {"TabSheet2", "О программе"},
                        });
}

void nameReadingControls(QWidget& window, const char* textName) {
    QList<QTextBrowser*> texts = window.findChildren<QTextBrowser*>();
    if (auto* self = qobject_cast<QTextBrowser*>(&window)) { // the reference is a text window itself
        texts.push_back(self);
    }
    for (QTextBrowser* text : texts) {
        // A name that is already set is kept, so only unnamed browsers get the window's title.
        if (text->accessibleName().isEmpty()) {
            text->setAccessibleName(QString::fromUtf8(textName));
        }
    }
    nameStandardParts(window);
}

} // namespace kuzbrik
