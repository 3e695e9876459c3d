// The class's table, built again every few seconds on a worker thread while the teacher watches: one
// build at a time, the window's thread never waits for the share.
#pragma once

#include "classroom/class_folder.h"
#include "classroom/class_report.h"

#include <QDateTime>
#include <QMetaType>
#include <QObject>
#include <QString>

#include <memory>

class QTimer;

namespace kuzbrik {

// What one build gave: the class and its table, or why the class could not be read.
struct ReportUpdate {
    bool ok = false;
    QString error;
    classroom::ClassFolder folder;
    classroom::ClassReport report;
    QDateTime finished;
};

class ReportRefresher : public QObject {
    Q_OBJECT
public:
    static constexpr int kIntervalMs = 3000;

    ReportRefresher(const QString& classDir, QObject* parent);
    // Cancels a build in progress and leaves it to end on its own; never waits for it.
    ~ReportRefresher() override;

    const QString& classDir() const { return classDir_; }
    // Builds now and then every few seconds, until stop().
    void start();
    void stop();
    // Starts a build unless one is running already.
    void refreshNow();
    bool building() const { return building_; }

signals:
    void refreshed(const kuzbrik::ReportUpdate& update);

private:
    struct Shared;
    void deliver(const ReportUpdate& update);

    QString classDir_;
    std::shared_ptr<Shared> shared_;
    QTimer* timer_;
    bool building_ = false;
};

} // namespace kuzbrik

Q_DECLARE_METATYPE(kuzbrik::ReportUpdate)
