/*
 * Shows the help window: a read-only list of the language's statement structures, a note on how to
 * tell that a task is solved, and buttons that open the key list, the language reference and the
 * teacher's guide. open() and BitBtn1Click() come in pairs: open() turns the main window off
 * before showing this one, and only the "Да" button turns it back on. The window keeps the Windows
 * it was given, to reach the main window and the session's data folder.
 */
#include "ui/help/Unit5.h"
#include "ui/help/help_names.h"

#include "ui/common/controls.h"
#include "ui/common/keyboard_window.h"
#include "ui/help/key_list.h"
#include "ui/help/reference_window.h"
#include "ui/help/teacher_guide.h"
#include "ui/main_window/main_window.h"
#include "ui/main_window/windows.h"

#include <QFont>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace kuzbrik {
// Each entry becomes one line of the memo. rule draws a separator between structures, body indents
// a statement's inner part by seven spaces, and branch indents each case of a choice by three.
// Square brackets in the text mark optional parts for the pupil; they are not parsed.
QStringList helpText() {
    const QString rule = QStringLiteral("__________________");
    const QString body = QStringLiteral("       ");
    const QString branch = QStringLiteral("   ");
    return {
        rule,
        QStringLiteral("начало"),
        body + QStringLiteral("<тело програмы>"),
        QStringLiteral("конец"),
        rule,
        QStringLiteral("процедура <название процедуры>"),
        body + QStringLiteral("<тело процедуры>"),
        QStringLiteral("конец процедуры"),
        rule,
        QStringLiteral("исполнить <название процедуры>"),
        rule,
        QStringLiteral("вверх <выражение>"),
        rule,
        QStringLiteral("вниз <выражение>"),
        rule,
        QStringLiteral("влево <выражение>"),
        rule,
        QStringLiteral("вправо <выражение>"),
        rule,
        QStringLiteral("если <условие>  [(и/или ) <условие> ] то"),
        body + QStringLiteral("<группа операторов>"),
        QStringLiteral("[иначе"),
        body + QStringLiteral("<группа операторов>]"),
        QStringLiteral("все"),
        rule,
        QStringLiteral("выбор (цвета/направления)"),
        branch + QStringLiteral("когда <условие 1>:"),
        body + QStringLiteral("группа операторов"),
        QStringLiteral("..."),
        branch + QStringLiteral("когда <условие N>:"),
        body + QStringLiteral("группа операторов"),
        QStringLiteral("[иначе"),
        body + QStringLiteral("группа операторов]"),
        QStringLiteral("все"),
        rule,
        QStringLiteral("пока <условие>  [(и/или ) <условие> ] повторять"),
        body + QStringLiteral("<группа операторов>"),
        QStringLiteral("кц"),
        rule,
        QStringLiteral("повторить <выражение> раз"),
        body + QStringLiteral("<группа операторов>"),
        QStringLiteral("кц"),
        rule,
        QStringLiteral("для <параметр цикла> от <выражение> до <выражение> шаг <выражение> делать"),
        body + QStringLiteral("<группа операторов>"),
        QStringLiteral("кц"),
        rule,
    };
}

TForm5::TForm5(Windows& windows) : DialogWindow(QStringLiteral("Помощь")), windows_(windows) {
    setObjectName(QStringLiteral("Form5"));
    // Fixed, because every control below is placed at absolute positions.
    setFixedSize(595, 346);
    Label1 = new QLabel(QStringLiteral("Структуры операторов"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(arial(16, true));
    Label1->move(8, 8);
    Label1->adjustSize();

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(0, 33, 585, 272);
    Memo1->setReadOnly(true);
    // With no wrapping, the long "для" line runs past the box's width and needs the horizontal
    // bar, which is always shown.
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setFont(arial(15));
    setTextColour(Memo1, QColor(0, 0, 128));
    // Joined with "\n", so every list entry becomes one line of the document.
    Memo1->setPlainText(helpText().join(QLatin1Char('\n')));

    // Beside the structures: how a pupil learns that a task is solved.
    solvedNote =
        new QLabel(QStringLiteral("Как узнать, что задача решена: после «Пуск» над программой появится "
                                  "«Задача решена!» или подсказка, чего не хватает. «Проверить на всех "
                                  "вариантах» (меню «Алгоритм», Ctrl+R) пробует программу на всех "
                                  "вариантах задачи."),
                   this);
    solvedNote->setObjectName(QStringLiteral("solvedNote"));
    solvedNote->setWordWrap(true);
    solvedNote->setFont(arial(11));
    // Sits just under the memo, which ends at y 305, and left of the "Да" button at x 531.
    solvedNote->setGeometry(6, 306, 520, 38);
    setTextColour(solvedNote, QColor(0, 0, 128));

    BitBtn1 = new QPushButton(QStringLiteral("Да"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setGeometry(531, 315, 62, 26);
    BitBtn1->setFont(arial(13));
    setTextColour(BitBtn1, QColor(0, 0, 255));
    // Enter anywhere in the window presses "Да", which closes it.
    BitBtn1->setDefault(true);
    connect(BitBtn1, &QPushButton::clicked, this, &TForm5::BitBtn1Click);

    guideButton = new QPushButton(QStringLiteral("Руководство учителя"), this);
    guideButton->setObjectName(QStringLiteral("guideButton"));
    // The two added doors stand in the title's row, where they leave the note below the help readable.
    guideButton->setGeometry(442, 4, 150, 26);
    guideButton->setFont(arial(13));
    // Focus on this button does not make it the one Enter presses, so Enter still reaches "Да".
    guideButton->setAutoDefault(false);
    connect(guideButton, &QPushButton::clicked, this, &TForm5::guideButtonClick);

    referenceButton = new QPushButton(QStringLiteral("Справочник"), this);
    referenceButton->setObjectName(QStringLiteral("referenceButton"));
    // The title-row buttons run right to left with 6 px gaps: keys at 220–310, reference at
    // 316–436, guide at 442–592, all within the 595 px width.
    referenceButton->setGeometry(316, 4, 120, 26);
    referenceButton->setFont(arial(13));
    referenceButton->setAutoDefault(false);
    connect(referenceButton, &QPushButton::clicked, this, &TForm5::referenceButtonClick);

    keysButton = new QPushButton(QStringLiteral("Клавиши"), this);
    keysButton->setObjectName(QStringLiteral("keysButton"));
    keysButton->setGeometry(220, 4, 90, 26);
    keysButton->setFont(arial(13));
    keysButton->setAutoDefault(false);
    connect(keysButton, &QPushButton::clicked, this, [this] { openKeyList(this); });
    // Tab moves from "Да" through the title-row buttons, left to right, and then into the memo.
    setTabChain({BitBtn1, keysButton, referenceButton, guideButton, Memo1});
    nameHelpControls(*this);
}

// The reference is opened with the session's data folder.
void TForm5::referenceButtonClick() {
    openLanguageReference(this, windows_.session().dataDir);
}

void TForm5::guideButtonClick() {
    openTeacherGuide(this);
}

// The main window is disabled while help is open and re-enabled only by BitBtn1Click.
void TForm5::open() {
    windows_.mainWindow().setMainEnabled(false);
    showCentred();
    // Focus goes to "Да", so the first key press acts on the button and not on the memo.
    BitBtn1->setFocus();
}

// Re-enables the main window that open() turned off, then hides this window rather than destroying
// it.
void TForm5::BitBtn1Click() {
    windows_.mainWindow().setMainEnabled(true);
    hide();
}

} // namespace kuzbrik
