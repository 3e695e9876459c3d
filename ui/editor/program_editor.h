// The program editor: a plain text editor with line numbers in a gutter, faint arrows where tabs
// stand, and one marked line (a faulty line or the line a run failed on) with its message as tooltip.
#pragma once

#include <QPlainTextEdit>
#include <QTextBlock>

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

    int gutterWidth() const;
    // The gutter's painting, for its widget.
    void paintGutter(QPaintEvent* event);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    void drawTabMarks(const QTextBlock& block, const QRectF& blockRect);
    void updateGutterWidth();
    void updateGutter(const QRect& rect, int dy);
    void forgetMarkIfEdited();
    void showMarkTint();

    QWidget* gutter_ = nullptr;
    ProgramHighlighter* highlighter_ = nullptr;
    QTextBlock markedBlock_;
    QString markedText_;
    QString markMessage_;
};

} // namespace kuzbrik
