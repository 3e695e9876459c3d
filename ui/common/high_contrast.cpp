#include "ui/common/high_contrast.h"

#include "ui/common/contrast.h"
#include "ui/common/controls.h"

#include <QLabel>
#include <QVariant>
#include <QWidget>

namespace kuzbrik {
namespace {

// Properties kept on the window and its controls, so that the view can be switched off again.
constexpr const char* kOnProperty = "kuzbrikHighContrast";
constexpr const char* kDesignedFont = "kuzbrikDesignedFont";
constexpr const char* kDesignedPalette = "kuzbrikDesignedPalette";
constexpr const char* kDesignedSize = "kuzbrikDesignedSize";

int pixelHeight(const QWidget* widget) {
    const QFont font = widget->font();
    if (font.pixelSize() > 0) {
        return font.pixelSize();
    }
    return int(font.pointSizeF() * widget->logicalDpiY() / 72.0);
}

// A one-line label sized to its text grows with it, so the larger text is not cut off; it never
// shrinks, and goes back to its designed size with the font.
void widenLabel(QWidget* widget) {
    const auto* label = qobject_cast<const QLabel*>(widget);
    if (label == nullptr || label->wordWrap() || label->text().isEmpty()) {
        return;
    }
    const QSize needed = label->sizeHint().expandedTo(label->size());
    if (needed != label->size()) {
        if (!widget->property(kDesignedSize).isValid()) {
            widget->setProperty(kDesignedSize, label->size());
        }
        widget->resize(needed);
    }
}

void restoreSize(QWidget* widget) {
    const QVariant size = widget->property(kDesignedSize);
    if (size.isValid()) {
        widget->resize(size.toSize());
        widget->setProperty(kDesignedSize, QVariant());
    }
}

// A font smaller than the view's least is raised to it; the designed one is kept to go back to (an
// invalid one for a control that only inherited its window's font).
void enlargeFont(QWidget* widget) {
    if (widget->property(kDesignedFont).isValid() || pixelHeight(widget) >= kHighContrastTextPixels) {
        return;
    }
    widget->setProperty(kDesignedFont, widget->testAttribute(Qt::WA_SetFont) ? QVariant(widget->font())
                                                                             : QVariant(QString()));
    QFont larger = widget->font();
    larger.setPixelSize(kHighContrastTextPixels);
    widget->setFont(larger);
}

void restoreFont(QWidget* widget) {
    const QVariant designed = widget->property(kDesignedFont);
    if (!designed.isValid()) {
        return;
    }
    widget->setFont(designed.canConvert<QFont>() && designed.typeId() == QMetaType::QFont
                        ? designed.value<QFont>()
                        : QFont());
    widget->setProperty(kDesignedFont, QVariant());
}

void setWindowPalette(QWidget* window, bool on) {
    if (on) {
        if (!window->property(kDesignedPalette).isValid()) {
            window->setProperty(kDesignedPalette, window->testAttribute(Qt::WA_SetPalette)
                                                      ? QVariant(window->palette())
                                                      : QVariant(QString()));
        }
        window->setPalette(highContrastPalette());
        return;
    }
    const QVariant designed = window->property(kDesignedPalette);
    if (designed.isValid()) {
        window->setPalette(designed.typeId() == QMetaType::QPalette ? designed.value<QPalette>()
                                                                    : QPalette());
        window->setProperty(kDesignedPalette, QVariant());
    }
}

} // namespace

QPalette highContrastPalette() {
    QPalette palette;
    const QColor white(255, 255, 255);
    const QColor black(0, 0, 0);
    const QColor navy(0, 0, 128);
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Window, white);
        palette.setColor(group, QPalette::WindowText, black);
        palette.setColor(group, QPalette::Base, white);
        palette.setColor(group, QPalette::AlternateBase, QColor(235, 235, 235));
        palette.setColor(group, QPalette::Text, black);
        palette.setColor(group, QPalette::Button, QColor(235, 235, 235));
        palette.setColor(group, QPalette::ButtonText, black);
        palette.setColor(group, QPalette::Highlight, navy);
        palette.setColor(group, QPalette::HighlightedText, white);
        palette.setColor(group, QPalette::ToolTipBase, QColor(255, 255, 220));
        palette.setColor(group, QPalette::ToolTipText, black);
        palette.setColor(group, QPalette::PlaceholderText, QColor(85, 85, 85));
        palette.setColor(group, QPalette::Link, navy);
        palette.setColor(group, QPalette::BrightText, white);
    }
    // Unavailable commands stay readable: a dark gray, not a faint one.
    const QColor disabledText(90, 90, 90);
    palette.setColor(QPalette::Disabled, QPalette::Window, white);
    palette.setColor(QPalette::Disabled, QPalette::Base, white);
    palette.setColor(QPalette::Disabled, QPalette::Button, QColor(235, 235, 235));
    palette.setColor(QPalette::Disabled, QPalette::WindowText, disabledText);
    palette.setColor(QPalette::Disabled, QPalette::Text, disabledText);
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, disabledText);
    palette.setColor(QPalette::Disabled, QPalette::Highlight, navy);
    palette.setColor(QPalette::Disabled, QPalette::HighlightedText, white);
    return palette;
}

bool inHighContrast(const QWidget* widget) {
    return widget != nullptr && widget->window()->property(kOnProperty).toBool();
}

QColor shownTextColour(const QWidget* widget, const QColor& designed) {
    if (!inHighContrast(widget)) {
        return designed;
    }
    const QPalette palette = widget->palette();
    QColor shown = designed;
    for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button}) {
        shown = darkenedFor(shown, palette.color(QPalette::Active, role));
    }
    return shown;
}

void applyHighContrast(QWidget* window, bool on) {
    window->setProperty(kOnProperty, on);
    setWindowPalette(window, on);
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* widget : widgets) {
        if (on) {
            enlargeFont(widget);
        } else {
            restoreFont(widget);
            restoreSize(widget);
        }
        // Colours given by setTextColour() are shown again through the view now in force.
        const QVariant designed = widget->property(kDesignedTextColourProperty);
        if (designed.isValid()) {
            setTextColour(widget, designed.value<QColor>());
        }
    }
    // Labels that inherit their font grow only once the window's larger font has reached them.
    if (on) {
        for (QWidget* widget : widgets) {
            widenLabel(widget);
        }
    }
}

} // namespace kuzbrik
