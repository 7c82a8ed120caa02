#pragma once

#include "core/Clock.h"
#include "core/DayActivity.h"
#include "core/DownloadTask.h"

#include <QCoreApplication>
#include <QObject>
#include <QThreadPool>

#include <functional>
#include <memory>

// tasks.json and activity.json in the support folder. A change is written a
// second after it was made, together with every change made meanwhile: at most one
// write a second, however fast changes come, and none waits longer. Encoding and
// writing run on a background thread so that a long list never stalls the main
// thread; a file that cannot be read is moved aside rather than overwritten, so
// nothing the user had is lost. A write that fails is logged, reported and tried
// again a second later until one succeeds.
class TaskStore
{
    Q_DECLARE_TR_FUNCTIONS(TaskStore)

public:
    using Snapshot = std::function<QList<DownloadTask>()>;
    // Hears, on the thread that made the store, of the first write that failed (with
    // the text for the user) and of the first that worked again after one had failed.
    using Reporter = std::function<void(const std::optional<QString>& problem)>;

    // `snapshot` yields the list as it is when a scheduled save runs.
    TaskStore(QString folder, Clock& clock, Snapshot snapshot);

    void setReporter(Reporter reporter) { m_reporter = std::move(reporter); }

    struct Loaded
    {
        // No list when tasks.json could not be read at all (on the first run, say).
        std::optional<QList<DownloadTask>> tasks;
        ActivityLog activity;
        // A file that exists but could not be read, for the user; one text per file.
        QStringList problems;
    };
    Loaded load();

    void scheduleSave();
    // Writes at once, after any background write still under way.
    bool saveNow();
    // Blocks until the background writes handed out so far are on disk.
    void waitForPendingWrites();
    bool hasPendingSave() const { return m_pendingSave.isPending(); }
    bool saveActivity(const ActivityLog& activity);

    QString tasksPath() const;
    QString activityPath() const;

    static constexpr Clock::Duration saveDelay = std::chrono::seconds(1);

private:
    std::optional<QByteArray> read(const QString& path, Loaded& loaded);
    void moveAside(const QString& path, const QString& reason, Loaded& loaded);
    // Runs where the store was made, after a background write.
    void written(const std::optional<QString>& error);
    void report(const std::optional<QString>& error);

    QString m_folder;
    Clock& m_clock;
    Snapshot m_snapshot;
    Reporter m_reporter;
    ScheduledWork m_pendingSave;
    // The activity a failed write left unsaved, for the next try.
    std::optional<ActivityLog> m_unsavedActivity;
    std::optional<QString> m_failure;
    // Receives the background writer's results on the store's own thread.
    QObject m_context;
    // One thread, so background writes land in the order they were made. Last, so that
    // it is gone, its writes done, before anything they report to.
    std::unique_ptr<QThreadPool> m_writer;
};
