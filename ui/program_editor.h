// The program editor: a plain text editor that also shows where tabs stand.
#pragma once

#include <QPlainTextEdit>

namespace kuzbrik {

class ProgramEditor : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit ProgramEditor(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void drawTabMarks(const QTextBlock& block, const QRectF& blockRect);
};

} // namespace kuzbrik
