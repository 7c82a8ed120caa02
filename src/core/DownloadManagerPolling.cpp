// The once-a-second poll of aria2, the task state machine it drives, and the
// user's operations on tasks.
#include "core/DownloadManager.h"

#include "core/AppSettings.h"
#include "core/SafeFileName.h"
#include "engines/support/Log.h"
#include "intake/LinkClassifier.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrlQuery>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

bool isPolled(const DownloadTask& task)
{
    return task.kind != DownloadKind::video && task.gid
        && (task.status == DownloadStatus::queued || task.status == DownloadStatus::fetchingInfo
            || task.status == DownloadStatus::downloading || task.status == DownloadStatus::seeding);
}

// aria2 saves a magnet's metadata in the download folder as <info hash>.torrent.
std::optional<QString> metadataFileName(const QString& magnet)
{
    const QUrlQuery query(QUrl(magnet).query());
    for (const auto& [name, value] : query.queryItems(QUrl::FullyDecoded)) {
        if (name != u"xt"_s)
            continue;
        const QStringList parts = value.split(u':', Qt::SkipEmptyParts);
        if (parts.isEmpty())
            return std::nullopt;
        return parts.last().toLower() + u".torrent"_s;
    }
    return std::nullopt;
}

// A torrent's name as aria2c wrote it, whatever it holds, as long as it stays inside the
// download folder.
bool staysInside(const QString& name)
{
    return !name.isEmpty() && !QDir::isAbsolutePath(name)
        && !QDir::cleanPath(name).split(u'/').contains(u".."_s) && QDir::cleanPath(name) != u"."_s;
}

QString lastPathComponent(const QString& path)
{
    return QFileInfo(path).fileName();
}

// aria2 files a redirect it will not follow (to a file:// link, say) under its catch-all
// error code, the one most passing faults share; no later try would follow it either.
bool isRefusedRedirect(const Aria2Status& status)
{
    static const QRegularExpression refused(u"^(CUID#\\d+ - )?Redirect to .* failed\\."_s);
    return status.errorMessage && refused.match(*status.errorMessage).hasMatch();
}

} // namespace

void DownloadManager::schedulePoll()
{
    m_pollTimer = m_clock.schedule(pollInterval, [this] {
        schedulePoll();
        // Polls may overlap when aria2 is slow: each applies its answers as they come.
        poll();
    });
}

QCoro::Task<> DownloadManager::poll()
{
    QPointer self(this);
    QStringList gids;
    for (const DownloadTask& task : std::as_const(m_tasks)) {
        if (isPolled(task))
            gids << *task.gid;
    }
    if (!gids.isEmpty()) {
        const quint64 askedAt = m_statusChanges;
        const QHash<QString, Aria2Status> statuses = co_await m_aria2.statuses(gids);
        if (!self)
            co_return;
        applyAnswers(statuses, askedAt);
    }
    ++m_tick;
    if (m_tick % 20 == 0)
        applySchedule();
    updateTotals();
}

QCoro::Task<> DownloadManager::refresh(QString gid)
{
    QPointer self(this);
    const bool polled = std::any_of(
        m_tasks.cbegin(), m_tasks.cend(), [&gid](const DownloadTask& task) { return task.gid == gid && isPolled(task); });
    if (!polled)
        co_return;
    const quint64 askedAt = m_statusChanges;
    const std::optional<Aria2Status> status = co_await m_aria2.status(gid);
    if (!self || !status)
        co_return;
    applyAnswers({{status->gid, *status}}, askedAt);
    sumSpeeds();
    emit totalsChanged();
}

void DownloadManager::applyAnswers(const QHash<QString, Aria2Status>& statuses, quint64 askedAt)
{
    QHash<QString, int> rows;
    rows.reserve(m_tasks.size());
    for (int row = m_tasks.size() - 1; row >= 0; --row) {
        if (m_tasks[row].gid)
            rows.insert(*m_tasks[row].gid, row);
    }
    for (const Aria2Status& status : statuses) {
        const auto it = rows.constFind(status.gid);
        if (it == rows.cend() || m_tasks[*it].gid != status.gid)
            continue;
        // An answer from before the task was paused, held or restarted describes a job
        // that has been told otherwise since: "active" would undo a wait for the network.
        if (m_statusChangedAt.value(m_tasks[*it].id) > askedAt)
            continue;
        // Applying a status may complete, pause or re-add the task, but never moves rows.
        apply(status, *it);
    }
}

void DownloadManager::sumSpeeds()
{
    qint64 down = 0;
    qint64 up = 0;
    for (const DownloadTask& task : std::as_const(m_tasks)) {
        if (task.status == DownloadStatus::downloading)
            down += task.downloadSpeed;
        if (task.status == DownloadStatus::downloading || task.status == DownloadStatus::seeding)
            up += task.uploadSpeed;
    }
    m_totalDownloadSpeed = down;
    m_totalUploadSpeed = up;
}

void DownloadManager::updateTotals()
{
    const qint64 downloadBefore = m_totalDownloadSpeed;
    const qint64 uploadBefore = m_totalUploadSpeed;
    sumSpeeds();
    const auto steady = [](const QList<double>& history, qint64 speed) {
        return std::all_of(history.cbegin(), history.cend(), [speed](double sample) { return sample == double(speed); });
    };
    // While nothing moves, the history takes in one more sample like every one it holds
    // and stays as it was: the views have nothing to redraw.
    const bool still = m_totalDownloadSpeed == downloadBefore && m_totalUploadSpeed == uploadBefore
        && steady(m_downloadHistory, m_totalDownloadSpeed) && steady(m_uploadHistory, m_totalUploadSpeed);
    if (!still) {
        m_downloadHistory.removeFirst();
        m_downloadHistory.append(double(m_totalDownloadSpeed));
        m_uploadHistory.removeFirst();
        m_uploadHistory.append(double(m_totalUploadSpeed));
        emit totalsChanged();
    }
    emit ticked();
}

void DownloadManager::apply(const Aria2Status& status, int row)
{
    if (!status.followedBy.isEmpty()) {
        // A magnet's metadata is in: the real download goes on under a new GID.
        modify(row, [&](DownloadTask& task) {
            task.gid = status.followedBy.first();
            if (status.torrentName)
                task.title = *status.torrentName;
            if (task.directory) {
                if (const auto name = metadataFileName(task.source))
                    task.metadataPath = *task.directory + u'/' + *name;
            }
        });
        scheduleSave();
        return;
    }

    modify(row, [&](DownloadTask& task) {
        task.totalBytes = status.totalLength;
        task.completedBytes = status.completedLength;
        task.downloadSpeed = status.downloadSpeed;
        task.uploadSpeed = status.uploadSpeed;
        task.connections = status.connections;
        task.seeders = status.numSeeders;
        task.etaSeconds = status.downloadSpeed >= 1
            ? std::optional<int>(int((status.totalLength - status.completedLength) / status.downloadSpeed))
            : std::nullopt;
    });

    if (status.status == u"active"_s && pauseIfDiskFull(row))
        return;

    applyNames(status, row);

    const QString& word = status.status;
    if (word == u"active"_s) {
        const bool seeding = status.totalLength > 0 && status.isBitTorrent
            && status.completedLength >= status.totalLength;
        const bool wasSeeding = m_tasks[row].status == DownloadStatus::seeding;
        modify(row, [seeding](DownloadTask& task) {
            task.status = seeding ? DownloadStatus::seeding : DownloadStatus::downloading;
        });
        // Sharing alone keeps nobody's computer awake.
        if (seeding && !wasSeeding)
            updateSleepAssertion();
    } else if (word == u"waiting"_s) {
        modify(row, [](DownloadTask& task) { task.status = DownloadStatus::queued; });
    } else if (word == u"paused"_s) {
        const DownloadTask& task = m_tasks[row];
        if (!task.userPaused && task.status != DownloadStatus::paused) {
            // Only Vexlo pauses jobs, and this task was not paused by the user: a pause sent
            // for a wait (network, download hours) reached aria2 after the task had been
            // started again. Left alone, the task would stay paused with nobody to resume it.
            modify(row, [](DownloadTask& t) { t.status = DownloadStatus::queued; });
            startEngineTask(task.id);
        } else {
            modify(row, [](DownloadTask& t) { t.status = DownloadStatus::paused; });
        }
    } else if (word == u"complete"_s) {
        if (m_tasks[row].isTorrentLike() && status.torrentName && status.dir && staysInside(*status.torrentName)) {
            modify(row, [&](DownloadTask& task) { task.filePath = *status.dir + u'/' + *status.torrentName; });
        }
        markCompleted(row, status.filePaths);
    } else if (word == u"error"_s) {
        handleAria2Error(row, status);
    }
}

void DownloadManager::applyNames(const Aria2Status& status, int row)
{
    const DownloadTask& task = m_tasks[row];
    if (task.isTorrentLike()) {
        if (status.torrentName && !status.torrentName->isEmpty())
            modify(row, [&](DownloadTask& t) { t.title = *status.torrentName; });
        return;
    }
    if (task.kind != DownloadKind::http || status.filePaths.isEmpty())
        return;
    QString name = lastPathComponent(status.filePaths.first());
    if (task.partialSuffix.value_or(false) && name.endsWith(u".vexlo"_s))
        name.chop(6);
    if (name.isEmpty() || task.suggestedFilename == name)
        return;
    const QString shown = SafeFileName::withoutBidiControls(name);
    modify(row, [&](DownloadTask& t) {
        t.suggestedFilename = name;
        t.title = shown;
        t.category = FileCategories::from(shown);
    });
    scheduleSave();
}

void DownloadManager::handleAria2Error(int row, const Aria2Status& status)
{
    const std::optional<QString>& code = status.errorCode;
    const bool networkProblem = Aria2Engine::isNetworkError(code) || !isOnline();
    const DownloadTask& task = m_tasks[row];
    // aria2 cannot create a file under a server's name longer than a file name may be;
    // the name is the task's suggestion by now, and a new job asks for it cut to size.
    const bool overlongName = task.kind == DownloadKind::http && task.suggestedFilename
        && SafeFileName::forEngine(*task.suggestedFilename).size() < task.suggestedFilename->size()
        && !status.filePaths.isEmpty() && lastPathComponent(status.filePaths.first()) == *task.suggestedFilename;
    bool retry = false;
    if (overlongName)
        retry = true;
    else if (task.retryCount >= m_settings.maxRetries())
        retry = false;
    else if (isRefusedRedirect(status))
        retry = false;
    else if (networkProblem)
        retry = true;
    else
        retry = code == u"1"_s;

    if (!retry) {
        const QString message = status.errorMessage.value_or(u"aria2 error ("_s + code.value_or(u"?"_s) + u')');
        modify(row, [&](DownloadTask& t) {
            t.status = DownloadStatus::failed;
            t.errorMessage = message;
            t.downloadSpeed = 0;
        });
        Log::write(u"failed "_s + m_tasks[row].title + u": "_s + message);
        notifyFailed(m_tasks[row]);
        scheduleSave();
        updateSleepAssertion();
        return;
    }

    const bool online = isOnline();
    // The failed job goes now, not when the retry is due: a queued task is polled, and
    // every poll until then would report the same error again and count it as another.
    if (const std::optional<QString> failedGid = m_tasks[row].gid)
        m_aria2.remove(*failedGid);
    modify(row, [online, overlongName](DownloadTask& t) {
        if (!overlongName)
            ++t.retryCount;
        t.status = online ? DownloadStatus::queued : DownloadStatus::waitingNetwork;
        t.downloadSpeed = 0;
        t.gid.reset();
    });
    scheduleSave();
    const QUuid id = m_tasks[row].id;
    const auto delay = std::chrono::seconds(overlongName ? 0 : std::min(5 * m_tasks[row].retryCount, 60));
    QPointer self(this);
    m_clock.schedule(delay, [self, id] {
        if (!self)
            return;
        const auto row = self->index(id);
        // A task that went offline meanwhile comes back with the network instead.
        if (row && self->m_tasks[*row].status == DownloadStatus::queued)
            self->startEngineTask(id);
    }).detach();
}

void DownloadManager::pauseInternal(int row, DownloadStatus status)
{
    modify(row, [status](DownloadTask& task) {
        task.status = status;
        task.downloadSpeed = 0;
        task.uploadSpeed = 0;
        task.etaSeconds.reset();
    });
    const DownloadTask& task = m_tasks[row];
    if (task.kind == DownloadKind::video) {
        m_video.stop(task.id);
        m_lastVideoUpdate.remove(task.id);
        pumpVideoQueue();
    } else if (task.gid) {
        m_aria2.pause(*task.gid);
    }
    scheduleSave();
    updateSleepAssertion();
}

void DownloadManager::pause(const QUuid& id)
{
    const auto row = index(id);
    if (!row)
        return;
    modify(*row, [](DownloadTask& task) { task.userPaused = true; });
    pauseInternal(*row, DownloadStatus::paused);
}

void DownloadManager::pauseAll()
{
    for (int row = 0; row < m_tasks.size(); ++row) {
        if (canPause(m_tasks[row].status)) {
            modify(row, [](DownloadTask& task) { task.userPaused = true; });
            pauseInternal(row, DownloadStatus::paused);
        }
    }
}

void DownloadManager::resume(const QUuid& id)
{
    const auto row = index(id);
    if (!row)
        return;
    const DownloadStatus status = m_tasks[*row].status;
    if (!canResume(status) && status != DownloadStatus::queued)
        return;
    const bool blocked = m_settings.scheduleBlocksNow();
    modify(*row, [blocked](DownloadTask& task) {
        task.retryCount = 0;
        if (blocked)
            task.ignoreSchedule = true;
    });
    start(id);
}

void DownloadManager::resumeAll()
{
    QList<QUuid> ids;
    for (const DownloadTask& task : std::as_const(m_tasks)) {
        if (canResume(task.status))
            ids << task.id;
    }
    for (const QUuid& id : ids)
        resume(id);
}

void DownloadManager::remove(const QUuid& id, bool withFiles)
{
    const auto row = index(id);
    if (!row)
        return;
    const DownloadTask task = m_tasks[*row];
    removeTaskAt(*row);
    if (task.kind == DownloadKind::video) {
        m_video.stop(task.id);
        m_lastVideoUpdate.remove(task.id);
    }
    // A question about a video that is gone would otherwise hold back the next one until
    // someone answered it.
    const bool beingAsked = !m_qualityPrompts.isEmpty() && m_qualityPrompts.first() == task.id;
    m_qualityPrompts.removeAll(task.id);
    if (beingAsked)
        presentNextQualityPrompt();
    // A made-up download has no job and no files: its link is not even a path.
    if (m_demo)
        return;
    [](QPointer<DownloadManager> self, DownloadTask task, bool withFiles) -> QCoro::Task<> {
        if (task.gid && self)
            co_await self->m_aria2.remove(*task.gid);
        if (withFiles)
            deleteFiles(task);
        if (self)
            self->releaseFolder(task);
        if (task.kind == DownloadKind::torrent)
            QFile::remove(task.source);
    }(this, task, withFiles);
    pumpVideoQueue();
    scheduleSave();
    updateSleepAssertion();
}

void DownloadManager::clearCompleted()
{
    for (int row = m_tasks.size() - 1; row >= 0; --row) {
        if (m_tasks[row].status == DownloadStatus::completed)
            removeTaskAt(row);
    }
    scheduleSave();
}

bool DownloadManager::updateLink(const QUuid& id, const QString& newLink)
{
    const QString link = newLink.trimmed();
    const auto row = index(id);
    if (!row || m_tasks[*row].kind != DownloadKind::http || m_tasks[*row].status == DownloadStatus::completed
        || LinkClassifier::kind(link, false) != DownloadKind::http)
        return false;
    const std::optional<QString> oldGid = m_tasks[*row].gid;
    modify(*row, [&](DownloadTask& task) {
        task.source = link;
        task.gid.reset();
        task.retryAt.reset();
        task.errorMessage.reset();
        task.retryCount = 0;
        task.downloadSpeed = 0;
        task.status = DownloadStatus::paused;
    });
    scheduleSave();
    Log::write(u"update link "_s + m_tasks[*row].title + u" -> "_s + Log::redact(link));
    // Same directory and file name: the new job continues from the bytes on disk.
    [](QPointer<DownloadManager> self, std::optional<QString> oldGid, QUuid id) -> QCoro::Task<> {
        if (oldGid && self)
            co_await self->m_aria2.remove(*oldGid);
        if (self)
            self->start(id);
    }(this, oldGid, id);
    return true;
}
