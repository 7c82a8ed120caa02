#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QWebSocket>
#include <QWebSocketServer>

#include <functional>

// A loopback WebSocket endpoint in the test process that stands in for aria2's JSON-RPC
// interface: it records every request and answers each from a script.
class FakeRpcServer final : public QObject
{
    Q_OBJECT

public:
    struct Answer
    {
        // Sent as it stands; an object gets the request's id put first, as aria2 writes it.
        QByteArray body;
        // Closes the connection instead of answering.
        bool drop = false;
        // Leaves the request unanswered.
        bool silent = false;
    };
    struct Request
    {
        QByteArray body;
        QJsonObject json;
        QPointer<QWebSocket> socket;
    };

    FakeRpcServer();
    Q_DISABLE_COPY_MOVE(FakeRpcServer)
    ~FakeRpcServer() override;

    int port() const { return m_server.serverPort(); }
    const QList<Request>& requests() const { return m_requests; }
    // Connections accepted so far.
    int connections() const { return m_connections; }
    // Answers a request that was left unanswered.
    static void respond(const Request& request, QByteArray body);
    // Sends a notification of aria2's to every open connection.
    void notify(const QString& method, const QString& gid);

    // Answers every request; the default answers {"result":"OK"}.
    std::function<Answer(const Request&)> answer;

    static Answer json(const QByteArray& body) { return {body}; }
    static Answer dropped() { return {{}, true}; }
    static Answer none() { return {{}, false, true}; }

private:
    void serve(QWebSocket* socket, const QString& message);

    QWebSocketServer m_server;
    QList<QWebSocket*> m_sockets;
    QList<Request> m_requests;
    int m_connections = 0;
};
