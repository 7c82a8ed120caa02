#include "core/DownloadManager.h"

#include "core/AppSettings.h"
#include "core/NetworkMonitor.h"
#include "engines/support/Log.h"
#include "engines/support/Paths.h"
#include "engines/tools/BinaryManager.h"
#include "platform/Notifier.h"
#include "platform/SleepInhibitor.h"

#include <cstdio>

DownloadManager::DownloadManager(AppSettings& settings, const Paths& paths, Clock& clock, Desktop desktop,
                                 QObject* parent)
    : QObject(parent)
    , m_settings(settings)
    , m_paths(paths)
    , m_clock(clock)
    , m_desktop(desktop)
    , m_aria2(clock)
    , m_video(clock)
    , m_store(Paths::support(), clock, [this] { return m_tasks; })
    , m_downloadHistory(historyLength, 0.0)
    , m_uploadHistory(historyLength, 0.0)
{
    connect(&m_desktop.network, &NetworkMonitor::onlineChanged, this, &DownloadManager::countersChanged);
    m_store.setReporter([this](const std::optional<QString>& problem) { reportStorage(problem); });
    // A stopped child counts against the limit until it has exited: its end makes room.
    connect(&m_video, &VideoEngine::childEnded, this, &DownloadManager::pumpVideoQueue);
}

DownloadManager::~DownloadManager() = default;

QCoro::Task<> DownloadManager::bootstrap()
{
    QPointer self(this);
    BinaryManager::prepare();
    emit toolsPrepared();
    if (!self)
        co_return;
    m_paths.createCategoryFolders();
    load();

    const auto started = co_await m_aria2.start(aria2Config());
    if (!self)
        co_return;
    if (started) {
        m_engineReady = true;
        emit engineReadyChanged();
    } else {
        m_engineError = started.error().description();
        emit engineErrorChanged();
        const QByteArray line = "Vexlo: aria2 start failed: " + m_engineError.toUtf8();
        qWarning("%s", line.constData());
        std::printf("%s\n", line.constData());
        std::fflush(stdout);
    }

    connect(&m_aria2, &Aria2Engine::unexpectedExit, this, [this] { recoverEngine(); });
    connect(&m_aria2, &Aria2Engine::downloadEnded, this, [this](const QString& gid) { refresh(gid); });
    connect(&m_desktop.network, &NetworkMonitor::onlineChanged, this, &DownloadManager::networkChanged);
    connect(&m_desktop.network, &NetworkMonitor::woke, this, [this] { resumeInterrupted(QStringLiteral("wake")); });

    restoreAfterLaunch();
    // The network may have gone while aria2c started, before anyone listened.
    if (!isOnline())
        networkChanged(false);
    schedulePoll();
    observeSettings();
    if (m_settings.autoUpdateYtDlp())
        BinaryManager::updateYtDlpIfNeeded(false, m_settings, m_clock);
}

void DownloadManager::shutdown()
{
    if (m_demo)
        return;
    m_pollTimer.cancel();
    m_video.stopAll();
    m_aria2.shutdown();
    saveNow();
}

void DownloadManager::loadDemo(DemoMode::State state)
{
    m_demo = true;
    // The views show the engine as a demo pretends it: ready. None runs.
    m_engineReady = true;
    m_tasks = std::move(state.tasks);
    m_activity = std::move(state.activity);
    m_downloadHistory = std::move(state.downloadHistory);
    m_uploadHistory = std::move(state.uploadHistory);
    sumSpeeds();
    emit demoChanged();
    emit engineReadyChanged();
    emit taskListReset();
    emit countersChanged();
    emit totalsChanged();
}

void DownloadManager::load()
{
    TaskStore::Loaded loaded = m_store.load();
    if (!loaded.problems.isEmpty())
        reportStorage(loaded.problems.join(u'\n'));
    m_activity = std::move(loaded.activity);
    if (loaded.tasks) {
        m_tasks = std::move(*loaded.tasks);
        emit taskListReset();
        emit countersChanged();
    }
}

Aria2LaunchConfig DownloadManager::aria2Config() const
{
    return Aria2LaunchConfig {
        m_settings.maxConcurrent(),
        m_settings.connectionsPerServer(),
        m_settings.effectiveSpeedLimitKB(),
        m_settings.seedAfterComplete(),
        m_settings.seedRatio(),
        m_settings.btListenPort(),
        m_settings.enableDHT(),
        m_settings.maxRetries(),
    };
}

void DownloadManager::restoreAfterLaunch()
{
    for (int row = 0; row < m_tasks.size(); ++row) {
        modify(row, [this](DownloadTask& task) {
            const bool keep = task.status == DownloadStatus::completed || task.status == DownloadStatus::failed
                || (task.status == DownloadStatus::paused && task.userPaused);
            if (!keep) {
                // The engine of the last run is gone, and its job numbers with it.
                task.gid.reset();
                task.status = m_settings.resumeOnLaunch() && !task.userPaused ? DownloadStatus::queued
                                                                                : DownloadStatus::paused;
            }
            task.downloadSpeed = 0;
            task.uploadSpeed = 0;
        });
    }
    QList<QUuid> queued;
    for (const DownloadTask& task : std::as_const(m_tasks)) {
        if (task.status == DownloadStatus::queued)
            queued << task.id;
    }
    for (const QUuid& id : queued)
        start(id);
}

std::optional<int> DownloadManager::index(const QUuid& id) const
{
    for (int row = 0; row < m_tasks.size(); ++row) {
        if (m_tasks[row].id == id)
            return row;
    }
    return std::nullopt;
}

std::optional<DownloadTask> DownloadManager::task(const QUuid& id) const
{
    const auto row = index(id);
    return row ? std::optional(m_tasks[*row]) : std::nullopt;
}

void DownloadManager::insertTask(DownloadTask task)
{
    m_tasks.prepend(std::move(task));
    emit taskInserted(0);
    emit countersChanged();
}

void DownloadManager::removeTaskAt(int row)
{
    m_statusChangedAt.remove(m_tasks[row].id);
    m_tasks.removeAt(row);
    emit taskRemoved(row);
    emit countersChanged();
}

namespace {

int countWhere(const QList<DownloadTask>& tasks, std::initializer_list<DownloadStatus> statuses)
{
    return int(std::count_if(tasks.begin(), tasks.end(), [&](const DownloadTask& task) {
        return std::find(statuses.begin(), statuses.end(), task.status) != statuses.end();
    }));
}

} // namespace

int DownloadManager::downloadingCount() const
{
    return countWhere(m_tasks, {DownloadStatus::downloading, DownloadStatus::fetchingInfo, DownloadStatus::processing});
}

int DownloadManager::waitingCount() const
{
    return countWhere(m_tasks, {DownloadStatus::queued, DownloadStatus::waitingNetwork, DownloadStatus::scheduled});
}

int DownloadManager::seedingCount() const
{
    return countWhere(m_tasks, {DownloadStatus::seeding});
}

int DownloadManager::activeCount() const
{
    return countWhere(m_tasks, {DownloadStatus::queued, DownloadStatus::fetchingInfo, DownloadStatus::downloading,
                                DownloadStatus::processing});
}

void DownloadManager::scheduleSave()
{
    if (!m_demo)
        m_store.scheduleSave();
}

void DownloadManager::saveNow()
{
    if (!m_demo)
        m_store.saveNow();
}

void DownloadManager::reportStorage(const std::optional<QString>& problem)
{
    const QString text = problem.value_or(QString());
    if (text == m_storageError)
        return;
    m_storageError = text;
    emit storageErrorChanged();
    if (problem)
        m_desktop.notifier.post(Notifier::Notification {QStringLiteral("storage"), tr("Vexlo has a problem with its saved downloads"), *problem, QString()});
}
