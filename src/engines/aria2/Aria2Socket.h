#pragma once

#include "core/Expected.h"
#include "engines/aria2/Aria2EngineError.h"
#include "engines/aria2/WebSocketFraming.h"
#include "engines/aria2/WebSocketUpgrade.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QObject>
#include <QStringList>

#include <memory>

class QTcpSocket;

// The one WebSocket to aria2c's JSON-RPC endpoint on 127.0.0.1. It opens on the first
// request, and again on the next request after it dropped. Answers are matched to their
// requests by id; aria2's notifications, which carry no id, are passed on in the order
// aria2 sent them, after the answers that came before them.
//
// The WebSocket is spoken here over a plain TCP socket. A general WebSocket client sets
// up TLS when it is made, several megabytes of memory for a connection that never
// leaves the machine, and turns every answer into UTF-16 before anyone reads it.
class Aria2Socket final : public QObject
{
    Q_OBJECT

public:
    using Error = Aria2EngineError;

    explicit Aria2Socket(QObject* parent = nullptr);
    Q_DISABLE_COPY_MOVE(Aria2Socket)
    // Requests still waiting fail with a transport error.
    ~Aria2Socket() override;

    // A new port closes the connection to the old one.
    void setPort(int port);
    bool isConnected() const;

    // Sends one request whose id is `id` and returns aria2's answer to it, unread, or why
    // there is none: the connection failed or dropped, the answer took longer than
    // the answer timeout, or something that is not JSON came back.
    QCoro::Task<Expected<QByteArray, Error>> request(QString id, QByteArray text);

    static constexpr std::chrono::seconds timeout {30};
    // For requests from now on; `timeout` unless a test is in a hurry.
    void setAnswerTimeout(std::chrono::milliseconds limit) { m_answerTimeout = limit; }

signals:
    // aria2 told of an event of one download: `method` is aria2's name for it
    // ("aria2.onDownloadComplete" and its kind).
    void notified(const QString& method, const QString& gid);

private:
    struct Pending;
    class Answer;

    enum class Phase { closed, connecting, upgrading, open };

    void open();
    void upgrade();
    void receive();
    void readFrames();
    void read(const QByteArray& message);
    void send(const QByteArray& text);
    void settle(const QString& id, Expected<QByteArray, Error> outcome);
    void failAll(const Error& error);
    // Fails every request and drops the connection, for the next request to open afresh.
    void drop(const Error& error);

    QTcpSocket* m_socket;
    Phase m_phase = Phase::closed;
    std::optional<WebSocketUpgrade> m_upgrade;
    WebSocketFraming m_frames;
    int m_port = 0;
    std::chrono::milliseconds m_answerTimeout = timeout;
    // Requests written before the connection was open, sent once it is.
    QList<QByteArray> m_outbox;
    QHash<QString, std::shared_ptr<Pending>> m_pending;
};
