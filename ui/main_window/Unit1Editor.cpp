// The main window's editor aids: automatic indentation, the keyword menus, the palette below the
// field and the hidden templates menu. They change the editor's text only.
#include "ui/common/controls.h"
#include "ui/editor/editor_text.h"
#include "ui/editor/keywords.h"
#include "ui/main_window/Unit1.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTextCursor>

#include <functional>

namespace kuzbrik {
namespace {

// Names of the keyword items: N5 for the first, then on in menu order.
constexpr int kFirstKeywordItem = 5;
// "_________" and "фиксировать" of the five menus: N62/N63, N64/N65, ... N70/N71.
constexpr int kFirstFixItem = 62;

QString itemName(int number) {
    return QStringLiteral("N%1").arg(number);
}

QString fromView(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

bool isEnter(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// Releases of Enter in the editor go to the indentation handler after the editor has taken the press.
// Enter with Shift or Ctrl starts a new line as Enter alone does; the editor would otherwise put a
// line break inside the line (or nothing), which the aids and the run would count differently.
class EditorKeys : public QObject {
public:
    EditorKeys(QPlainTextEdit* editor, std::function<void(int, bool)> keyUp)
        : QObject(editor), editor_(editor), keyUp_(std::move(keyUp)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (isEnter(key->key()) && (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
                QTextCursor cursor = editor_->textCursor();
                cursor.removeSelectedText();
                cursor.insertBlock();
                editor_->setTextCursor(cursor);
                return true;
            }
        }
        if (event->type() == QEvent::KeyRelease) {
            const auto* key = static_cast<QKeyEvent*>(event);
            keyUp_(key->key(), key->isAutoRepeat());
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QPlainTextEdit* editor_;
    std::function<void(int, bool)> keyUp_;
};

// A palette word: a label that answers a click, the mouse moving over it and the mouse leaving it.
class PaletteLabel : public QLabel {
public:
    using Handler = std::function<void(QObject*)>;
    PaletteLabel(const QString& word, QWidget* parent, Handler click, Handler move, Handler leave)
        : QLabel(word, parent), click_(std::move(click)), move_(std::move(move)), leave_(std::move(leave)) {
        setMouseTracking(true);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
            click_(this);
        }
    }
    void mouseMoveEvent(QMouseEvent*) override { move_(this); }
    void leaveEvent(QEvent*) override { leave_(this); }

private:
    Handler click_;
    Handler move_;
    Handler leave_;
};

} // namespace

bool TForm1::editorVisible() const {
    return !Memo1->isHidden();
}

void TForm1::createEditorAids() {
    QMenuBar* bar = menuBar();
    const std::vector<QGroupBox*> boxes = {GroupBox1, GroupBox2, GroupBox3, GroupBox4, GroupBox5};
    const std::vector<void (TForm1::*)()> fixHandlers = {
        &TForm1::N63Click, &TForm1::N65Click, &TForm1::N67Click, &TForm1::N69Click, &TForm1::N71Click};
    int keywordItem = kFirstKeywordItem;
    for (std::size_t m = 0; m < keywordMenus().size(); ++m) {
        const KeywordMenu& keywords = keywordMenus()[m];
        QMenu* menu = bar->addMenu(fromView(keywords.title));
        for (std::string_view caption : keywords.items) {
            QAction* item = menu->addAction(fromView(caption));
            item->setObjectName(itemName(keywordItem++));
            item->setData(fromView(caption)); // the exact text to insert, blanks included
            connect(item, &QAction::triggered, this, [this, item] { N5Click(item); });
        }
        const int fixNumber = kFirstFixItem + 2 * static_cast<int>(m);
        QAction* line = menu->addAction(QStringLiteral("_________"));
        line->setObjectName(itemName(fixNumber));
        line->setEnabled(false);
        QAction* fix = menu->addAction(QStringLiteral("фиксировать"));
        fix->setObjectName(itemName(fixNumber + 1));
        fix->setCheckable(true);
        connect(fix, &QAction::triggered, this, fixHandlers[m]);
        boxes[m]->setTitle(fromView(keywords.title));
    }

    QMenu* templates = bar->addMenu(QStringLiteral("Шаблоны"));
    templates->menuAction()->setVisible(false); // nothing in the environment shows it
    for (const StatementTemplate& skeleton : statementTemplates()) {
        QAction* item = templates->addAction(fromView(skeleton.caption));
        item->setObjectName(fromView(skeleton.name));
        connect(item, &QAction::triggered, this, [this, item] { N50Click(item); });
    }

    Memo1->installEventFilter(
        new EditorKeys(Memo1, [this](int key, bool repeat) { Memo1KeyUp(key, repeat); }));
}

// After Enter the new line takes the blanks that begin the line above it; a tab gives no indentation.
// A held key indents once, when it is finally released.
void TForm1::Memo1KeyUp(int key, bool autoRepeat) {
    if (!isEnter(key) || autoRepeat) {
        return;
    }
    const int y = editorCaret(*Memo1).line;
    const int blanks = y > 0 ? leadingBlanks(editorLine(*Memo1, y - 1)) : 0;
    editorSetLine(*Memo1, y, QString(blanks, QLatin1Char(' ')) + editorLine(*Memo1, y));
}

namespace {

// Puts the word in front of the caret (the end of a selection, which stays); the caret goes to the
// end of the line.
void insertWord(QPlainTextEdit& editor, const QString& word) {
    const EditorPosition caret = editorCaret(editor);
    editorSetLine(editor, caret.line, insertedAt(editorLine(editor, caret.line), caret.column, word));
}

} // namespace

// A run works on its own copy of the program, but the pupil must not change the text under it.
void TForm1::N5Click(QObject* sender) {
    const auto* item = qobject_cast<QAction*>(sender);
    if (item == nullptr || session_.runState.runActive || !editorVisible()) {
        return;
    }
    insertWord(*Memo1, item->data().toString());
}

// The palette's words carry no blanks; each goes in followed by one.
void TForm1::Label6Click(QObject* sender) {
    const auto* word = qobject_cast<QLabel*>(sender);
    if (word == nullptr || session_.runState.runActive || !editorVisible()) {
        return;
    }
    insertWord(*Memo1, word->text() + QLatin1Char(' '));
}

void TForm1::Label6MouseMove(QObject* sender) {
    if (auto* word = qobject_cast<QLabel*>(sender)) {
        setTextColour(word, Qt::blue);
    }
}

void TForm1::Label6MouseLeave(QObject* sender) {
    if (auto* word = qobject_cast<QLabel*>(sender)) {
        setTextColour(word, Qt::black);
    }
}

namespace {

// The palette words are numbered on from Label6, past Label41, the footer: the first number of box `b`.
int firstLabelNumber(std::size_t b) {
    int number = 6;
    for (std::size_t before = 0; before < b; ++before) {
        for (std::size_t w = 0; w < paletteBoxes()[before].words.size(); ++w) {
            number = number == 40 ? 42 : number + 1;
        }
    }
    return number;
}

} // namespace

// A palette box gets its frame and words when it is first shown: most lessons never show one, and
// measuring some forty words in a styled box is a good part of the window's start.
void TForm1::fillPaletteBox(std::size_t b, QGroupBox* box) {
    if (!box->styleSheet().isEmpty()) {
        return; // filled before
    }
    // The title sits on the frame line, so the first row of words (top 16) stands inside the frame.
    box->setStyleSheet(QStringLiteral("QGroupBox { border: 1px solid #a0a0a0; margin-top: 8px; }"
                                      "QGroupBox::title { subcontrol-origin: margin; left: 6px;"
                                      " padding: 0 2px; }"));
    int labelNumber = firstLabelNumber(b);
    for (const PaletteWord& word : paletteBoxes()[b].words) {
        auto* label = new PaletteLabel(
            fromView(word.word), box, [this](QObject* s) { Label6Click(s); },
            [this](QObject* s) { Label6MouseMove(s); }, [this](QObject* s) { Label6MouseLeave(s); });
        label->setObjectName(QStringLiteral("Label%1").arg(labelNumber));
        labelNumber = labelNumber == 40 ? 42 : labelNumber + 1;
        // Set on each word: the boxes' style sheet stops fonts from being inherited.
        label->setFont(arial(16));
        label->move(word.left, word.top);
        label->adjustSize();
        setTextColour(label, Qt::black);
    }
}

// The menu has already toggled the item's check mark; box `b` follows it.
void TForm1::followFixMark(const char* item, std::size_t b, QGroupBox* box) {
    const auto* fix = findChild<QAction*>(QString::fromLatin1(item));
    if (fix == nullptr) {
        return;
    }
    if (fix->isChecked()) {
        fillPaletteBox(b, box);
    }
    box->setVisible(fix->isChecked());
}

void TForm1::N63Click() {
    followFixMark("N63", 0, GroupBox1);
}

void TForm1::N65Click() {
    followFixMark("N65", 1, GroupBox2);
}

void TForm1::N67Click() {
    followFixMark("N67", 2, GroupBox3);
}

void TForm1::N69Click() {
    followFixMark("N69", 3, GroupBox4);
}

void TForm1::N71Click() {
    followFixMark("N71", 4, GroupBox5);
}

// The skeleton goes above the caret's line, each of its lines indented as far as the caret stood;
// the caret's line itself stays whole.
void TForm1::N50Click(QObject* sender) {
    if (sender == nullptr || session_.runState.runActive || !editorVisible()) {
        return;
    }
    for (const StatementTemplate& skeleton : statementTemplates()) {
        if (sender->objectName() != fromView(skeleton.name)) {
            continue;
        }
        const QString indent(editorCaret(*Memo1).column, QLatin1Char(' '));
        for (std::string_view line : skeleton.lines) {
            editorInsertLine(*Memo1, editorCaret(*Memo1).line, indent + fromView(line));
        }
    }
}

} // namespace kuzbrik
