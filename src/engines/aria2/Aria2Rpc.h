#pragma once

#include "core/Expected.h"
#include "engines/aria2/Aria2EngineError.h"
#include "engines/aria2/Aria2Status.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QMap>
#include <QObject>
#include <QStringList>

#include <memory>

class Clock;
class Aria2Socket;

// A client of aria2's JSON-RPC interface on 127.0.0.1, over one WebSocket that also
// brings aria2's news of its downloads. Every call is authenticated with the secret aria2c
// was started with. Calls may overlap; each resumes on the main thread. Option maps use
// aria2's option names and are passed through unchanged.
class Aria2Rpc : public QObject
{
    Q_OBJECT

public:
    using Error = Aria2EngineError;

    // `port` 0 means no endpoint yet: every call fails with notRunning.
    Aria2Rpc(Clock& clock, QString secret, int port = 0, QObject* parent = nullptr);
    Q_DISABLE_COPY_MOVE(Aria2Rpc)
    ~Aria2Rpc() override;

    int port() const { return m_port; }
    // How long a call waits for its answer (30 s) is shortened by tests.
    void setAnswerTimeout(std::chrono::milliseconds limit);

    // The new download's GID.
    QCoro::Task<Expected<QString, Error>> addUri(QStringList uris, QJsonObject options);
    QCoro::Task<Expected<QString, Error>> addTorrent(QString filePath, QJsonObject options);
    // One GID per download the metalink describes; empty on any failure.
    QCoro::Task<QStringList> addMetalink(QString filePath, QJsonObject options);
    QCoro::Task<Expected<void, Error>> unpause(QString gid);
    // Best effort: nobody needs to know when these fail.
    QCoro::Task<> pause(QString gid);
    // Removes the download and then its result, so that aria2 forgets the GID.
    QCoro::Task<> remove(QString gid);
    QCoro::Task<> changeGlobal(QMap<QString, QString> options);
    // None on any failure.
    QCoro::Task<std::optional<Aria2Status>> status(QString gid);
    // All in one request, keyed by GID; GIDs aria2 does not know are left out. Empty on
    // any failure.
    QCoro::Task<QHash<QString, Aria2Status>> statuses(QStringList gids);

    // One call's text, for callers that must bring their own connection.
    static QByteArray body(const QString& method, const QJsonArray& params);
    // The text of the one request statuses() sends: a system.multicall of tellStatus,
    // `token` in each inner call.
    static QByteArray statusesBody(const QString& id, const QString& token, const QStringList& gids);

signals:
    // aria2 told that a download completed, failed or was stopped, or that a torrent's
    // download is whole and seeding begins.
    void downloadEnded(const QString& gid);

protected:
    void setPort(int port);
    const QString& secret() const { return m_secret; }
    QString token() const;
    // Text that leaves the engine (errors, the log) with the secret blotted out.
    QString conceal(QString text) const;
    QCoro::Task<Expected<QJsonValue, Error>> call(QString method, QJsonArray params, bool authenticated = true);

private:
    // aria2's answer to one call: its "result" (undefined when there is none) or why
    // there is no usable answer.
    static Expected<QJsonValue, Error> interpret(const QByteArray& text);
    static QByteArray body(const QString& id, const QString& method, const QJsonArray& params);

    Clock& m_clock;
    const QString m_secret;
    int m_port;
    Aria2Socket* m_socket;
    quint64 m_lastId = 0;
};
