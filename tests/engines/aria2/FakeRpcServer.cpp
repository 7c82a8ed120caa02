#include "FakeRpcServer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QWebSocket>

FakeRpcServer::FakeRpcServer()
    : answer([](const Request&) { return json(R"({"jsonrpc":"2.0","result":"OK"})"); })
    , m_server(QStringLiteral("fake aria2"), QWebSocketServer::NonSecureMode)
{
    if (!m_server.listen(QHostAddress::LocalHost))
        qFatal("fake RPC server cannot listen: %s", qPrintable(m_server.errorString()));
    connect(&m_server, &QWebSocketServer::newConnection, this, [this] {
        while (QWebSocket* socket = m_server.nextPendingConnection()) {
            ++m_connections;
            m_sockets << socket;
            connect(socket, &QWebSocket::textMessageReceived, this,
                [this, socket](const QString& message) { serve(socket, message); });
            connect(socket, &QWebSocket::disconnected, this, [this, socket] {
                m_sockets.removeAll(socket);
                socket->deleteLater();
            });
        }
    });
}

// The server closes its connections as it goes, after this object's own members are gone:
// none of them may call back into it then.
FakeRpcServer::~FakeRpcServer()
{
    for (QWebSocket* socket : std::as_const(m_sockets))
        socket->disconnect(this);
}

void FakeRpcServer::notify(const QString& method, const QString& gid)
{
    const QJsonObject notification {{"jsonrpc", "2.0"}, {"method", method},
        {"params", QJsonArray {QJsonObject {{"gid", gid}}}}};
    for (QWebSocket* socket : std::as_const(m_sockets))
        socket->sendTextMessage(QString::fromUtf8(QJsonDocument(notification).toJson(QJsonDocument::Compact)));
}

void FakeRpcServer::serve(QWebSocket* socket, const QString& message)
{
    Request request;
    request.body = message.toUtf8();
    request.json = QJsonDocument::fromJson(request.body).object();
    request.socket = socket;
    m_requests << request;

    const Answer reply = answer(request);
    if (reply.drop) {
        socket->close();
        return;
    }
    if (reply.silent)
        return;
    respond(request, reply.body);
}

void FakeRpcServer::respond(const Request& request, QByteArray body)
{
    if (body.startsWith('{')) {
        const QByteArray id = "\"" + request.json.value("id").toString().toUtf8() + "\"";
        body = "{\"id\":" + id + (body.size() > 2 ? "," : "") + body.mid(1);
    }
    if (request.socket)
        request.socket->sendTextMessage(QString::fromUtf8(body));
}
