// «Успеваемость»: the window of the class's table, its refresh, its cells opened, its exports.
#include "ui/classroom/progress_window.h"
#include "ui/classroom/class_names.h"

#include "classroom/progress.h"
#include "ui/classroom/hand_in_window.h"
#include "ui/classroom/progress_exports.h"
#include "ui/common/controls.h"
#include "ui/common/dialog_window.h"
#include "ui/common/keyboard_window.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace kuzbrik {
namespace {

// A sample mark for the legend, coloured with the same markColour and markBackground that the
// table's cells use.
QLabel* legendEntry(QWidget* parent, const classroom::TaskProgress& example) {
    auto* mark = new QLabel(QString::fromStdString(classroom::markSymbol(example)), parent);
    mark->setAlignment(Qt::AlignCenter);
    mark->setMinimumWidth(34);
    mark->setFont(arial(14, true));
    mark->setStyleSheet(QStringLiteral("QLabel { color: %1; background: %2; border: 1px solid #c0c0c0; }")
                            .arg(markColour(example.mark).name(), markBackground(example.mark).name()));
    return mark;
}

QString timeText(const QDateTime& time) {
    return time.toString(QStringLiteral("HH:mm:ss"));
}

} // namespace

// While the constructor runs the window is not yet shown, so startRefresher only creates the
// refresher and showEvent starts it.
ClassProgressWindow::ClassProgressWindow(const QString& classDir, ui::ReplayHandler replay, QWidget* parent)
    : QWidget(parent, Qt::Window), classDir_(classDir), replay_(std::move(replay)) {
    setObjectName(QStringLiteral("classProgress"));
    setWindowTitle(QStringLiteral("Успеваемость"));
    createControls();
    nameClassProgressControls(*this);
    startRefresher();
    resize(980, 660);
    closeOnEscape(this);
}

void ClassProgressWindow::createControls() {
    table_ = makeControl<QTableWidget>(this, "progressTable");
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setFont(arial(14));
    table_->setWordWrap(true);
    table_->verticalHeader()->hide();
    // Two lines in every row (the mark and the time), with room for the mark's symbol, which may come
    // from a font with taller lines than the table's own.
    table_->verticalHeader()->setDefaultSectionSize(2 * QFontMetrics(table_->font()).lineSpacing() + 16);
    table_->horizontalHeader()->setFont(arial(13, true));
    table_->setAlternatingRowColors(false);
    // cellActivated leads to openCell for the activated cell.
    connect(table_, &QTableWidget::cellActivated, this, &ClassProgressWindow::openCell);
    // A click on «Ученик» orders by name, on «Решено» by progress, as the combo does.
    connect(table_->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) {
        // Changing the combo emits currentIndexChanged, which refills the table through
        // showReport. A click on a task column or on the order already chosen changes nothing.
        if (column == 0) {
            order_->setCurrentIndex(0);
        } else if (column == table_->columnCount() - 1) {
            order_->setCurrentIndex(1);
        }
    });

    // The error line stays hidden until a build fails. It uses plain text, so an error text is
    // never read as markup.
    message_ = makeControl<QLabel>(this, "messageLine");
    message_->setTextFormat(Qt::PlainText);
    message_->setWordWrap(true);
    message_->setFont(arial(14, true));
    setTextColour(message_, QColor(180, 0, 0));
    message_->hide();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(createTopRow());
    layout->addWidget(message_);
    layout->addWidget(table_, 1);
    layout->addWidget(createLegend());
    layout->addWidget(createBottomRow());
}

QWidget* ClassProgressWindow::createTopRow() {
    auto* row = new QWidget(this);
    title_ = makeControl<QLabel>(row, "classTitle");
    title_->setTextFormat(Qt::PlainText);
    title_->setFont(arial(18, true));
    setTextColour(title_, kNavy);
    title_->setText(classDir_);
    order_ = makeControl<QComboBox>(row, "orderCombo");
    order_->addItem(QStringLiteral("по имени"));
    order_->addItem(QStringLiteral("по успехам"));
    // Index 0 is by name and index 1 by progress, matching the test in showReport.
    connect(order_, &QComboBox::currentIndexChanged, this, &ClassProgressWindow::showReport);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(title_, 1);
    layout->addWidget(new QLabel(QStringLiteral("Порядок:"), row));
    layout->addWidget(order_);
    return row;
}

QWidget* ClassProgressWindow::createLegend() {
    auto* legend = new QWidget(this);
    legend->setObjectName(QStringLiteral("legend"));
    auto* layout = new QHBoxLayout(legend);
    layout->setContentsMargins(0, 0, 0, 0);
    for (const classroom::TaskProgress& example : classroom::legendExamples()) {
        layout->addWidget(legendEntry(legend, example));
        auto* words = new QLabel(QString::fromStdString(classroom::markWords(example)), legend);
        words->setFont(arial(13));
        layout->addWidget(words);
        layout->addSpacing(12);
    }
    layout->addStretch();
    return legend;
}

QWidget* ClassProgressWindow::createBottomRow() {
    auto* row = new QWidget(this);
    updated_ = makeControl<QLabel>(row, "updatedLine");
    updated_->setTextFormat(Qt::PlainText);
    setTextColour(updated_, QColor(100, 100, 100));
    saveCsv_ = makeControl<QPushButton>(row, "saveCsv");
    saveCsv_->setText(QStringLiteral("Сохранить таблицу (CSV)..."));
    saveHtml_ = makeControl<QPushButton>(row, "saveHtml");
    saveHtml_->setText(QStringLiteral("Сохранить отчёт (HTML)..."));
    auto* close = makeControl<QPushButton>(row, "closeButton");
    close->setText(QStringLiteral("Закрыть"));
    // The exports have nothing to write until the first successful build sets last_.
    saveCsv_->setEnabled(false);
    saveHtml_->setEnabled(false);
    connect(saveCsv_, &QPushButton::clicked, this, &ClassProgressWindow::saveCsvClicked);
    connect(saveHtml_, &QPushButton::clicked, this, &ClassProgressWindow::saveHtmlClicked);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(updated_, 1);
    layout->addWidget(saveCsv_);
    layout->addWidget(saveHtml_);
    layout->addWidget(close);
    return row;
}

void ClassProgressWindow::startRefresher() {
    refresher_ = new ReportRefresher(classDir_, this);
    // Each finished build reaches applyUpdate, whether it succeeded or failed.
    connect(refresher_, &ReportRefresher::refreshed, this, &ClassProgressWindow::applyUpdate);
    if (isVisible()) {
        refresher_->start();
    }
}

void ClassProgressWindow::setClass(const QString& classDir) {
    // Choosing the same folder again returns early, so the table shown is not thrown away.
    if (classDir == classDir_) {
        return;
    }
    classDir_ = classDir;
    delete refresher_; // a build still running for the old class hands its result to nobody
    // Forgetting the last table keeps the old class's rows from showing or being exported under
    // the new folder.
    last_.reset();
    table_->clear();
    table_->setRowCount(0);
    table_->setColumnCount(0);
    title_->setText(classDir_);
    message_->hide();
    updated_->clear();
    saveCsv_->setEnabled(false);
    saveHtml_->setEnabled(false);
    if (handIn_ != nullptr) {
        handIn_->hide();
    }
    startRefresher();
}

// A HandInWindow keeps the handler it was made with, so it is deleted here. The next openCell then
// makes a new one with the new handler.
void ClassProgressWindow::setReplayHandler(ui::ReplayHandler replay) {
    replay_ = std::move(replay);
    delete handIn_;
    handIn_ = nullptr;
}

void ClassProgressWindow::showInFront() {
    showInFrontOfOpener(this);
}

void ClassProgressWindow::refreshNow() {
    refresher_->refreshNow();
}

// Builds run only while the window is shown: showing starts the refresher and hiding stops it.
void ClassProgressWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    refresher_->start();
}

void ClassProgressWindow::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    refresher_->stop();
    // An open hand-in hides together with the table it came from.
    if (handIn_ != nullptr) {
        handIn_->hide();
    }
}

// On success the update becomes the shown table. On failure last_ and the table stay as they were
// and only the message appears, with the time of the table still shown.
void ClassProgressWindow::applyUpdate(const ReportUpdate& update) {
    if (update.ok) {
        last_ = update;
        message_->hide();
        title_->setText(QStringLiteral("%1 — %2 уч., %3 задач")
                            .arg(QString::fromStdString(update.report.title))
                            .arg(update.report.rows.size())
                            .arg(update.report.tasks.size()));
        // The interval is shown in whole seconds. Integer division drops any part of a second.
        updated_->setText(QStringLiteral("Обновлено в %1; таблица обновляется сама каждые %2 с")
                              .arg(timeText(update.finished))
                              .arg(ReportRefresher::kIntervalMs / 1000));
        showReport();
    } else {
        // The error names the class folder or the file and the reason already.
        QString text = update.error;
        if (last_) {
            text += QStringLiteral("\nВ таблице — то, что было видно в %1.").arg(timeText(last_->finished));
        }
        message_->setText(text);
        message_->show();
    }
    // The exports stay available after a failed build as long as an earlier table of this class
    // exists.
    saveCsv_->setEnabled(last_.has_value());
    saveHtml_->setEnabled(last_.has_value());
    emit refreshed();
}

void ClassProgressWindow::showReport() {
    if (last_) {
        // The table is filled only from the last good build. Before one exists, an order change
        // does nothing.
        fillProgressTable(*table_, last_->report,
                          order_->currentIndex() == 1 ? PupilOrder::ByProgress : PupilOrder::ByName);
    }
}

void ClassProgressWindow::openCell(int row, int column) {
    // Column 0 (the pupil) and the last column (the total) have no hand-in to open.
    if (!last_ || column < 1 || column > static_cast<int>(last_->report.tasks.size())) {
        return;
    }
    // The pupil is found by login, not by row index, because the table's rows follow the chosen
    // order and not the report's.
    const std::string login = loginAt(*table_, row);
    for (const classroom::ReportRow& pupil : last_->report.rows) {
        if (pupil.pupil.login != login || static_cast<int>(pupil.cells.size()) < column) {
            continue;
        }
        const classroom::ReportCell& cell = pupil.cells[static_cast<std::size_t>(column - 1)];
        if (cell.handInFile.empty()) {
            return; // nothing handed in: nothing to open
        }
        // One hand-in window is reused for every cell. Qt::Window makes it a separate window while
        // this window stays its parent.
        if (handIn_ == nullptr) {
            handIn_ = new HandInWindow(replay_, this);
            handIn_->setWindowFlag(Qt::Window);
        }
        handIn_->showHandIn(last_->folder, pupil, cell);
        return;
    }
}

void ClassProgressWindow::saveCsvClicked() {
    if (last_) {
        // The save dialog starts in the class folder. A success replaces the "Обновлено" line
        // until the next update writes it again.
        const QString file = exportCsv(this, classDir_, last_->report);
        if (!file.isEmpty()) {
            updated_->setText(QStringLiteral("Таблица сохранена: %1").arg(file));
        }
    }
}

void ClassProgressWindow::saveHtmlClicked() {
    if (last_) {
        const QString file = exportHtml(this, classDir_, last_->report);
        // The same as for CSV: nothing changes when the teacher cancels or the write fails, since
        // exportHtml then returns empty.
        if (!file.isEmpty()) {
            updated_->setText(QStringLiteral("Отчёт сохранён: %1").arg(file));
        }
    }
}

} // namespace kuzbrik
