// The keys of the environment as the help lists them: every command a pupil reaches without a mouse.
#pragma once

#include <QString>

#include <vector>

class QTextBrowser;
class QWidget;

namespace kuzbrik {

struct KeyHelp {
    QString keys; // as written on the keyboard: «F9», «Ctrl+S», «Стрелки»
    QString what; // what they do, and where
};

// In the order a lesson uses them.
std::vector<KeyHelp> keyList();

// A read-only window owned by `parent` with the list as a table; Esc closes it.
QTextBrowser* openKeyList(QWidget* parent);

} // namespace kuzbrik
