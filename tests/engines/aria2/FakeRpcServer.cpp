#include "FakeRpcServer.h"

#include <QJsonDocument>
#include <QTcpSocket>

FakeRpcServer::FakeRpcServer()
    : answer([](const Request&) { return json(R"({"jsonrpc":"2.0","id":"1","result":"OK"})"); })
{
    if (!m_server.listen(QHostAddress::LocalHost))
        qFatal("fake RPC server cannot listen: %s", qPrintable(m_server.errorString()));
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* socket = m_server.nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { serve(socket); });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
}

void FakeRpcServer::serve(QTcpSocket* socket)
{
    // Waits until the headers and the whole body have arrived; keeps them on the socket.
    QByteArray received = socket->property("received").toByteArray() + socket->readAll();
    socket->setProperty("received", received);
    const qsizetype headerEnd = received.indexOf("\r\n\r\n");
    if (headerEnd < 0)
        return;
    Request request;
    qsizetype contentLength = 0;
    const QList<QByteArray> lines = received.left(headerEnd).split('\n');
    const QList<QByteArray> requestLine = lines.first().trimmed().split(' ');
    request.method = requestLine.value(0);
    request.path = requestLine.value(1);
    for (const QByteArray& line : lines.mid(1)) {
        const qsizetype colon = line.indexOf(':');
        const QByteArray name = line.left(colon).trimmed().toLower();
        const QByteArray value = line.mid(colon + 1).trimmed();
        if (name == "content-length")
            contentLength = value.toLongLong();
        else if (name == "content-type")
            request.contentType = value;
    }
    if (received.size() < headerEnd + 4 + contentLength)
        return;
    request.body = received.mid(headerEnd + 4, contentLength);
    request.json = QJsonDocument::fromJson(request.body).object();
    m_requests << request;

    const Answer reply = answer(request);
    socket->write("HTTP/1.1 " + QByteArray::number(reply.status)
        + " Scripted\r\nContent-Type: application/json\r\nContent-Length: " + QByteArray::number(reply.body.size())
        + "\r\nConnection: close\r\n\r\n" + reply.body);
    socket->disconnectFromHost();
}
