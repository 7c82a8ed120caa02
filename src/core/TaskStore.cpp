#include "core/TaskStore.h"

#include "core/AtomicFile.h"
#include "engines/support/Log.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Writes the list and, when given, the activity; the reason of the first failure.
std::optional<QString> writeAll(const QString& tasksPath, const QList<DownloadTask>& tasks,
                                const QString& activityPath, const std::optional<ActivityLog>& activity)
{
    QString error;
    if (!AtomicFile::write(tasksPath, encodeTaskList(tasks), &error))
        return QFileInfo(tasksPath).fileName() + QStringLiteral(": ") + error;
    if (activity && !AtomicFile::write(activityPath, encodeActivity(*activity), &error))
        return QFileInfo(activityPath).fileName() + QStringLiteral(": ") + error;
    return std::nullopt;
}

} // namespace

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
    if (const auto content = read(activityPath(), loaded)) {
        if (auto activity = decodeActivity(*content))
            loaded.activity = std::move(*activity);
        else
            moveAside(activityPath(), tr("not a list Vexlo can read"), loaded);
    }
    const QFileInfo tasks(tasksPath());
    const bool tasksThere = tasks.exists() || tasks.isSymLink();
    if (const auto content = read(tasksPath(), loaded)) {
        loaded.tasks = decodeTaskList(*content);
        if (!loaded.tasks)
            moveAside(tasksPath(), tr("not a list Vexlo can read"), loaded);
    }
    // A list that was there but could not be read starts empty, its file kept aside.
    if (tasksThere && !loaded.tasks)
        loaded.tasks.emplace();
    return loaded;
}

std::optional<QByteArray> TaskStore::read(const QString& path, Loaded& loaded)
{
    const QFileInfo info(path);
    // Not there yet: the first run.
    if (!info.exists() && !info.isSymLink())
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        moveAside(path, file.errorString(), loaded);
        return std::nullopt;
    }
    return file.readAll();
}

void TaskStore::moveAside(const QString& path, const QString& reason, Loaded& loaded)
{
    const QString stamp = m_clock.now().toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
    const QString target = path + QStringLiteral(".broken-") + stamp;
    const QString name = QFileInfo(path).fileName();
    QFile::remove(target);
    // A folder where the file belongs is kept aside as well as a file.
    if (QDir().rename(path, target)) {
        Log::write(QStringLiteral("unreadable %1 kept as %2 (%3)").arg(name, QFileInfo(target).fileName(), reason));
        loaded.problems << tr("%1 could not be read (%2). It was kept as %3.").arg(name, reason, target);
    } else {
        Log::write(QStringLiteral("unreadable %1 (%2) could not be moved aside").arg(name, reason));
        loaded.problems << tr("%1 could not be read (%2), nor moved aside; changes cannot be saved.").arg(path, reason);
    }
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
        m_writer->start([this, tasks = m_snapshot(), activity = std::exchange(m_unsavedActivity, std::nullopt),
                         tasksPath = tasksPath(), activityPath = activityPath()] {
            const std::optional<QString> error = writeAll(tasksPath, tasks, activityPath, activity);
            QMetaObject::invokeMethod(&m_context, [this, error, activity] {
                if (error && activity && !m_unsavedActivity)
                    m_unsavedActivity = activity;
                written(error);
            }, Qt::QueuedConnection);
        });
    });
}

bool TaskStore::saveNow()
{
    m_pendingSave.cancel();
    waitForPendingWrites();
    const std::optional<QString> error =
        writeAll(tasksPath(), m_snapshot(), activityPath(), std::exchange(m_unsavedActivity, std::nullopt));
    report(error);
    return !error;
}

void TaskStore::waitForPendingWrites()
{
    m_writer->waitForDone();
}

bool TaskStore::saveActivity(const ActivityLog& activity)
{
    QString error;
    if (AtomicFile::write(activityPath(), encodeActivity(activity), &error))
        return true;
    m_unsavedActivity = activity;
    written(QFileInfo(activityPath()).fileName() + QStringLiteral(": ") + error);
    return false;
}

void TaskStore::written(const std::optional<QString>& error)
{
    report(error);
    if (error)
        scheduleSave();
}

void TaskStore::report(const std::optional<QString>& error)
{
    const bool changed = bool(error) != bool(m_failure);
    m_failure = error;
    if (!changed)
        return;
    if (error)
        Log::write(QStringLiteral("save failed, trying again: ") + *error);
    else
        Log::write(QStringLiteral("saved again"));
    if (m_reporter)
        m_reporter(error ? std::optional(tr("Vexlo cannot save its downloads (%1). It keeps trying.").arg(*error))
                         : std::nullopt);
}
