/*
 * Drives the main window's editor aids through its public controls: Enter's indentation, keyword
 * menus and palette words inserting at the caret, template skeletons placed above the caret line,
 * the hidden templates menu, the "фиксировать" items that show and hide palette boxes, and the
 * editor's look. The EditorAids fixture builds on UiTest and reaches the editor as
 * controls().Memo1 and actions by object name through form1(). Each test sets text and caret with
 * setText, triggers an action or sends a key or mouse event, then compares the plain text and the
 * caret. Palette words exist only once their box has been shown, so paletteWord opens and closes
 * each still-empty box before searching.
 */
#include "ui_fixture.h"

#include "ui/editor/editor_text.h"
#include "ui/editor/keywords.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>

namespace kuzbrik::testing {
namespace {

class EditorAids : public UiTest {
protected:
    void TearDown() override {
        // One test hides the editor to show that nothing is inserted into it; showing it again
        // here keeps the next test from starting with a hidden editor.
        controls().Memo1->show();
        UiTest::TearDown();
    }
    static QPlainTextEdit& editor() { return *controls().Memo1; }
    // Text with the caret at (line, column), or a selection from `anchor` to the caret.
    static void setText(const QString& text, EditorPosition caret,
                        std::optional<EditorPosition> anchor = {}) {
        editor().setPlainText(text);
        // A position is the block's start in the document plus the column, so the column must not
        // pass that line's length; for example, {1, 2} in "начало\n  \nконец" is 7 + 2 = 9,
        // because block 1 starts after six letters and a newline.
        QTextCursor cursor(editor().document());
        const auto at = [](EditorPosition p) {
            return editor().document()->findBlockByNumber(p.line).position() + p.column;
        };
        // The anchor is set first and the caret second with KeepAnchor, so a selection's direction
        // follows the arguments; with no anchor, both calls land on the caret and nothing is
        // selected.
        cursor.setPosition(at(anchor.value_or(caret)));
        cursor.setPosition(at(caret), QTextCursor::KeepAnchor);
        editor().setTextCursor(cursor);
    }
    static QString text() { return editor().toPlainText(); }
    static QAction* item(const char* name) { return control<QAction>(&form1(), name); }
    // Keyword actions are matched on the caption held in their data, not on their menu text, so a
    // caption with a trailing blank such as "вверх " must be given with that blank; a miss records
    // a test failure and returns null.
    static QAction* keywordItem(const QString& caption) {
        for (QAction* action : form1().findChildren<QAction*>()) {
            if (action->data().toString() == caption) {
                return action;
            }
        }
        ADD_FAILURE() << "no keyword item " << caption.toStdString();
        return nullptr;
    }
    // The words of a palette box are made when the box is first shown; showing each box once and
    // hiding it again leaves its words in place, as a pupil would find them.
    static QLabel* paletteWord(const QString& word) {
        const QGroupBox* boxes[] = {controls().GroupBox1, controls().GroupBox2, controls().GroupBox3,
                                    controls().GroupBox4, controls().GroupBox5};
        for (int b = 0; b < 5; ++b) {
            // Only a box that is hidden and has no labels yet is opened, so a box a test has
            // already fixed open, or one opened before, keeps its state.
            if (!boxes[b]->isVisible() && boxes[b]->findChildren<QLabel*>().isEmpty()) {
                // Each box's fix item is named N63, N65 … N71, that is 63 + 2·b, so GroupBox3 (b =
                // 2) is toggled by N67.
                const QString fix = QStringLiteral("N%1").arg(63 + 2 * b);
                // Triggering the fix item twice shows the box, which creates its words, and hides
                // it again.
                item(fix.toLatin1().constData())->trigger();
                item(fix.toLatin1().constData())->trigger();
            }
        }
        // The boxes are searched in palette order, and the first label whose text matches is
        // returned.
        for (const QGroupBox* box : boxes) {
            for (QLabel* label : box->findChildren<QLabel*>()) {
                if (label->text() == word) {
                    return label;
                }
            }
        }
        ADD_FAILURE() << "no palette word " << word.toStdString();
        return nullptr;
    }
    static void expectCaret(EditorPosition expected, const char* name) {
        const EditorPosition caret = editorCaret(editor());
        // Line and column are checked separately, so a failure reports which coordinate is off,
        // tagged with the case name.
        EXPECT_EQ(caret.line, expected.line) << name;
        EXPECT_EQ(caret.column, expected.column) << name;
    }
};

// Enter gives the new line the blanks of the line above it; the caret ends at the end of that line.
TEST_F(EditorAids, EnterIndentsTheNewLineLikeTheOneAbove) {
    struct Case {
        const char* name;
        const char* before;
        EditorPosition caret;
        const char* after;
        EditorPosition caretAfter;
    };
    // Only leading blanks before the first other character are copied, and a tab ends that run:
    // "\tвверх" copies nothing, while "  \tвверх" copies two blanks. The caret goes to the end of
    // the new line: in the second case, the rest " кубик то" follows two copied blanks, which
    // gives 11 characters and column 11.
    const Case cases[] = {
        {"end of an indented line", "    вправо 3", {0, 12}, "    вправо 3\n    ", {1, 4}},
        {"inside an indented line", "  если кубик то", {0, 6}, "  если\n   кубик то", {1, 11}},
        {"tab indentation gives none", "\tвверх", {0, 6}, "\tвверх\n", {1, 0}},
        {"blanks then a tab", "  \tвверх", {0, 8}, "  \tвверх\n  ", {1, 2}},
        {"first line", "вверх", {0, 0}, "\nвверх", {1, 5}},
        {"after a line of blanks", "начало\n   \nконец", {1, 3}, "начало\n   \n   \nконец", {2, 3}},
    };
    for (const Case& c : cases) {
        setText(QString::fromUtf8(c.before), c.caret);
        editor().setFocus();
        QTest::keyClick(&editor(), Qt::Key_Return);
        EXPECT_EQ(text(), QString::fromUtf8(c.after)) << c.name;
        expectCaret(c.caretAfter, c.name);
    }
}

// The indentation is added on Enter's key release, not on the press: the press alone leaves a bare
// newline, as the first check shows.
TEST_F(EditorAids, OnlyTheFinalReleaseOfEnterIndents) {
    setText(QStringLiteral("  вверх"), {0, 7});
    QTest::keyPress(&editor(), Qt::Key_Return);
    // The final true marks this release as auto-repeated, and such a release must add no blanks.
    QKeyEvent repeat(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QString(), true);
    QCoreApplication::sendEvent(&editor(), &repeat);
    EXPECT_EQ(text(), QStringLiteral("  вверх\n")) << "an auto-repeated release does not indent";
    QTest::keyClick(&editor(), Qt::Key_A);
    EXPECT_EQ(text(), QStringLiteral("  вверх\na")) << "other keys do not indent";
    // Shift+Return still indents from the line above, but that line is "a", so nothing follows the
    // newline.
    QTest::keyClick(&editor(), Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(text(), QStringLiteral("  вверх\na\n")) << "the line above 'a' has no blanks";
    setText(QStringLiteral("  вверх"), {0, 7});
    // Keypad Enter counts as Enter and copies the two blanks of "  вверх".
    QTest::keyClick(&editor(), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(text(), QStringLiteral("  вверх\n  "));
}

// The menus insert their captions as they are; the palette adds one blank after its bare words.
TEST_F(EditorAids, MenuAndPaletteInsertAtTheCaretOrTheEndOfASelection) {
    struct Case {
        const char* name;
        bool palette;
        const char* word;
        const char* before;
        EditorPosition caret;
        std::optional<EditorPosition> anchor;
        const char* after;
    };
    // Menus insert their caption verbatim, while the palette appends one blank, so "то" after
    // "красный" becomes "красныйто ". With a selection, the text goes in at its later end and the
    // selected text stays: anchor 0 and caret 3 in "abc def" give "abcиначе def". The backwards
    // case gives "abcвсе  def", the palette's blank sitting before the original one.
    const Case cases[] = {
        {"menu ' то' after a word", false, " то", "если кубик красный", {0, 18}, {}, "если кубик красный то"},
        {"palette 'то' after a word", true, "то", "если кубик красный", {0, 18}, {}, "если кубик красныйто "},
        {"menu mid-line", false, "вверх ", "  вправо 3", {0, 2}, {}, "  вверх вправо 3"},
        {"palette mid-line", true, "вверх", "  вправо 3", {0, 2}, {}, "  вверх вправо 3"},
        {"menu on a lower line", false, "кц", "пока\n  \nконец", {1, 2}, {}, "пока\n  кц\nконец"},
        {"selection forwards", false, "иначе", "abc def", {0, 3}, EditorPosition{0, 0}, "abcиначе def"},
        {"selection backwards", true, "все", "abc def", {0, 0}, EditorPosition{0, 3}, "abcвсе  def"},
        {"selection over two lines", false, "раз", "ab\ncd", {1, 1}, EditorPosition{0, 1}, "ab\ncразd"},
        {"palette two words", true, "выбор цвета", "", {0, 0}, {}, "выбор цвета "},
    };
    for (const Case& c : cases) {
        setText(QString::fromUtf8(c.before), c.caret, c.anchor);
        const QString word = QString::fromUtf8(c.word);
        if (c.palette) {
            QTest::mouseClick(paletteWord(word), Qt::LeftButton);
        } else {
            keywordItem(word)->trigger();
        }
        EXPECT_EQ(text(), QString::fromUtf8(c.after)) << c.name;
        const EditorPosition caret = editorCaret(editor());
        // Even when text follows the inserted word, the caret must end at the end of the line that
        // holds the insertion, and no selection may remain.
        EXPECT_EQ(caret.column, editorLine(editor(), caret.line).size())
            << c.name << ": caret at the line's end";
        EXPECT_FALSE(editor().textCursor().hasSelection()) << c.name;
    }
}

// The skeleton goes above the caret's line, indented as far as the caret stood; that line stays whole.
TEST_F(EditorAids, TemplatesStandAboveTheCaretLineWithItsIndentation) {
    // The caret stands at column 4 of a blank line, so the skeleton is indented four blanks and
    // its body six. The original line moves down three lines, and the caret stays on it at column
    // 0.
    setText(QStringLiteral("начало\n    \nконец"), {1, 4});
    item("N53")->trigger();
    EXPECT_EQ(text(), QStringLiteral("начало\n"
                                     "    для <имя> от <A> до <B> шаг <C> делать\n"
                                     "      <группа операторов>\n"
                                     "    кц\n"
                                     "    \n"
                                     "конец"));
    expectCaret({4, 0}, "after the template");
    // With the caret at column 5 of "  вправо 3", the skeleton gets five blanks and its body
    // seven, however the line itself is indented; "  вправо 3" stays whole below it.
    setText(QStringLiteral("  вправо 3"), {0, 5});
    item("N54")->trigger();
    EXPECT_EQ(text(), QStringLiteral("     пока <условие> повторять \n"
                                     "       <группа операторов>\n"
                                     "     кц\n"
                                     "  вправо 3"));
    expectCaret({3, 0}, "mid-line");
}

TEST_F(EditorAids, TheTemplatesMenuIsHiddenAndHoldsSevenSkeletons) {
    const QList<QAction*> bar = form1().menuBar()->actions();
    QStringList titles;
    for (QAction* menu : bar) {
        titles.push_back(menu->text());
    }
    EXPECT_EQ(titles, QStringList({"Алгоритм", "Движения", "Ветвления", "Циклы", "Условия", "Разное", "Класс",
                                   "Шаблоны"}));
    // The templates menu is the last entry of the menu bar, and its entry is hidden while its
    // actions are still reachable by name.
    EXPECT_FALSE(bar.last()->isVisible());
    QStringList names, captions;
    for (QAction* skeleton : bar.last()->menu()->actions()) {
        names.push_back(skeleton->objectName());
        captions.push_back(skeleton->text());
    }
    EXPECT_EQ(names, QStringList({"N50", "N49", "N51", "N52", "N53", "N54", "N55"}));
    EXPECT_EQ(captions, QStringList({"Процедура", "Ветвление", "Выбор цвета", "Выбор направления",
                                     "Цикл \"для\"", "цикл \"пока\"", "Цикл \"повторить\""}));
    setText(QString(), {0, 0});
    // The "Выбор направления" skeleton on an empty text leaves nine blocks: eight skeleton lines
    // and the empty line that held the caret.
    item("N52")->trigger();
    EXPECT_EQ(editor().document()->blockCount(), 9) << "eight lines above the empty one";
}

TEST_F(EditorAids, KeywordMenusHoldTheirCaptionsASeparatorAndFix) {
    const QList<QAction*> bar = form1().menuBar()->actions();
    // Keyword menu m is bar[m + 1], because bar[0] is "Алгоритм"; it holds the listed captions,
    // then a disabled "_________" entry, then "фиксировать" named N63 + 2m.
    for (int m = 0; m < 5; ++m) {
        const KeywordMenu& expected = keywordMenus()[m];
        const QList<QAction*> actions = bar[m + 1]->menu()->actions();
        ASSERT_EQ(actions.size(), static_cast<qsizetype>(expected.items.size() + 2)) << m;
        for (std::size_t i = 0; i < expected.items.size(); ++i) {
            EXPECT_EQ(actions[i]->text().toStdString(), expected.items[i]);
        }
        EXPECT_EQ(actions[actions.size() - 2]->text(), QStringLiteral("_________"));
        EXPECT_FALSE(actions[actions.size() - 2]->isEnabled());
        EXPECT_EQ(actions.last()->text(), QStringLiteral("фиксировать"));
        EXPECT_EQ(actions.last()->objectName(), QStringLiteral("N%1").arg(63 + 2 * m));
    }
    // The data keeps each caption exactly, with or without its trailing blank; this is what menu
    // insertion uses.
    EXPECT_EQ(item("N5")->data().toString(), QStringLiteral("вверх "));
    EXPECT_EQ(item("N41")->data().toString(), QStringLiteral("программа"));
}

// "фиксировать" shows and hides its box, also during a run; the words sit where designed.
TEST_F(EditorAids, FixShowsAndHidesThePaletteBoxes) {
    const std::pair<const char*, QGroupBox*> fixes[] = {
        {"N63", controls().GroupBox1}, {"N65", controls().GroupBox2}, {"N67", controls().GroupBox3},
        {"N69", controls().GroupBox4}, {"N71", controls().GroupBox5},
    };
    // A run is marked active so the test shows that fixing a box still works during a run.
    session().runState.runActive = true;
    for (std::size_t b = 0; b < 5; ++b) {
        const auto [name, box] = fixes[b];
        const PaletteBox& expected = paletteBoxes()[b];
        EXPECT_FALSE(box->isVisible()) << name;
        item(name)->trigger();
        EXPECT_TRUE(item(name)->isChecked()) << name;
        EXPECT_TRUE(box->isVisible()) << name;
        EXPECT_EQ(box->title().toStdString(), expected.title);
        // The box's title and geometry must match the paletteBoxes() table entry at the same
        // index.
        EXPECT_EQ(box->geometry(), QRect(expected.left, expected.top, expected.width, expected.height));
        for (const PaletteWord& word : expected.words) {
            // The QString is built from data and size, so the word needs no terminating null.
            QLabel* label = paletteWord(QString::fromUtf8(word.word.data(), word.word.size()));
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->parentWidget(), box);
            EXPECT_EQ(label->pos(), QPoint(word.left, word.top)) << word.word;
            EXPECT_EQ(label->font().pixelSize(), 16);
            EXPECT_EQ(label->cursor().shape(), Qt::PointingHandCursor);
        }
        // A second trigger hides the box again, so the next iteration starts with every box
        // hidden.
        item(name)->trigger();
        EXPECT_FALSE(box->isVisible()) << name;
    }
}

// The words are numbered Label6 onward in palette order, past Label41 (the footer), whichever box is
// shown first.
TEST_F(EditorAids, PaletteWordsAreNumberedInPaletteOrderWhicheverBoxOpensFirst) {
    // The boxes are opened out of order to show that numbering does not depend on which box is
    // shown first.
    for (const char* fix : {"N71", "N67", "N63", "N69", "N65"}) {
        item(fix)->trigger();
    }
    const QGroupBox* boxes[] = {controls().GroupBox1, controls().GroupBox2, controls().GroupBox3,
                                controls().GroupBox4, controls().GroupBox5};
    int number = 6;
    for (std::size_t b = 0; b < 5; ++b) {
        const QList<QLabel*> labels = boxes[b]->findChildren<QLabel*>();
        ASSERT_EQ(static_cast<std::size_t>(labels.size()), paletteBoxes()[b].words.size()) << b;
        for (const QLabel* label : labels) {
            EXPECT_EQ(label->objectName(), QStringLiteral("Label%1").arg(number))
                << label->text().toStdString();
            // The numbering starts at 6 and runs in palette order. After Label40 it jumps to
            // Label42, because Label41 is the footer.
            number = number == 40 ? 42 : number + 1;
        }
    }
    EXPECT_EQ(form1().findChildren<QLabel*>(QStringLiteral("Label41")).size(), 1); // the footer alone
    // The fix items toggle, so triggering each once more hides all five boxes again.
    for (const char* fix : {"N63", "N65", "N67", "N69", "N71"}) {
        item(fix)->trigger();
    }
}

TEST_F(EditorAids, PaletteWordsTurnBlueUnderTheMouseAndClickIn) {
    item("N63")->trigger();
    QLabel* word = paletteWord(QStringLiteral("вниз"));
    // A mouse move over the word turns its text blue, and a Leave event turns it black again.
    QMouseEvent move(QEvent::MouseMove, QPointF(3, 3), word->mapToGlobal(QPointF(3, 3)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(word, &move);
    EXPECT_EQ(word->palette().color(QPalette::WindowText), QColor(Qt::blue));
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(word, &leave);
    EXPECT_EQ(word->palette().color(QPalette::WindowText), QColor(Qt::black));
    setText(QStringLiteral("  "), {0, 2});
    // Clicking the word inserts it with one trailing blank at the caret: "  " becomes "  вниз ".
    QTest::mouseClick(word, Qt::LeftButton);
    EXPECT_EQ(text(), QStringLiteral("  вниз "));
    item("N63")->trigger();
}

// During a run, or with the editor hidden, menus, palette and templates leave the text alone.
TEST_F(EditorAids, NothingIsInsertedDuringARunOrIntoAHiddenEditor) {
    const std::function<void()> inserts[] = {
        [] { keywordItem(QStringLiteral("вверх "))->trigger(); },
        [] { QTest::mouseClick(paletteWord(QStringLiteral("кц")), Qt::LeftButton); },
        [] { item("N50")->trigger(); },
    };
    // State 0 is an active run with the editor visible, and state 1 is no run with the editor
    // hidden, so each condition alone must block all three kinds of insertion.
    for (int state = 0; state < 2; ++state) {
        session().runState.runActive = state == 0;
        controls().Memo1->setVisible(state == 0);
        for (const auto& insert : inserts) {
            setText(QStringLiteral("начало\n  \nконец"), {1, 2});
            insert();
            EXPECT_EQ(text(), QStringLiteral("начало\n  \nконец")) << (state == 0 ? "run" : "hidden");
        }
    }
}

TEST_F(EditorAids, TheEditorIsABoldTealPlainTextBoxThatTakesTab) {
    const QFont font = editor().font();
    EXPECT_EQ(font.family(), QStringLiteral("Times New Roman"));
    EXPECT_EQ(font.pixelSize(), 16);
    EXPECT_TRUE(font.bold());
    // The text colour is teal, RGB 0, 128, 128.
    EXPECT_EQ(editor().palette().color(QPalette::Text), QColor(0, 128, 128));
    EXPECT_EQ(editor().lineWrapMode(), QPlainTextEdit::NoWrap);
    EXPECT_EQ(editor().horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(editor().verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    // The window is activated before focusing, so the test can show that Tab inserts a tab
    // character and focus stays in the editor instead of moving on.
    form1().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form1()));
    editor().setFocus();
    setText(QStringLiteral("ab"), {0, 1});
    QTest::keyClick(&editor(), Qt::Key_Tab);
    EXPECT_EQ(text(), QStringLiteral("a\tb"));
    EXPECT_TRUE(editor().hasFocus());
}

TEST_F(EditorAids, Screenshot) {
    const QByteArray folder = qgetenv("KUZBRIK_SCREENSHOTS");
    // Without the environment variable, the test is skipped, so normal runs write no files.
    if (folder.isEmpty()) {
        GTEST_SKIP() << "set KUZBRIK_SCREENSHOTS to a folder to save screenshots";
    }
    for (const char* fix : {"N63", "N65", "N67", "N69", "N71"}) {
        item(fix)->trigger();
    }
    setProgram("программа Пример\nначало\n  вправо 3\nконец");
    const QString path = QString::fromLocal8Bit(folder);
    // The waits give the window and each popped-up menu time to paint before they are grabbed.
    QTest::qWait(200);
    form1().grab().save(path + QStringLiteral("/palette.png"));
    const QList<QAction*> bar = form1().menuBar()->actions();
    for (int m = 1; m <= 5; ++m) {
        QMenu* menu = bar[m]->menu();
        // Each keyword menu, bar[1] to bar[5], is popped up 100·m pixels across, saved as
        // menu-m.png, and hidden before the next one.
        menu->popup(form1().mapToGlobal(QPoint(100 * m, 20)));
        QTest::qWait(100);
        menu->grab().save(path + QStringLiteral("/menu-%1.png").arg(m));
        menu->hide();
    }
    // The boxes were opened by toggling, so the same five triggers close them.
    for (const char* fix : {"N63", "N65", "N67", "N69", "N71"}) {
        item(fix)->trigger();
    }
}

} // namespace
} // namespace kuzbrik::testing
