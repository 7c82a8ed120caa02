#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QTcpServer>

#include <functional>

class QTcpSocket;

// A loopback HTTP endpoint in the test process that stands in for aria2's JSON-RPC
// interface: it records every request and answers each from a script.
class FakeRpcServer final : public QObject
{
    Q_OBJECT

public:
    struct Answer
    {
        int status = 200;
        QByteArray body;
    };
    struct Request
    {
        QByteArray method;
        QByteArray path;
        QByteArray contentType;
        QByteArray body;
        QJsonObject json;
    };

    FakeRpcServer();
    Q_DISABLE_COPY_MOVE(FakeRpcServer)

    int port() const { return m_server.serverPort(); }
    const QList<Request>& requests() const { return m_requests; }

    // Answers every request; the default answers {"result":"OK"}.
    std::function<Answer(const Request&)> answer;

    // An answer with the given JSON text as its body.
    static Answer json(const QByteArray& body, int status = 200) { return {status, body}; }

private:
    void serve(QTcpSocket* socket);

    QTcpServer m_server;
    QList<Request> m_requests;
};
