#include "ui/teacher/password_edit.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>

#include <algorithm>

namespace kuzbrik {
namespace {

const QChar kStar = QLatin1Char('*');

int commonPrefix(const QString& a, const QString& b) {
    const int limit = static_cast<int>(std::min(a.size(), b.size()));
    int n = 0;
    while (n < limit && a[n] == b[n]) {
        ++n;
    }
    return n;
}

// Edits that would bring back characters without telling what they stand for.
bool restoresText(QKeyEvent* event) {
    return event->matches(QKeySequence::Paste) || event->matches(QKeySequence::Undo) ||
           event->matches(QKeySequence::Redo);
}

} // namespace

bool isPasswordCharacter(QChar c) {
    const char16_t u = c.unicode();
    return (u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z') ||
           (u >= u'А' && u <= u'я');
}

// The text after the cursor is what was after the edited part before; the edited part begins at the
// common prefix, but never right of where the edit began or of the cursor. That settles which of
// several equal stars went away.
QString followEdit(const QString& typedBefore, const FieldEdit& edit) {
    const int kept = static_cast<int>(edit.now.size()) - edit.cursor;
    const int start = std::min({commonPrefix(edit.shown, edit.now), edit.cursor, edit.editStart});
    const int removedEnd = static_cast<int>(edit.shown.size()) - kept;
    if (kept < 0 || removedEnd < start || typedBefore.size() != edit.shown.size()) {
        return QString(edit.now.size(), QChar()); // not an edit this field makes: keep nothing secret
    }
    QString inserted;
    for (const QChar c : edit.now.mid(start, edit.cursor - start)) {
        const bool standsForTyped = c == kStar && !edit.typed.isNull() && edit.cursor - start == 1;
        inserted.push_back(standsForTyped ? edit.typed : QChar());
    }
    return typedBefore.left(start) + inserted + typedBefore.mid(removedEnd);
}

PasswordEdit::PasswordEdit(QWidget* parent) : QLineEdit(parent) {
    setContextMenuPolicy(Qt::NoContextMenu);
    setDragEnabled(false);
    setAcceptDrops(false);
    setAttribute(Qt::WA_InputMethodEnabled, false); // a composed text would arrive without a key
    connect(this, &QLineEdit::textChanged, this, &PasswordEdit::follow);
}

QString PasswordEdit::password() const {
    QString result;
    for (const QChar c : typed_) {
        if (!c.isNull()) {
            result.push_back(c);
        }
    }
    return result;
}

void PasswordEdit::keyPressEvent(QKeyEvent* event) {
    if (restoresText(event)) {
        event->accept();
        return;
    }
    editStart_ = hasSelectedText() ? selectionStart() : cursorPosition();
    const QString text = event->text();
    const bool shortcut = (event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) != 0;
    if (!shortcut && text.size() == 1 && isPasswordCharacter(text[0])) {
        pendingTyped_ = text[0];
        insert(QString(kStar));
        pendingTyped_ = QChar();
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void PasswordEdit::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::MiddleButton) {
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void PasswordEdit::follow(const QString& now) {
    typed_ = followEdit(typed_, {shown_, now, cursorPosition(), editStart_, pendingTyped_});
    shown_ = now;
    editStart_ = 0;
}

} // namespace kuzbrik
