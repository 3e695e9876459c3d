// Making a named control at its place, the environment's two fonts and its text colours: the pieces
// every window is built from.
#pragma once

#include "exec/run_host.h"

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <QWidget>

class QPushButton;

namespace kuzbrik {

inline const QColor kNavy(0, 0, 128);
inline const QColor kTeal(0, 128, 128);

// The status line's colour for a run's or a check's message.
QColor statusColour(StatusColour colour);

// Arial at a size in pixels: the face of every caption, label and list.
QFont arial(int pixels, bool bold = false);
// The program's own face: bold Times New Roman, 16 pixels, in the editor and the program view.
QFont programFont();

// A control of type W with the object name a test or a reader looks it up by, at its place (a null
// place leaves the geometry to a layout).
template <typename W> W* makeControl(QWidget* parent, const char* name, QRect place = {}) {
    auto* control = new W(parent);
    control->setObjectName(QString::fromLatin1(name));
    if (!place.isNull()) {
        control->setGeometry(place);
    }
    return control;
}

// A tooltip that shows the text as it is, whatever markup a pupil typed into it: tooltips take text
// that looks like HTML for HTML.
QString plainToolTip(const QString& text);

// A push button with its caption; the font is the window's own unless given.
QPushButton* makeButton(QWidget* parent, const char* name, QRect place, const QString& caption);
QPushButton* makeButton(QWidget* parent, const char* name, QRect place, const QString& caption,
                        const QFont& font);

// The colour a control draws its text in, whatever kind of control it is (label, list, editor,
// button). The colour is kept on the control, and shown darker in the high-contrast view.
void setTextColour(QWidget* widget, const QColor& colour);
inline constexpr const char* kDesignedTextColourProperty = "kuzbrikTextColour";

} // namespace kuzbrik
