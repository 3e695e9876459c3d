// «Успеваемость»: the teacher's table of the class, refreshed by itself while it is open, with the
// pupils' hand-ins a double-click away and the exports.
#pragma once

#include "ui/classroom/progress_table.h"
#include "ui/classroom/report_refresher.h"
#include "ui/classroom/teacher_class.h"

#include <QWidget>

#include <optional>

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace kuzbrik {

class HandInWindow;

class ClassProgressWindow : public QWidget {
    Q_OBJECT
public:
    ClassProgressWindow(const QString& classDir, ui::ReplayHandler replay, QWidget* parent);

    // Watches another class folder from now on (the table empties until its first build).
    void setClass(const QString& classDir);
    const QString& classDir() const { return classDir_; }
    void setReplayHandler(ui::ReplayHandler replay);
    // Shows the window, or brings it to the front when it is shown already.
    void showInFront();
    // Starts a build now unless one is running.
    void refreshNow();

signals:
    // A build ended and the window shows what it gave (a table, or the message why there is none).
    void refreshed();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void createControls();
    QWidget* createTopRow();
    QWidget* createLegend();
    QWidget* createBottomRow();
    void startRefresher();
    void applyUpdate(const ReportUpdate& update);
    void showReport();
    void openCell(int row, int column);
    void saveCsvClicked();
    void saveHtmlClicked();

    QString classDir_;
    ui::ReplayHandler replay_;
    ReportRefresher* refresher_ = nullptr;
    std::optional<ReportUpdate> last_; // the last table built; kept while the share is gone
    QLabel* title_ = nullptr;
    QComboBox* order_ = nullptr;
    QLabel* message_ = nullptr;
    QTableWidget* table_ = nullptr;
    QLabel* updated_ = nullptr;
    QPushButton* saveCsv_ = nullptr;
    QPushButton* saveHtml_ = nullptr;
    HandInWindow* handIn_ = nullptr;
};

} // namespace kuzbrik
