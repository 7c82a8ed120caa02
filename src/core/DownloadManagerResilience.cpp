// Network drops, wake-ups, full disks and a crashed engine.
#include "core/DownloadManager.h"

#include "core/AppSettings.h"
#include "core/NetworkMonitor.h"
#include "engines/support/Log.h"
#include "platform/DiskSpace.h"
#include "platform/Notifier.h"
#include "platform/SleepInhibitor.h"
#include "ui/Fmt.h"

using namespace Qt::Literals::StringLiterals;

namespace {

QString bytesOrDash(qint64 bytes)
{
    return bytes >= 1 ? Fmt::bytes(bytes) : u"\u2014"_s;
}

} // namespace

bool DownloadManager::isOnline() const
{
    return m_desktop.network.isOnline();
}

void DownloadManager::networkChanged(bool online)
{
    if (!m_settings.autoResumeOnNetwork())
        return;
    if (online) {
        resumeInterrupted(u"network"_s);
        return;
    }
    for (int row = 0; row < m_tasks.size(); ++row) {
        const DownloadTask& task = m_tasks[row];
        const bool running = task.status == DownloadStatus::queued || task.status == DownloadStatus::fetchingInfo
            || task.status == DownloadStatus::downloading || task.status == DownloadStatus::seeding;
        if (running && !task.userPaused)
            pauseInternal(row, DownloadStatus::waitingNetwork);
    }
}

void DownloadManager::resumeInterrupted(const QString& reason)
{
    const QList<DownloadTask> snapshot = m_tasks;
    for (const DownloadTask& task : snapshot) {
        if (task.userPaused)
            continue;
        if (task.status == DownloadStatus::waitingNetwork)
            start(task.id);
        // A failure caused by the sleep itself deserves another chance.
        else if (task.status == DownloadStatus::failed && reason == u"wake"_s && task.errorMessage
                 && !task.errorMessage->isEmpty() && task.retryCount < m_settings.maxRetries())
            start(task.id);
    }
}

bool DownloadManager::hasRoomFor(const QString& folder, qint64 bytes) const
{
    if (!m_desktop.diskSpace)
        return true;
    const auto available = m_desktop.diskSpace->available(folder);
    return !available || *available >= bytes + diskMargin;
}

bool DownloadManager::pauseIfDiskFull(int row)
{
    const DownloadTask& task = m_tasks[row];
    // Before the first answer from the server there is neither a size to weigh nor
    // anything written.
    if (!m_desktop.diskSpace || (task.totalBytes <= 0 && task.completedBytes <= 0))
        return false;
    const auto available = m_desktop.diskSpace->available(task.directory.value_or(m_settings.baseFolderPath()));
    if (!available)
        return false;
    const qint64 needed = std::max<qint64>(0, task.totalBytes - task.completedBytes);
    // The size a download declares is weighed once per start; after that the margin
    // itself is watched, as a response may hold far more than it declared (a
    // compressed body inflates as it is written).
    const bool weighSize = task.totalBytes > 0 && !m_spaceChecked.contains(task.id);
    if (weighSize)
        m_spaceChecked.insert(task.id);
    if (*available >= (weighSize ? needed : 0) + diskMargin)
        return false;

    const qint64 free = std::max<qint64>(0, *available);
    modify(row, [](DownloadTask& t) { t.userPaused = true; });
    pauseInternal(row, DownloadStatus::paused);
    modify(row, [&](DownloadTask& t) {
        t.errorMessage = tr("Not enough disk space: needs %1, %2 free").arg(bytesOrDash(needed), bytesOrDash(free));
    });
    const DownloadTask& paused = m_tasks[row];
    Log::write(u"paused, disk full: "_s + paused.title + u" needs "_s + QString::number(needed) + u" free "_s
               + QString::number(free));
    m_desktop.notifier.post(Notifier::Notification {
        u"space-"_s + paused.id.toString(QUuid::WithoutBraces).toUpper(),
        tr("Not enough disk space"),
        paused.title + u": "_s + tr("needs %1, %2 free").arg(bytesOrDash(needed), bytesOrDash(free)),
        QString(),
    });
    scheduleSave();
    return true;
}

QCoro::Task<> DownloadManager::recoverEngine()
{
    QPointer self(this);
    m_engineReady = false;
    emit engineReadyChanged();
    const auto restarted = co_await m_aria2.restart(aria2Config());
    if (!self)
        co_return;
    if (!restarted) {
        m_engineError = tr("aria2 stopped unexpectedly: %1").arg(restarted.error().description());
        emit engineErrorChanged();
        co_return;
    }
    m_engineReady = true;
    emit engineReadyChanged();
    resendSpeedOptions();
    // The new aria2 knows none of the old jobs: each gets a new one that continues
    // from the bytes on disk.
    const QList<DownloadTask> snapshot = m_tasks;
    for (const DownloadTask& task : snapshot) {
        const bool working = task.status == DownloadStatus::queued || task.status == DownloadStatus::fetchingInfo
            || task.status == DownloadStatus::downloading || task.status == DownloadStatus::seeding
            || task.status == DownloadStatus::processing;
        if (task.kind == DownloadKind::video || !working)
            continue;
        co_await startEngineTask(task.id);
        if (!self)
            co_return;
    }
}

void DownloadManager::updateSleepAssertion()
{
    // Seeding alone does not keep the computer awake, nor does a made-up download.
    const bool working = !m_demo && activeCount() > 0;
    SleepInhibitor& inhibitor = m_desktop.sleepInhibitor;
    if (working && !inhibitor.isHeld())
        inhibitor.hold(u"Vexlo is downloading"_s);
    else if (!working && inhibitor.isHeld())
        inhibitor.release();
}
