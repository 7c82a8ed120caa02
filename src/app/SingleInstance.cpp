#include "app/SingleInstance.h"

#include "engines/support/Paths.h"

#include <QDir>
#include <QJsonDocument>
#include <QLocalSocket>
#include <QPointer>
#include <QStandardPaths>

SingleInstance::SingleInstance(QObject* parent)
    : QObject(parent)
    , m_lock(lockPath())
{
    // A holder that died leaves its lock behind: QLockFile sees the process is gone.
    m_lock.setStaleLockTime(0);
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&m_server, &QLocalServer::newConnection, this, &SingleInstance::accept);
}

SingleInstance::~SingleInstance()
{
    m_server.close();
}

QString SingleInstance::socketPath()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = Paths::support();
    return folder + QStringLiteral("/vexlo.sock");
}

QString SingleInstance::lockPath()
{
    return Paths::support() + QStringLiteral("/vexlo.lock");
}

bool SingleInstance::acquire()
{
    if (!m_lock.tryLock(0))
        return false;
    // The lock is ours, so a socket file left there belongs to a process that died.
    QLocalServer::removeServer(socketPath());
    return m_server.listen(socketPath());
}

void SingleInstance::setHandler(std::function<void(const QJsonObject&, Reply)> handler)
{
    m_handler = std::move(handler);
}

void SingleInstance::accept()
{
    while (QLocalSocket* socket = m_server.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (socket->bytesAvailable() > maxRequestBytes) {
                socket->abort();
                return;
            }
            if (!socket->canReadLine())
                return;
            const QJsonObject request = QJsonDocument::fromJson(socket->readLine()).object();
            disconnect(socket, &QLocalSocket::readyRead, this, nullptr);
            QPointer<QLocalSocket> guarded(socket);
            auto reply = [guarded](const QJsonObject& answer) {
                if (!guarded)
                    return;
                guarded->write(QJsonDocument(answer).toJson(QJsonDocument::Compact) + '\n');
                if (!answer.contains(progressKey))
                    guarded->disconnectFromServer();
            };
            if (m_handler && !request.isEmpty())
                m_handler(request, reply);
            else
                reply(QJsonObject {{QStringLiteral("output"), QStringLiteral("Vexlo did not understand the request")},
                                   {QStringLiteral("exitCode"), 2}});
        });
    }
}
