#include "app/InstanceClient.h"

#include "app/SingleInstance.h"

#include <QDeadlineTimer>
#include <QJsonDocument>
#include <QLocalSocket>
#include <QProcess>
#include <QThread>

#include <algorithm>

namespace InstanceClient {

std::optional<QJsonObject> send(const QJsonObject& request, QDeadlineTimer deadline)
{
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
    QByteArray answer;
    while (!answer.endsWith('\n') && !deadline.hasExpired()) {
        if (socket.bytesAvailable() == 0 && !socket.waitForReadyRead(upTo(1000))) {
            if (socket.state() != QLocalSocket::ConnectedState)
                break;
            continue;
        }
        answer += socket.readAll();
    }
    const QJsonDocument document = QJsonDocument::fromJson(answer);
    if (!document.isObject())
        return std::nullopt;
    return document.object();
}

bool launchHeadless(const QString& program)
{
    // The instance outlives this process: it must not hold on to the caller's terminal
    // or pipes, or `vexlo add URL | head` would wait for it to quit.
    QProcess instance;
    instance.setProgram(program);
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
