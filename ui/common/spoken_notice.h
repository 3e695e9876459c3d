// A line for the screen reader alone: what it is given is spoken at once, wherever the keyboard's
// focus is. It is a hidden widget whose accessible role is a notification; a screen reader (Orca)
// speaks a notification's name when it is shown, so every say() puts the text in the name and tells
// the screen reader the notification appeared. Nothing is drawn.
#pragma once

#include <QString>
#include <QWidget>

namespace kuzbrik {

class SpokenNotice : public QWidget {
    Q_OBJECT
public:
    explicit SpokenNotice(QWidget* parent);

    void say(const QString& text);
    // What was said last; the notice's own name before anything was said.
    QString lastSaid() const { return accessibleName(); }

signals:
    // Each text as it is said (for whoever keeps a record; the screen reader hears the event).
    void said(const QString& text);
};

} // namespace kuzbrik
