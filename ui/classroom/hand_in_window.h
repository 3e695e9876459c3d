// A pupil's hand-in, opened from a cell of the class's table: the program read-only, its result, time
// and hints, the first failing variant's reason, and «Показать на поле» to replay that variant.
#pragma once

#include "classroom/class_report.h"
#include "classroom/hand_in.h"
#include "ui/classroom/teacher_class.h"

#include <QDialog>

#include <optional>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace kuzbrik {

class HandInWindow : public QDialog {
    Q_OBJECT
public:
    HandInWindow(ui::ReplayHandler replay, QWidget* parent);

    // Reads the cell's hand-in and shows it; false (and a message) when it cannot be read.
    bool showHandIn(const classroom::ClassFolder& folder, const classroom::ReportRow& row,
                    const classroom::ReportCell& cell);

private:
    void createControls();
    void fill(const classroom::ReportCell& cell);
    void replayClicked();

    ui::ReplayHandler replay_;
    std::optional<ui::ReplayRequest> request_;
    QLabel* title_ = nullptr;
    QPlainTextEdit* program_ = nullptr;
    QLabel* result_ = nullptr;
    QLabel* time_ = nullptr;
    QLabel* hints_ = nullptr;
    QLabel* reason_ = nullptr;
    QPushButton* replayButton_ = nullptr;
};

} // namespace kuzbrik
