// Colours the language's words, numbers, comments and procedure names in a program document. A block's
// state says whether a "{" comment is still open at its end, so a comment runs on over lines.
//
// Only the lines shown (and a margin round them) are coloured: a line elsewhere gets its comment state,
// which the lines after it need, and a mark that it was left plain; it is coloured when it is shown.
// A program of a million lines thus goes in without formatting a million lines.
#pragma once

#include <QSyntaxHighlighter>

#include <limits>

namespace kuzbrik {

class ProgramHighlighter : public QSyntaxHighlighter {
    Q_OBJECT
public:
    // Lines this far above and below the shown ones are coloured too, so scrolling shows them ready.
    static constexpr int kMarginLines = 200;

    explicit ProgramHighlighter(QTextDocument* document);

    // Off: the text is shown plain, in the editor's own colour.
    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    // The high-contrast view's darker colours.
    void setStrongColours(bool strong);
    bool strongColours() const { return strong_; }

    // The lines now shown, by number; the lines in them (with the margin) left plain are coloured now.
    void showLines(int first, int last);
    // Whether a line was left plain because it was not shown.
    static bool leftPlain(const QTextBlock& block);

protected:
    void highlightBlock(const QString& text) override;

private:
    bool enabled_ = true;
    bool strong_ = false;
    // Until an editor says what it shows, every line is coloured.
    int firstColoured_ = 0;
    int lastColoured_ = std::numeric_limits<int>::max();
};

} // namespace kuzbrik
