// A pupil's hand-in, read-only, opened from a cell of the class's table.
#include "ui/classroom/hand_in_window.h"
#include "ui/classroom/class_names.h"

#include "classroom/progress.h"
#include "ui/classroom/progress_table.h"
#include "ui/common/controls.h"
#include "ui/common/dialog_window.h"
#include "ui/common/dialogs.h"
#include "ui/editor/program_highlighter.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <climits>

namespace kuzbrik {

HandInWindow::HandInWindow(ui::ReplayHandler replay, QWidget* parent)
    : QDialog(parent), replay_(std::move(replay)) {
    setObjectName(QStringLiteral("handIn"));
    // The window is not modal, so the table and the main window stay usable while it is open.
    setModal(false);
    createControls();
    nameHandInControls(*this);
    resize(520, 560);
}

void HandInWindow::createControls() {
    title_ = makeControl<QLabel>(this, "handInTitle");
    title_->setFont(arial(16, true));
    // Plain text, so a pupil's name or a task name is shown exactly as stored, never read as rich
    // text.
    title_->setTextFormat(Qt::PlainText);
    program_ = makeControl<QPlainTextEdit>(this, "handInProgram");
    program_->setReadOnly(true);
    program_->setFont(programFont());
    program_->setLineWrapMode(QPlainTextEdit::NoWrap);
    // The highlighter is attached to the program's document and is not kept as a member here.
    new ProgramHighlighter(program_->document());
    result_ = makeControl<QLabel>(this, "handInResult");
    time_ = makeControl<QLabel>(this, "handInTime");
    hints_ = makeControl<QLabel>(this, "handInHints");
    reason_ = makeControl<QLabel>(this, "handInReason");
    for (QLabel* label : {result_, time_, hints_, reason_}) {
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
    }
    result_->setFont(arial(14, true));

    replayButton_ = makeControl<QPushButton>(this, "replayButton");
    replayButton_->setText(QStringLiteral("Показать на поле"));
    auto* close = makeControl<QPushButton>(this, "closeButton");
    close->setText(QStringLiteral("Закрыть"));
    connect(replayButton_, &QPushButton::clicked, this, &HandInWindow::replayClicked);
    // Closing only hides the window, so the same window can show the next cell.
    connect(close, &QPushButton::clicked, this, &QDialog::hide);
    close->setDefault(true); // Enter and Esc both leave; the replay is a choice made on purpose
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(replayButton_);
    buttons->addStretch();
    buttons->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title_);
    layout->addWidget(program_, 1);
    layout->addWidget(result_);
    layout->addWidget(time_);
    layout->addWidget(hints_);
    layout->addWidget(reason_);
    layout->addLayout(buttons);
}

bool HandInWindow::showHandIn(const classroom::ClassFolder& folder, const classroom::ReportRow& row,
                              const classroom::ReportCell& cell) {
    // If the file cannot be read, its error is shown over the opener and the window is left
    // unchanged, with false returned.
    const Result<classroom::HandIn> handIn = classroom::readHandIn(cell.handInFile);
    if (!handIn.ok()) {
        dialogs::message(parentWidget(), QString::fromStdString(handIn.error()));
        return false;
    }
    QStringList lines;
    for (const std::string& line : handIn.value().program) {
        lines.push_back(QString::fromStdString(line));
    }
    program_->setPlainText(lines.join(QLatin1Char('\n')));
    // Cleared first, so a replay request from an earlier hand-in never carries over to this one.
    request_.reset();
    // A variant number too large for the request cannot be replayed (no bundled task comes near it).
    if (cell.firstFailing && *cell.firstFailing <= static_cast<VariantNumber>(LLONG_MAX)) {
        // The request holds the class's data folder, the task, the lines as handed in, the first
        // failing variant and the pupil's name. A replay therefore runs the submitted program on
        // that variant.
        request_ = ui::ReplayRequest{QString::fromStdString(folder.dataDir),
                                     QString::fromStdString(handIn.value().task), lines,
                                     static_cast<long long>(*cell.firstFailing), pupilName(row.pupil)};
    }
    setWindowTitle(QStringLiteral("Сданная программа: %1, %2")
                       .arg(pupilName(row.pupil), QString::fromStdString(handIn.value().task)));
    title_->setText(
        QStringLiteral("%1 — %2").arg(pupilName(row.pupil), QString::fromStdString(handIn.value().task)));
    // fill runs after request_ is settled, because it enables the replay button from it.
    fill(cell);
    showInFrontOfOpener(this);
    return true;
}

void HandInWindow::fill(const classroom::ReportCell& cell) {
    const classroom::TaskProgress& progress = cell.progress;
    QString result =
        QString::fromStdString(classroom::markSymbol(progress) + "  " + classroom::markWords(progress));
    // The count appears only when total is above 0 and the mark is not Partly. For example, 3 of 5
    // passed reads «вариантов решено: 3 из 5».
    if (progress.total > 0 && progress.mark != classroom::TaskMark::Partly) {
        result += QStringLiteral(" (вариантов решено: %1 из %2)").arg(progress.passed).arg(progress.total);
    }
    result_->setText(result);
    setTextColour(result_, markColour(progress.mark));
    time_->setText(QStringLiteral("Сдана: %1").arg(fullHandInTime(progress.time)));
    hints_->setText(QStringLiteral("Подсказок просмотрено: %1").arg(progress.hintsWatched));
    QString reason;
    // The failing variant leads the text, and the stored reason follows it.
    if (cell.firstFailing) {
        reason = QStringLiteral("Первый нерешённый вариант %1: ")
                     .arg(QString::fromStdString(variantText(*cell.firstFailing)));
    }
    reason += QString::fromStdString(cell.reason);
    reason_->setText(reason);
    // The label is hidden when there is neither a failing variant nor a reason, so no empty line
    // is left.
    reason_->setVisible(!reason.isEmpty());
    // The button and its tooltip both follow whether showHandIn built a request.
    replayButton_->setEnabled(request_.has_value());
    replayButton_->setToolTip(request_ ? QStringLiteral("Прогнать программу на этом варианте в главном окне")
                                       : QStringLiteral("Программа решает все варианты"));
}

void HandInWindow::replayClicked() {
    // Nothing happens without a request or without a replay handler.
    if (request_ && replay_) {
        replay_(*request_);
    }
}

} // namespace kuzbrik
