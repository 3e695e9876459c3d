// The main window: its controls in their designed places.
#include "ui/main_window/Unit1.h"
#include "ui/editor/plain_text_lines.h"
#include "ui/editor/program_view.h"

#include "ui/board/coordinate_labels.h"
#include "ui/board/picture_box.h"
#include "ui/common/controls.h"
#include "ui/editor/program_editor.h"
#include "ui/editor/program_highlighter.h"
#include "ui/editor/program_view_delegate.h"
#include "ui/editor/typing_check.h"
#include "ui/main_window/qt_run_host.h"
#include "ui/main_window/task_text_box.h"

#include <QButtonGroup>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

namespace kuzbrik {
namespace {

// The label is sized by adjustSize right after its text is set, so a caller that then changes the
// font has to call adjustSize again, as Label3 and Label5 do.
QLabel* makeLabel(QWidget* parent, const char* name, QPoint at, const QString& text) {
    auto* label = makeControl<QLabel>(parent, name);
    label->setTextFormat(Qt::PlainText); // a task name or footer with "<b>" is shown as written
    label->setText(text);
    label->move(at);
    label->adjustSize();
    return label;
}

// The main window's buttons: bold Arial 14, reached by Tab but not taking focus on a click.
QPushButton* makeMainButton(QWidget* parent, const char* name, QRect place, const QString& caption) {
    QPushButton* button = makeButton(parent, name, place, caption, arial(14, true));
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

// Unlike makeMainButton, the focus policy is left at the tool button's default.
QToolButton* makeToolButton(QWidget* parent, const char* name, QRect place, const QString& caption) {
    auto* button = makeControl<QToolButton>(parent, name, place);
    button->setText(caption);
    button->setFont(arial(14, true));
    return button;
}

} // namespace

// The status line, explanation, buttons, group boxes and menus all hang on the central "client"
// widget, while the title buttons are parented to the window itself so they can sit over the menu
// bar.
void TForm1::createControls() {
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    setCentralWidget(client);

    Bevel3 = makeControl<QFrame>(client, "Bevel3", {0, 28, 433, 437});
    Bevel3->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Image1 = makeControl<PictureBox>(client, "Image1", {31, 29, 400, 400});
    Image3 = makeControl<PictureBox>(client, "Image3", {1, 29, 30, 396});
    // The row labels are drawn for the box's device pixel ratio as it is at creation, and Image4's
    // column labels below are drawn the same way.
    Image3->setImage(rowLabelsPicture(Image3->devicePixelRatioF()).toImage());
    Image4 = makeControl<PictureBox>(client, "Image4", {33, 430, 400, 30});
    Image4->setImage(columnLabelsPicture(Image4->devicePixelRatioF()).toImage());
    // The task's illustration, below the buttons beside the field.
    Image2 = makeControl<PictureBox>(client, "Image2", {441, 425, 128, 120});

    Label2 = makeLabel(client, "Label2", {8, 6}, QStringLiteral("Задача не загружена"));
    Label2->setFont(arial(16, true));
    setTextColour(Label2, kNavy);
    Memo2 = makeControl<QPlainTextEdit>(client, "Memo2", kTaskTextBoxPlace);
    setUpTaskTextBox(*Memo2);

    ListBox1 = makeControl<ProgramView>(client, "ListBox1", {613, 153, 200, 200});
    // editor_ and Memo1 point to the same ProgramEditor: editor_ reaches its highlighter and
    // gutter, and Memo1 reaches it as a plain text edit.
    editor_ = makeControl<ProgramEditor>(client, "Memo1", {kStatusLeft, kEditorTop, 400, 600});
    Memo1 = editor_;
    // The line reader and the typing check are built on the editor's document and the editor
    // itself, so they are made only after the editor exists.
    editorLines_ = new DocumentLines(Memo1->document());
    typingCheck_ = new TypingCheck(editor_);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setTabChangesFocus(false);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setFont(programFont());
    setTextColour(Memo1, kTeal);
    Memo1->setContextMenuPolicy(Qt::CustomContextMenu);
    // The program view shows the lines in the editor's font and colour, tabs marked as in the editor.
    setTextColour(ListBox1, kTeal);
    // The delegate is given the editor's tab stop and gutter width after the editor's font is set,
    // so tabs and the text start in the program view line up with the editor.
    viewDelegate_ = new ProgramViewDelegate(Memo1->tabStopDistance(), ListBox1);
    viewDelegate_->setGutterWidth(editor_->gutterWidth());
    ListBox1->setItemDelegate(viewDelegate_);

    Label3 = makeLabel(client, "Label3", {445, 182}, QStringLiteral("Циклы:"));
    Label3->setFont(arial(14, true));
    Label3->adjustSize(); // measured in its own font, so the colon is not cut off
    ListBox2 = makeControl<QListWidget>(client, "ListBox2", {445, 200, 124, 97});
    setTextColour(ListBox2, Qt::red);
    // Made after ListBox2, so the timeline's loop trace, a later sibling on the same parent, is
    // stacked over it.
    createTimelineControls(client);

    // A fixed one-line height at kStatusTop with word wrap on; fitStatusLine, called from
    // setStatus, deals with text that needs more room.
    Label1 = makeControl<QLabel>(client, "Label1", {kStatusLeft, kStatusTop, 600, kStatusHeight});
    Label1->setFont(arial(16, true));
    Label1->setTextFormat(Qt::PlainText);
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Called after Label1 exists, since the explanation sits under the status line.
    createExplanationControls(client);
    Label4 = makeControl<QLabel>(client, "Label4", {0, 0, 74, 16});
    Label4->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label41 = makeLabel(client, "Label41", {8, 736}, QString());
    setTextColour(Label41, Qt::gray);
    Image5 = makeControl<PictureBox>(client, "Image5", {288, 0, 25, 25});
    Label5 = makeLabel(client, "Label5", {320, 6}, QStringLiteral("0"));
    Label5->setFont(arial(15, true));
    Label5->adjustSize();
    setTextColour(Label5, kNavy);

    createButtons(client);
    GroupBox1 = makeControl<QGroupBox>(client, "GroupBox1", {8, 560, 97, 89});
    GroupBox2 = makeControl<QGroupBox>(client, "GroupBox2", {112, 560, 217, 89});
    GroupBox3 = makeControl<QGroupBox>(client, "GroupBox3", {336, 560, 233, 89});
    GroupBox4 = makeControl<QGroupBox>(client, "GroupBox4", {8, 656, 281, 73});
    GroupBox5 = makeControl<QGroupBox>(client, "GroupBox5", {296, 656, 273, 73});
    // All five boxes share the Arial 16 font and start hidden, and stay hidden until another
    // handler shows them.
    for (QGroupBox* box : {GroupBox1, GroupBox2, GroupBox3, GroupBox4, GroupBox5}) {
        box->setFont(arial(16));
        box->hide();
    }
    // One-second interval, and it is not started here.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    createMenus();
    // createMenus makes the menu bar just above, so raising the title buttons must come after it;
    // done earlier, the bar would be stacked over them.
    for (QWidget* titleButton : {static_cast<QWidget*>(SpeedButton3), static_cast<QWidget*>(SpeedButton4),
                                 static_cast<QWidget*>(BitBtn8)}) {
        titleButton->raise(); // above the menu bar
    }
    // Runs after every control and menu in this method has been made.
    createSpeech();
}

void TForm1::createButtons(QWidget* client) {
    // "Пуск" and "Стоп" are checkable and exclusive in runGroup_, so at most one shows pressed,
    // and "Стоп" starts checked.
    SpeedButton1 = makeToolButton(client, "SpeedButton1", {440, 137, 65, 32}, QStringLiteral("Пуск"));
    SpeedButton2 = makeToolButton(client, "SpeedButton2", {504, 137, 65, 32}, QStringLiteral("Стоп"));
    runGroup_ = new QButtonGroup(this);
    runGroup_->setExclusive(true);
    for (QToolButton* button : {SpeedButton1, SpeedButton2}) {
        button->setCheckable(true);
        runGroup_->addButton(button);
    }
    SpeedButton2->setChecked(true);
    BitBtn5 = makeMainButton(client, "BitBtn5", {440, 98, 129, 31}, QStringLiteral("Отладка"));
    BitBtn1 = makeMainButton(client, "BitBtn1", {440, 34, 129, 31}, QStringLiteral("Задача"));
    BitBtn4 = makeMainButton(client, "BitBtn4", {440, 66, 129, 31}, QStringLiteral("Управление"));
    BitBtn7 = makeMainButton(client, "BitBtn7", {442, 313, 127, 32}, QStringLiteral("Сказка"));
    BitBtn3 = makeMainButton(client, "BitBtn3", {441, 346, 128, 31}, QStringLiteral("Помошь"));
    BitBtn2 = makeMainButton(client, "BitBtn2", {440, 378, 129, 31}, QStringLiteral("Настройки"));
    BitBtn6 = makeMainButton(client, "BitBtn6", {336, 2, 97, 23}, QStringLiteral("Подсказка"));
    // Overrides the Arial 14 given by makeMainButton, because this button is only 23 pixels high.
    BitBtn6->setFont(arial(12, true));
    for (QPushButton* button : {BitBtn7, BitBtn3}) { // "Сказка" and "Помошь": Arial 16 px, black
        button->setFont(arial(16));
        setTextColour(button, Qt::black);
    }

    // The title buttons sit on the window itself, over the right end of the menu bar.
    SpeedButton3 = makeToolButton(this, "SpeedButton3", {0, 0, 22, 22}, QStringLiteral("?"));
    // All three title buttons are made at 0,0 with a 22-pixel square; their real places are set
    // elsewhere.
    SpeedButton4 = makeToolButton(this, "SpeedButton4", {0, 0, 22, 22}, QStringLiteral("_"));
    BitBtn8 = makeControl<QPushButton>(this, "BitBtn8", {0, 0, 22, 22});
    BitBtn8->setText(QStringLiteral("X"));
    BitBtn8->setFont(arial(13, true));
    // NoFocus, unlike the main buttons' TabFocus, so Tab never stops on the close button.
    BitBtn8->setFocusPolicy(Qt::NoFocus);
}

// The editor and the program view are switched together, so the two never disagree about
// highlighting.
void TForm1::setHighlighting(bool on) {
    editor_->highlighter().setEnabled(on);
    viewDelegate_->setHighlighting(on);
    // The delegate is only consulted at paint time, so the view's viewport is repainted to show
    // the change at once.
    ListBox1->viewport()->update();
}

// For a settings change after start-up: the settings are taken, then the board is redrawn with the
// executor's current heading.
void TForm1::applyViewSettings(const UserSettings& settings) {
    takeViewSettings(settings);
    showpole(session_.board.heading);
}

// The settings without drawing the board: at start the board is drawn once, after them.
void TForm1::takeViewSettings(const UserSettings& settings) {
    // Stored first: applyRunViewSettings takes no argument and reads viewSettings_, so the copy
    // must be in place before it runs.
    viewSettings_ = settings;
    setHighlighting(settings.highlighting);
    applyRunViewSettings();
    typingCheck_->setEnabled(settings.checkWhileTyping);
    applyHighContrastView(settings.highContrast);
}

// The window's own text colour for the status line: red for failures, teal for mode messages.
void TForm1::setStatus(const QString& text, const QColor& colour) {
    // The old text is read before Label1 is changed, so speakStatus compares what was shown with
    // what replaces it.
    speakStatus(Label1->text(), text);
    setTextColour(Label1, colour);
    Label1->setText(text);
    Label1->setToolTip(QString()); // a goal verdict sets its condition as tooltip after this
    // Runs last, so it measures the new text in the new colour.
    fitStatusLine();
}

} // namespace kuzbrik
