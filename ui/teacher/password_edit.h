// A one-line field for the hint password. Each password character typed shows as a star and goes
// into the field's buffer; any other character shows as typed and stays out of the password. The
// buffer is always the password characters of what the field holds, in order: deleting or typing
// over a selection changes the buffer exactly as it changes the field.
#pragma once

#include <QLineEdit>
#include <QString>

namespace kuzbrik {

// The digits, the Latin letters and the Cyrillic letters А..я (Ё and ё are not among them).
bool isPasswordCharacter(QChar c);

// What one edit of the field did: `shown` became `now` with the cursor left at `cursor`, and the
// edit began no further right than `editStart` (the selection's start, or the cursor before it).
// `typed` is the password character that the new star stands for, or a null QChar.
struct FieldEdit {
    QString shown;
    QString now;
    int cursor = 0;
    int editStart = 0;
    QChar typed;
};

// The field's characters as typed, one for each shown character (QChar() where the shown character
// is not part of the password), after the edit.
QString followEdit(const QString& typedBefore, const FieldEdit& edit);

class PasswordEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit PasswordEdit(QWidget* parent = nullptr);

    // The password characters of the field, in order.
    QString password() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // The middle button's paste of the X11 selection, like Ctrl+V, would bring characters the
    // buffer cannot tell apart.
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void follow(const QString& now);

    QString shown_;      // the field's text as of the last change
    QString typed_;      // per shown character: the typed password character, or QChar()
    int editStart_ = 0;  // where the coming edit begins at the latest
    QChar pendingTyped_; // the password character behind the star being inserted
};

} // namespace kuzbrik
