#include "engines/video/VideoEngine.h"

#include "core/Clock.h"
#include "core/DownloadTask.h"
#include "engines/tools/BinaryManager.h"
#include "engines/tools/ProcessRunner.h"
#include "engines/video/VideoArguments.h"
#include "engines/video/VideoChild.h"

#include <QProcessEnvironment>

namespace {

// Vexlo's own environment, but yt-dlp finds only Vexlo's tools and the system's, never
// whatever the user's PATH would put first (an older ffmpeg, another yt-dlp).
QProcessEnvironment childEnvironment()
{
    QStringList folders {BinaryManager::toolsFolder()};
    if (auto bundled = BinaryManager::bundledBin())
        folders << *bundled;
    folders << QStringLiteral("/usr/local/bin") << QStringLiteral("/usr/bin") << QStringLiteral("/bin");
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PATH"), folders.join(u':'));
    // Every progress step must arrive as its own line at once.
    environment.insert(QStringLiteral("PYTHONUNBUFFERED"), QStringLiteral("1"));
    return environment;
}

} // namespace

VideoEngine::VideoEngine(Clock& clock, QObject* parent)
    : QObject(parent)
    , m_clock(clock)
{
}

VideoEngine::~VideoEngine()
{
    // Children still running die with the engine, without reports.
    qDeleteAll(findChildren<VideoChild*>(Qt::FindDirectChildrenOnly));
}

QCoro::Task<Expected<VideoInfo, VideoError>> VideoEngine::fetchInfo(QString url, QString cookiesFromBrowser)
{
    const auto ytdlp = BinaryManager::path(BinaryManager::Tool::ytdlp);
    if (!ytdlp) {
        co_return Unexpected(VideoError {VideoError::Code::notInstalled,
            tr("Video components are not installed \u2013 Vexlo will offer to download them when you click "
               "Download")});
    }
    const ProcessRunner::Result output
        = co_await ProcessRunner::runAsync(*ytdlp, VideoArguments::metadata(url, cookiesFromBrowser));
    if (!output)
        co_return Unexpected(VideoError {VideoError::Code::launchFailed, output.error().description});
    co_return VideoInfo::fromOutput(*output, url);
}

Expected<void, VideoError> VideoEngine::start(const DownloadTask& task, const QString& directory,
    const QString& cookiesFromBrowser, int limitKB, int fragments, EventHandler onEvent)
{
    const auto ytdlp = BinaryManager::path(BinaryManager::Tool::ytdlp);
    if (!ytdlp)
        return Unexpected(VideoError {VideoError::Code::notInstalled, tr("yt-dlp not found")});
    const QStringList arguments = VideoArguments::download(
        task, directory, cookiesFromBrowser, limitKB, fragments, BinaryManager::path(BinaryManager::Tool::ffmpeg));

    auto* child = new VideoChild(*ytdlp, arguments, childEnvironment(), this);
    const QUuid id = task.id;
    connect(child, &VideoChild::eventRead, this, [this, onEvent](const VideoEvent& event) { post(onEvent, event); });
    connect(child, &VideoChild::exited, this, [this, id, child, onEvent](bool normalExit, int status) {
        childExited(id, child, normalExit, status, onEvent);
    });
    if (auto launched = child->launch(); !launched) {
        delete child;
        return launched;
    }
    QMutexLocker locker(&m_lock);
    m_processes.insert(id, child);
    return {};
}

void VideoEngine::stop(const QUuid& id)
{
    QMutexLocker locker(&m_lock);
    m_interrupted.insert(id);
    VideoChild* child = m_processes.value(id);
    if (!child) {
        m_interrupted.remove(id);
        return;
    }
    // A registered child is alive while the lock is held; from another thread the
    // interrupt is queued to the child's own thread, where its process lives.
    QMetaObject::invokeMethod(child, [this, child] { child->interrupt(m_clock, stopGrace); });
}

void VideoEngine::stopAll()
{
    QList<QUuid> ids;
    {
        QMutexLocker locker(&m_lock);
        ids = m_processes.keys();
    }
    for (const QUuid& id : std::as_const(ids))
        stop(id);
}

bool VideoEngine::isRunning(const QUuid& id) const
{
    QMutexLocker locker(&m_lock);
    return m_processes.contains(id);
}

void VideoEngine::childExited(
    const QUuid& id, VideoChild* child, bool normalExit, int status, const EventHandler& onEvent)
{
    bool stopped = false;
    {
        QMutexLocker locker(&m_lock);
        // A later start under the same id keeps its own entry.
        if (m_processes.value(id) == child)
            m_processes.remove(id);
        stopped = m_interrupted.remove(id);
    }
    if (!stopped) {
        VideoFinished finished {normalExit && status == 0, std::nullopt};
        if (!finished.success)
            finished.error = child->lastError().value_or(tr("yt-dlp exited with code %1").arg(status));
        post(onEvent, finished);
    }
    QMetaObject::invokeMethod(
        this, [this, id] { emit childEnded(id); }, Qt::QueuedConnection);
    child->deleteLater();
}

void VideoEngine::post(const EventHandler& onEvent, const VideoEvent& event)
{
    // Queued even on the engine's own thread: the caller never runs inside a pipe read
    // and may stop downloads or destroy the engine from its callback.
    QMetaObject::invokeMethod(
        this, [onEvent, event] { onEvent(event); }, Qt::QueuedConnection);
}
