#include "core/TaskStore.h"

#include "core/AtomicFile.h"
#include "engines/support/Log.h"

#include <QFile>
#include <QFileInfo>

TaskStore::TaskStore(QString folder, Clock& clock, Snapshot snapshot)
    : m_folder(std::move(folder))
    , m_clock(clock)
    , m_snapshot(std::move(snapshot))
    , m_writer(std::make_unique<QThreadPool>())
{
    m_writer->setMaxThreadCount(1);
}

QString TaskStore::tasksPath() const
{
    return m_folder + QStringLiteral("/tasks.json");
}

QString TaskStore::activityPath() const
{
    return m_folder + QStringLiteral("/activity.json");
}

TaskStore::Loaded TaskStore::load()
{
    Loaded loaded;
    QFile activityFile(activityPath());
    if (activityFile.open(QIODevice::ReadOnly)) {
        const QByteArray content = activityFile.readAll();
        activityFile.close();
        if (auto activity = decodeActivity(content))
            loaded.activity = std::move(*activity);
        else
            moveAside(activityPath());
    }
    QFile tasksFile(tasksPath());
    if (tasksFile.open(QIODevice::ReadOnly)) {
        const QByteArray content = tasksFile.readAll();
        tasksFile.close();
        loaded.tasks = decodeTaskList(content);
        if (!loaded.tasks) {
            moveAside(tasksPath());
            loaded.tasks.emplace();
        }
    }
    return loaded;
}

void TaskStore::moveAside(const QString& path)
{
    const QString stamp = m_clock.now().toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
    const QString target = path + QStringLiteral(".broken-") + stamp;
    QFile::remove(target);
    if (QFile::rename(path, target))
        Log::write(QStringLiteral("unreadable %1 kept as %2").arg(QFileInfo(path).fileName(), QFileInfo(target).fileName()));
}

void TaskStore::scheduleSave()
{
    // The pending save takes the list as it is when it runs, so it already carries this
    // change. Putting it off again would let a steady stream of changes (links arriving
    // one after another) keep all of them off the disk until the stream stops.
    if (m_pendingSave.isPending())
        return;
    m_pendingSave = m_clock.schedule(saveDelay, [this] {
        // The copy is cheap (the list shares its data); encoding is not.
        m_writer->start([tasks = m_snapshot(), path = tasksPath()] { AtomicFile::write(path, encodeTaskList(tasks)); });
    });
}

bool TaskStore::saveNow()
{
    m_pendingSave.cancel();
    waitForPendingWrites();
    return AtomicFile::write(tasksPath(), encodeTaskList(m_snapshot()));
}

void TaskStore::waitForPendingWrites()
{
    m_writer->waitForDone();
}

bool TaskStore::saveActivity(const ActivityLog& activity)
{
    return AtomicFile::write(activityPath(), encodeActivity(activity));
}
