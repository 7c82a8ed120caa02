#include "engines/video/VideoChild.h"

#include "engines/video/VideoOutputParser.h"

#include <csignal>

VideoChild::VideoChild(
    const QString& program, const QStringList& arguments, const QProcessEnvironment& environment, QObject* parent)
    : QObject(parent)
{
    m_process.setProgram(program);
    m_process.setArguments(arguments);
    m_process.setProcessEnvironment(environment);
    m_process.setProcessChannelMode(QProcess::SeparateChannels);
    m_process.setStandardInputFile(QProcess::nullDevice());
    connect(&m_process, &QProcess::readyReadStandardOutput, this, [this] { read(QProcess::StandardOutput, m_stdout); });
    connect(&m_process, &QProcess::readyReadStandardError, this, [this] { read(QProcess::StandardError, m_stderr); });
    connect(&m_process, &QProcess::finished, this, &VideoChild::processFinished);
}

VideoChild::~VideoChild()
{
    m_process.disconnect(this);
    if (isRunning()) {
        m_process.kill();
        m_process.waitForFinished();
    }
}

Expected<void, VideoError> VideoChild::launch()
{
    m_process.start(QIODevice::ReadOnly);
    if (!m_process.waitForStarted())
        return Unexpected(VideoError {VideoError::Code::launchFailed, m_process.errorString()});
    return {};
}

void VideoChild::interrupt(Clock& clock, Clock::Duration grace)
{
    const qint64 pid = m_process.processId();
    if (!isRunning() || pid <= 0)
        return;
    ::kill(static_cast<pid_t>(pid), SIGINT);
    // A second stop keeps the first deadline.
    if (!m_forcedTermination.isPending()) {
        m_forcedTermination = clock.schedule(grace, [this] {
            if (isRunning())
                m_process.terminate();
        });
    }
}

void VideoChild::read(QProcess::ProcessChannel channel, LineSplitter& splitter)
{
    m_process.setReadChannel(channel);
    const QByteArray bytes = m_process.readAll();
    const QStringList lines = splitter.append(bytes);
    for (const QString& line : lines) {
        if (auto event = VideoOutputParser::parse(line))
            emit eventRead(*event);
        else if (auto message = VideoOutputParser::errorMessage(line))
            m_lastError = std::move(message);
    }
}

void VideoChild::processFinished()
{
    // Qt hands over every byte the pipes held before it reports the exit; an unfinished
    // last line is dropped, as no complete line can follow it any more.
    m_process.disconnect(this);
    m_forcedTermination.cancel();
    emit exited(m_process.exitStatus() == QProcess::NormalExit, m_process.exitCode());
}
