// Colours the language's words, numbers, comments and procedure names in a program document. A block's
// state says whether a "{" comment is still open at its end, so a comment runs on over lines.
#pragma once

#include <QSyntaxHighlighter>

namespace kuzbrik {

class ProgramHighlighter : public QSyntaxHighlighter {
    Q_OBJECT
public:
    explicit ProgramHighlighter(QTextDocument* document);

    // Off: the text is shown plain, in the editor's own colour.
    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }

protected:
    void highlightBlock(const QString& text) override;

private:
    bool enabled_ = true;
};

} // namespace kuzbrik
