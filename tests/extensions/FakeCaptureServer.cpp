#include "extensions/FakeCaptureServer.h"

#include <QTcpSocket>

#include <memory>
#include <optional>

namespace {

// One complete request out of the bytes received so far, if they hold one.
std::optional<FakeCaptureServer::Request> parse(const QByteArray& buffer)
{
    const qsizetype end = buffer.indexOf("\r\n\r\n");
    if (end < 0)
        return std::nullopt;
    const QList<QByteArray> lines = buffer.left(end).split('\n');
    const QList<QByteArray> requestLine = lines.first().trimmed().split(' ');
    if (requestLine.size() < 2)
        return std::nullopt;
    FakeCaptureServer::Request request {requestLine[0], requestLine[1], {}, {}};
    for (const QByteArray& line : lines.mid(1)) {
        const qsizetype colon = line.indexOf(':');
        if (colon > 0)
            request.headers.insert(line.left(colon).trimmed().toLower(), line.mid(colon + 1).trimmed());
    }
    const qsizetype length = request.headers.value("content-length").toLongLong();
    if (buffer.size() - end - 4 < length)
        return std::nullopt;
    request.body = buffer.mid(end + 4, length);
    return request;
}

QByteArray reason(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 400:
        return "Bad Request";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 409:
        return "Conflict";
    case 422:
        return "Unprocessable Entity";
    default:
        return "Status";
    }
}

} // namespace

FakeCaptureServer::FakeCaptureServer()
{
    if (!m_server.listen(QHostAddress::LocalHost))
        qFatal("fake capture server: cannot listen");
    QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] {
        while (QTcpSocket* socket = m_server.nextPendingConnection()) {
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            auto buffer = std::make_shared<QByteArray>();
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
                *buffer += socket->readAll();
                const auto request = parse(*buffer);
                if (!request || socket->property("answered").toBool())
                    return;
                socket->setProperty("answered", true);
                m_requests.append(*request);
                if (m_stalls)
                    return;
                socket->write("HTTP/1.1 " + QByteArray::number(m_status) + ' ' + reason(m_status)
                    + "\r\nContent-Type: application/json\r\nContent-Length: " + QByteArray::number(m_body.size())
                    + "\r\nConnection: close\r\n\r\n" + m_body);
                socket->disconnectFromHost();
            });
        }
    });
}

void FakeCaptureServer::answer(int status, const QByteArray& body)
{
    m_status = status;
    m_body = body;
}
