#include "app/InstanceClient.h"

#include "app/SingleInstance.h"

#include <QDeadlineTimer>
#include <QJsonDocument>
#include <QLocalSocket>
#include <QProcess>
#include <QThread>

#include <algorithm>

namespace InstanceClient {

std::optional<QJsonObject> send(const QJsonObject& request, QDeadlineTimer deadline, const Progress& progress)
{
    const qint64 patience = deadline.remainingTime();
    // Waits of at least a millisecond: zero would mean not waiting at all for the last bit.
    const auto upTo = [&deadline](qint64 most) {
        return deadline.isForever() ? int(most) : int(std::clamp<qint64>(deadline.remainingTime(), 1, most));
    };
    QLocalSocket socket;
    socket.connectToServer(SingleInstance::socketPath());
    if (!socket.waitForConnected(upTo(2000)))
        return std::nullopt;
    socket.write(QJsonDocument(request).toJson(QJsonDocument::Compact) + '\n');
    socket.flush();
    while (!deadline.hasExpired()) {
        if (!socket.canReadLine() && !socket.waitForReadyRead(upTo(1000))) {
            if (socket.state() != QLocalSocket::ConnectedState && !socket.canReadLine())
                break;
            continue;
        }
        if (!socket.canReadLine())
            continue;
        const QJsonDocument document = QJsonDocument::fromJson(socket.readLine());
        if (!document.isObject())
            return std::nullopt;
        const QJsonObject answer = document.object();
        if (!answer.contains(SingleInstance::progressKey))
            return answer;
        if (progress)
            progress(answer.value(SingleInstance::progressKey).toString());
        if (!deadline.isForever())
            deadline.setRemainingTime(patience);
    }
    return std::nullopt;
}

bool launch(const QString& program, bool desktop)
{
    // The instance outlives this process: it must not hold on to the caller's terminal
    // or pipes, or `vexlo add URL | head` would wait for it to quit.
    QProcess instance;
    instance.setProgram(program);
    if (!desktop)
        instance.setArguments({QStringLiteral("--headless")});
    instance.setStandardInputFile(QProcess::nullDevice());
    instance.setStandardOutputFile(QProcess::nullDevice());
    instance.setStandardErrorFile(QProcess::nullDevice());
    if (!instance.startDetached())
        return false;
    const QDeadlineTimer deadline(15000);
    while (!deadline.hasExpired()) {
        QLocalSocket probe;
        probe.connectToServer(SingleInstance::socketPath());
        if (probe.waitForConnected(200))
            return true;
        QThread::msleep(50);
    }
    return false;
}

} // namespace InstanceClient
