#pragma once

#include "core/Clock.h"
#include "core/Expected.h"
#include "engines/video/LineSplitter.h"
#include "engines/video/VideoError.h"
#include "engines/video/VideoEvent.h"

#include <QObject>
#include <QProcess>

#include <optional>

// One yt-dlp child: both pipes read line by line into events, and the last "ERROR:"
// message it wrote on either of them.
class VideoChild final : public QObject
{
    Q_OBJECT

public:
    VideoChild(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment,
        QObject* parent = nullptr);
    Q_DISABLE_COPY_MOVE(VideoChild)
    ~VideoChild() override;

    // Returns once the program runs; after that exited() follows exactly once, unless the
    // child object is destroyed first (which kills the program without a report).
    Expected<void, VideoError> launch();

    bool isRunning() const { return m_process.state() != QProcess::NotRunning; }
    // A keyboard interrupt lets yt-dlp stop cleanly and keep its partial file for --continue;
    // a child still running `grace` later is asked to terminate.
    void interrupt(Clock& clock, Clock::Duration grace);
    const std::optional<QString>& lastError() const { return m_lastError; }

signals:
    void eventRead(const VideoEvent& event);
    // `status` is the exit code, or the signal number when the child was killed.
    void exited(bool normalExit, int status);

private:
    void read(QProcess::ProcessChannel channel, LineSplitter& splitter);
    void processFinished();

    QProcess m_process;
    LineSplitter m_stdout;
    LineSplitter m_stderr;
    std::optional<QString> m_lastError;
    ScheduledWork m_forcedTermination;
};
