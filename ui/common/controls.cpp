/*
 * Holds the small building blocks windows share: the two fonts, named buttons layered on
 * makeControl, text colours and tooltips. setTextColour keeps the designed colour on the widget
 * and shows the variant the high-contrast code picks for it.
 */
#include "ui/common/controls.h"

#include "ui/common/high_contrast.h"

#include <QPalette>
#include <QPushButton>
#include <QVariant>

namespace kuzbrik {

QFont arial(int pixels, bool bold) {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

QFont programFont() {
    QFont font(QStringLiteral("Times New Roman"));
    font.setPixelSize(16);
    font.setBold(true);
    return font;
}

QPushButton* makeButton(QWidget* parent, const char* name, QRect place, const QString& caption) {
    auto* button = makeControl<QPushButton>(parent, name, place);
    button->setText(caption);
    return button;
}

QPushButton* makeButton(QWidget* parent, const char* name, QRect place, const QString& caption,
                        const QFont& font) {
    QPushButton* button = makeButton(parent, name, place, caption);
    button->setFont(font);
    return button;
}

void setTextColour(QWidget* widget, const QColor& colour) {
    // The designed colour is stored before the shown one is worked out, so the widget keeps the
    // original even when a darker shade is drawn.
    widget->setProperty(kDesignedTextColourProperty, colour);
    const QColor shown = shownTextColour(widget, colour);
    QPalette palette = widget->palette();
    // Setting all three roles colours the text of labels, of lists and editors, and of buttons
    // alike.
    palette.setColor(QPalette::WindowText, shown);
    palette.setColor(QPalette::Text, shown);
    palette.setColor(QPalette::ButtonText, shown);
    widget->setPalette(palette);
}

QString plainToolTip(const QString& text) {
    // An empty tooltip stays empty, so Qt shows no tooltip rather than an empty paragraph.
    if (text.isEmpty()) {
        return text;
    }
    // The text is escaped first and newlines are turned into breaks after that. For example, "a<b"
    // followed by a newline and "c" becomes a paragraph holding "a&lt;b<br>c". pre-wrap keeps runs
    // of spaces.
    QString escaped = text.toHtmlEscaped();
    escaped.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    return QStringLiteral("<p style='white-space:pre-wrap'>") + escaped + QStringLiteral("</p>");
}

QColor statusColour(StatusColour colour) {
    switch (colour) {
    case StatusColour::Red:
        return QColor(255, 0, 0);
    case StatusColour::Teal:
        return kTeal;
    case StatusColour::Black:
        // Black falls through to the shared return below.
        break;
    }
    return QColor(0, 0, 0);
}

} // namespace kuzbrik
