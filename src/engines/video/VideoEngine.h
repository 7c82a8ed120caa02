#pragma once

#include "core/Expected.h"
#include "engines/video/VideoError.h"
#include "engines/video/VideoEvent.h"
#include "engines/video/VideoInfo.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QUuid>

#include <chrono>
#include <functional>

class Clock;
class VideoChild;
struct DownloadTask;

// Runs one yt-dlp child per video download and turns what it writes into events.
// Events reach the caller on the engine's (main) thread, in the order each pipe
// produced them; `finished` comes last and never for a download that was stopped.
class VideoEngine final : public QObject
{
    Q_OBJECT

public:
    using Event = VideoEvent;
    using Progress = VideoProgress;
    using Info = VideoInfo;
    using EventHandler = std::function<void(const VideoEvent&)>;

    // How long a stopped child may take to wind down before it is terminated.
    static constexpr std::chrono::seconds stopGrace {3};

    explicit VideoEngine(Clock& clock, QObject* parent = nullptr);
    Q_DISABLE_COPY_MOVE(VideoEngine)
    ~VideoEngine() override;

    // The page's metadata, without downloading. Resumes on the calling thread.
    static QCoro::Task<Expected<VideoInfo, VideoError>> fetchInfo(QString url, QString cookiesFromBrowser);

    // Launches yt-dlp for `task` and returns once it runs. `cookiesFromBrowser` empty: none;
    // `limitKB` below 1: no limit; `fragments`: fragments fetched in parallel.
    Expected<void, VideoError> start(const DownloadTask& task, const QString& directory,
        const QString& cookiesFromBrowser, int limitKB, int fragments, EventHandler onEvent);

    // Stops a download without reporting its end. Safe from any thread.
    void stop(const QUuid& id);
    void stopAll();
    bool isRunning(const QUuid& id) const;

signals:
    // A child is gone, stopped or not: its place in the queue is free. Delivered on the
    // engine's thread after the child's own events.
    void childEnded(const QUuid& id);

private:
    void childExited(const QUuid& id, VideoChild* child, bool normalExit, int status, const EventHandler& onEvent);
    void post(const EventHandler& onEvent, const VideoEvent& event);

    Clock& m_clock;
    mutable QMutex m_lock;
    // Guarded by m_lock.
    QHash<QUuid, QPointer<VideoChild>> m_processes;
    QSet<QUuid> m_interrupted;
};
