// Video pages: the queue of yt-dlp downloads, their events, their retries and
// the quality question asked before a new video starts.
#include "core/DownloadManager.h"

#include "core/AppSettings.h"
#include "engines/support/Log.h"
#include "engines/support/Paths.h"
#include "engines/tools/BinaryManager.h"
#include "platform/QualityAsker.h"

#include <climits>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int maxRunningVideos = 3;
constexpr Clock::Duration progressThrottle = std::chrono::milliseconds(250);

} // namespace

void DownloadManager::pumpVideoQueue()
{
    if (m_demo)
        return;
    const bool waiting = std::any_of(m_tasks.cbegin(), m_tasks.cend(), [](const DownloadTask& task) {
        return task.kind == DownloadKind::video && task.status == DownloadStatus::queued;
    });
    // Most pumps follow a change to some other download: the tools are looked up on
    // disk only when a video waits for them.
    if (!waiting)
        return;
    if (!BinaryManager::path(BinaryManager::Tool::ytdlp) || !BinaryManager::path(BinaryManager::Tool::ffmpeg)) {
        emit videoToolsNeeded();
        return;
    }
    int running = int(std::count_if(m_tasks.cbegin(), m_tasks.cend(), [this](const DownloadTask& task) {
        return task.kind == DownloadKind::video && m_video.isRunning(task.id);
    }));
    const int limit = std::clamp(m_settings.maxConcurrent(), 1, maxRunningVideos);
    const QDateTime now = m_clock.now();
    // Oldest first: the list is newest first.
    for (int row = m_tasks.size() - 1; row >= 0; --row) {
        const DownloadTask& task = m_tasks[row];
        if (task.kind != DownloadKind::video || task.status != DownloadStatus::queued)
            continue;
        if (m_video.isRunning(task.id) || (task.retryAt && *task.retryAt > now) || m_qualityPrompts.contains(task.id))
            continue;
        if (running >= limit)
            break;
        launchVideo(row);
        ++running;
    }
}

void DownloadManager::launchVideo(int row)
{
    const QString directory = m_paths.folder(m_tasks[row].category);
    modify(row, [&](DownloadTask& task) {
        task.status = DownloadStatus::fetchingInfo;
        task.directory = directory;
        task.retryAt.reset();
    });
    const int limit = m_settings.effectiveSpeedLimitKB();
    const int fragments = m_settings.smartSpeed() && limit == 0 ? 8 : 4;
    const QUuid id = m_tasks[row].id;
    QPointer self(this);
    const auto started = m_video.start(m_tasks[row], directory, m_settings.cookiesFromBrowser(), limit, fragments,
                                       [self, id](const VideoEvent& event) {
                                           if (self)
                                               self->handleVideo(event, id);
                                       });
    if (!started) {
        modify(row, [&](DownloadTask& task) {
            task.status = DownloadStatus::failed;
            task.errorMessage = started.error().message;
        });
    }
}

void DownloadManager::handleVideo(const VideoEvent& event, const QUuid& id)
{
    const auto row = index(id);
    if (!row)
        return;
    if (const auto* title = std::get_if<VideoTitle>(&event)) {
        modify(*row, [&](DownloadTask& task) { task.title = title->text; });
    } else if (const auto* file = std::get_if<VideoFile>(&event)) {
        // Only a file in the video's own folder is the task's: any other would be
        // verified, revealed and trashed as if it were.
        const std::optional<QString>& directory = m_tasks[*row].directory;
        if (!directory || !Paths::isInside(file->path, *directory)) {
            m_video.stop(id);
            m_lastVideoUpdate.remove(id);
            modify(*row, [](DownloadTask& task) {
                task.status = DownloadStatus::failed;
                task.errorMessage = tr("yt-dlp reported a file outside the download folder");
                task.downloadSpeed = 0;
            });
            notifyFailed(m_tasks[*row]);
            Log::write(u"failed "_s + m_tasks[*row].title + u": file outside the download folder: "_s
                       + Log::redact(file->path));
            pumpVideoQueue();
            scheduleSave();
            updateSleepAssertion();
            return;
        }
        modify(*row, [&](DownloadTask& task) { task.filePath = file->path; });
    } else if (const auto* progress = std::get_if<VideoProgress>(&event)) {
        const DownloadStatus status = m_tasks[*row].status;
        if (status != DownloadStatus::downloading && status != DownloadStatus::fetchingInfo
            && status != DownloadStatus::processing)
            return;
        const QDateTime now = m_clock.now();
        const auto last = m_lastVideoUpdate.constFind(id);
        // yt-dlp reports far more often than a list needs redrawing.
        if (last != m_lastVideoUpdate.cend() && last->msecsTo(now) < progressThrottle.count())
            return;
        m_lastVideoUpdate.insert(id, now);
        modify(*row, [&](DownloadTask& task) {
            task.status = DownloadStatus::downloading;
            task.completedBytes = progress->downloaded;
            task.totalBytes = std::max(progress->total, progress->downloaded);
            task.downloadSpeed = progress->speed;
            task.etaSeconds = progress->eta ? std::optional<int>(int(std::min<qint64>(*progress->eta, INT_MAX))) : std::nullopt;
        });
    } else if (std::holds_alternative<VideoProcessing>(event)) {
        modify(*row, [](DownloadTask& task) {
            task.status = DownloadStatus::processing;
            task.downloadSpeed = 0;
        });
    } else if (const auto* finished = std::get_if<VideoFinished>(&event)) {
        m_lastVideoUpdate.remove(id);
        // Failed already, for a file it named outside its folder.
        if (m_tasks[*row].status == DownloadStatus::failed)
            return;
        modify(*row, [](DownloadTask& task) { task.downloadSpeed = 0; });
        if (finished->success) {
            markCompleted(*row, {});
        } else {
            const DownloadTask& task = m_tasks[*row];
            const bool online = isOnline();
            if (task.retryCount >= m_settings.maxRetries() || (online && !looksTransient(finished->error))) {
                modify(*row, [&](DownloadTask& t) {
                    t.status = DownloadStatus::failed;
                    t.errorMessage = finished->error;
                });
                notifyFailed(m_tasks[*row]);
            } else {
                const auto delay = std::chrono::seconds(std::min(5 * (task.retryCount + 1), 60));
                modify(*row, [&](DownloadTask& t) {
                    ++t.retryCount;
                    t.status = online ? DownloadStatus::queued : DownloadStatus::waitingNetwork;
                    t.retryAt = m_clock.now().addSecs(delay.count());
                });
                QPointer self(this);
                m_clock.schedule(delay + std::chrono::milliseconds(100), [self] {
                    if (self)
                        self->pumpVideoQueue();
                }).detach();
            }
        }
        pumpVideoQueue();
        scheduleSave();
        updateSleepAssertion();
    }
}

bool DownloadManager::looksTransient(const std::optional<QString>& error)
{
    if (!error)
        return false;
    const QString text = error->toLower();
    static const QStringList marks {u"timed out"_s, u"connection"_s, u"network"_s,           u"temporary"_s,
                                    u"reset"_s,     u"http error 5"_s, u"unable to download"_s};
    return std::any_of(marks.cbegin(), marks.cend(), [&](const QString& mark) { return text.contains(mark); });
}

void DownloadManager::presentNextQualityPrompt()
{
    while (!m_qualityPrompts.isEmpty()) {
        const QUuid id = m_qualityPrompts.first();
        const auto row = index(id);
        // A task removed while waiting for its question must not hold back the others.
        if (!row) {
            m_qualityPrompts.removeAll(id);
            continue;
        }
        const DownloadTask& task = m_tasks[*row];
        const VideoQuality current = task.video ? task.video->quality : m_settings.defaultVideoQuality();
        if (m_desktop.qualityAsker && m_desktop.qualityAsker->askQuality(id, task.title, current))
            return;
        m_qualityPrompts.removeAll(id);
        start(id);
    }
}

void DownloadManager::chooseQuality(std::optional<VideoQuality> quality, const QUuid& id)
{
    if (!m_qualityPrompts.contains(id))
        return;
    m_qualityPrompts.removeAll(id);
    if (const auto row = index(id)) {
        if (quality) {
            modify(*row, [&](DownloadTask& task) {
                VideoOptions options = task.video.value_or(
                    VideoOptions {*quality, false, false, VideoOptions::defaultSubtitleLangs()});
                options.quality = *quality;
                task.video = options;
                task.category = isAudioOnly(*quality) ? FileCategory::music : FileCategory::videos;
            });
        }
        start(id);
    }
    presentNextQualityPrompt();
}

void DownloadManager::failQueuedVideos(const QString& message)
{
    for (int row = 0; row < m_tasks.size(); ++row) {
        const DownloadTask& task = m_tasks[row];
        if (task.kind == DownloadKind::video && task.status == DownloadStatus::queued && !m_video.isRunning(task.id)) {
            modify(row, [&](DownloadTask& t) {
                t.status = DownloadStatus::failed;
                t.errorMessage = message;
            });
        }
    }
    scheduleSave();
    updateSleepAssertion();
}
