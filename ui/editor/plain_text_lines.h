// The lines of the editor's text, made in one pass over the document's characters: each line is
// encoded to UTF-8 straight into its own string, with no copy of the whole text on the way. The
// lines are those splitLines makes of the text's plain form in UTF-8 (as QTextDocument::toPlainText
// and QString::toStdString give it): the same characters, the same breaks.
#pragma once

#include "ui/main_window/shared_lines.h"

#include <QObject>
#include <QStringView>

#include <string>
#include <vector>

class QTextDocument;

namespace kuzbrik {

// The lines of a document's raw text (block separators as U+2029, as QTextDocument::toRawText gives).
std::vector<std::string> rawTextLines(QStringView raw, std::size_t expectedLines = 0);

std::vector<std::string> plainTextLines(const QTextDocument& document);

// A document's lines, read again only after its text has changed: "Пуск" pressed again on the same
// program reuses the lines the last run read.
class DocumentLines : public QObject {
public:
    explicit DocumentLines(QTextDocument* document); // a child of the document

    SharedLines lines();

private:
    QTextDocument* document_;
    SharedLines lines_;
    int revision_ = -1; // the document's revision when the lines were read
};

} // namespace kuzbrik
