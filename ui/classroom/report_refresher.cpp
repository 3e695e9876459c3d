// The class's report built on a worker thread, one build at a time, handed to the window's thread.
#include "ui/classroom/report_refresher.h"

#include <QThreadPool>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>

namespace kuzbrik {

// What the worker shares with the refresher: the checks already made, the cancel flag, and the
// refresher itself while it lives (a build that ends after it was destroyed hands its result to
// nobody).
struct ReportRefresher::Shared {
    classroom::ReportCache cache;
    std::atomic<bool> cancel{false};
    std::mutex mutex;
    ReportRefresher* receiver = nullptr;
};

namespace {

ReportUpdate buildUpdate(const std::string& classDir, classroom::ReportCache& cache,
                         const std::atomic<bool>& cancel) {
    ReportUpdate update;
    const Result<classroom::ClassFolder> folder = classroom::openClass(classDir);
    if (!folder.ok()) {
        update.error = QString::fromStdString(folder.error());
        return update;
    }
    classroom::ReportOptions options;
    options.jobs = static_cast<int>(std::max(1U, std::thread::hardware_concurrency()));
    options.cache = &cache;
    options.cancel = &cancel;
    const Result<classroom::ClassReport> report = classroom::buildReport(folder.value(), options);
    update.ok = report.ok();
    update.error = QString::fromStdString(report.error());
    update.folder = folder.value();
    update.report = report.value();
    return update;
}

// A build that fails in a way nobody foresaw (a share that vanishes under a folder listing) is a
// message in the window, never the end of the program: a thread of the pool must not throw.
ReportUpdate safeUpdate(const std::string& classDir, classroom::ReportCache& cache,
                        const std::atomic<bool>& cancel) {
    ReportUpdate update;
    try {
        update = buildUpdate(classDir, cache, cancel);
    } catch (const std::exception& error) {
        update = ReportUpdate{};
        update.error =
            QStringLiteral("не удалось прочитать класс: %1").arg(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        update = ReportUpdate{};
        update.error = QStringLiteral("не удалось прочитать класс");
    }
    update.finished = QDateTime::currentDateTime();
    return update;
}

} // namespace

ReportRefresher::ReportRefresher(const QString& classDir, QObject* parent)
    : QObject(parent), classDir_(classDir), shared_(std::make_shared<Shared>()), timer_(new QTimer(this)) {
    qRegisterMetaType<ReportUpdate>();
    shared_->receiver = this;
    timer_->setInterval(kIntervalMs);
    connect(timer_, &QTimer::timeout, this, &ReportRefresher::refreshNow);
}

ReportRefresher::~ReportRefresher() {
    shared_->cancel = true;
    const std::lock_guard lock(shared_->mutex);
    shared_->receiver = nullptr;
}

void ReportRefresher::start() {
    timer_->start();
    refreshNow();
}

void ReportRefresher::stop() {
    timer_->stop();
}

void ReportRefresher::refreshNow() {
    if (building_) {
        return;
    }
    building_ = true;
    std::shared_ptr<Shared> shared = shared_;
    const std::string dir = classDir_.toStdString();
    QThreadPool::globalInstance()->start([shared, dir] {
        ReportUpdate update = safeUpdate(dir, shared->cache, shared->cancel);
        const std::lock_guard lock(shared->mutex);
        if (ReportRefresher* receiver = shared->receiver) {
            // Queued to the refresher's thread; Qt drops the call when the refresher is destroyed first.
            QMetaObject::invokeMethod(
                receiver, [receiver, update = std::move(update)] { receiver->deliver(update); },
                Qt::QueuedConnection);
        }
    });
}

void ReportRefresher::deliver(const ReportUpdate& update) {
    building_ = false;
    if (shared_->cancel) {
        return;
    }
    emit refreshed(update);
}

} // namespace kuzbrik
