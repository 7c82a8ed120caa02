#pragma once

#include <QProcess>
#include <QStringList>
#include <QTest>

// Drives vexlo-test-clipboard-owner: another program copying something.
class ClipboardOwner
{
public:
    ClipboardOwner() = default;
    ~ClipboardOwner() { stop(); }
    ClipboardOwner(const ClipboardOwner&) = delete;
    ClipboardOwner& operator=(const ClipboardOwner&) = delete;

    // Copies `text` with the given extra arguments; true once it owns the clipboard.
    bool copy(const QString& text, const QStringList& extra = {})
    {
        stop();
        m_process.setProgram(QStringLiteral(VEXLO_CLIPBOARD_OWNER));
        m_process.setArguments(QStringList {text} + extra);
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start();
        // The event loop keeps running: this program may be asked for the old contents meanwhile.
        return QTest::qWaitFor(
                   [&] { return m_process.canReadLine() || m_process.state() == QProcess::NotRunning; }, 10000)
            && m_process.readLine().trimmed() == "ready";
    }

    void stop()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.closeWriteChannel();
        if (!QTest::qWaitFor([&] { return m_process.state() == QProcess::NotRunning; }, 5000))
            m_process.kill();
        m_process.waitForFinished(1000);
    }

private:
    QProcess m_process;
};

// Runs an X client (xdotool) to the end with the event loop running, since this
// program answers the X server meanwhile.
inline bool runX(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(program, arguments);
    return QTest::qWaitFor([&] { return process.state() == QProcess::NotRunning; }, 10000)
        && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}
