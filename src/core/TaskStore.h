#pragma once

#include "core/Clock.h"
#include "core/DayActivity.h"
#include "core/DownloadTask.h"

#include <QThreadPool>

#include <functional>
#include <memory>

// tasks.json and activity.json in the support folder. A change is written a
// second after it was made, together with every change made meanwhile: at most one
// write a second, however fast changes come, and none waits longer. Encoding and
// writing run on a background thread so that a long list never stalls the main
// thread; a file that cannot be read is moved aside rather than overwritten, so
// nothing the user had is lost.
class TaskStore
{
public:
    using Snapshot = std::function<QList<DownloadTask>()>;

    // `snapshot` yields the list as it is when a scheduled save runs.
    TaskStore(QString folder, Clock& clock, Snapshot snapshot);

    struct Loaded
    {
        // No list when tasks.json could not be read at all (on the first run, say).
        std::optional<QList<DownloadTask>> tasks;
        ActivityLog activity;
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
    void moveAside(const QString& path);

    QString m_folder;
    Clock& m_clock;
    Snapshot m_snapshot;
    ScheduledWork m_pendingSave;
    // One thread, so background writes land in the order they were made.
    std::unique_ptr<QThreadPool> m_writer;
};
