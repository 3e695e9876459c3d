// The program editor: a plain text editor with line numbers in a gutter, faint arrows where tabs
// stand, and one marked line (a faulty line or the line a run failed on) with its message as tooltip.
// A second, quieter mark in the gutter alone shows the first faulty line found while typing.
#pragma once

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>

class QHelpEvent;

namespace kuzbrik {

class ProgramHighlighter;

class ProgramEditor : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit ProgramEditor(QWidget* parent = nullptr);

    ProgramHighlighter& highlighter() { return *highlighter_; }

    // Marks the line (0-based) and puts the caret at its start; the mark stays until the line is
    // edited or clearMark() is called.
    void markLine(int line, const QString& message);
    void clearMark();
    int markedLine() const; // -1 when no line is marked
    const QString& markMessage() const { return markMessage_; }

    // The mark of the first faulty line found while typing: a ring in the gutter with the message as
    // its tooltip. It moves with its line, goes when the line's text changes or clearTypingMark() is
    // called, and leaves the caret, the text, the undo history and the other mark alone.
    void setTypingMark(int line, const QString& message);
    void clearTypingMark();
    int typingMarkLine() const; // -1 when there is none
    const QString& typingMarkMessage() const { return typingMarkMessage_; }

    int gutterWidth() const;
    // The gutter's painting, for its widget.
    void paintGutter(QPaintEvent* event);
    // The gutter's tooltip: the typing mark's message over its line; false elsewhere.
    bool showGutterToolTip(const QHelpEvent& event);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    void drawTabMarks(const QTextBlock& block, const QRectF& blockRect);
    void updateGutterWidth();
    void updateGutter(const QRect& rect, int dy);
    void scheduleColouring();
    void colourShownLines();
    void forgetMarkIfEdited();
    void showMarkTint();
    void forgetTypingMarkIfEdited();
    QTextBlock typingMarkBlock() const;

    QWidget* gutter_ = nullptr;
    ProgramHighlighter* highlighter_ = nullptr;
    bool colouringScheduled_ = false;
    QTextBlock markedBlock_;
    QString markedText_;
    QString markMessage_;
    QTextCursor typingMark_; // at the start of the marked line; null when there is no mark
    QString typingMarkText_;
    QString typingMarkMessage_;
};

} // namespace kuzbrik
