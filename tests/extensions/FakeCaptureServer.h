#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QTcpServer>

// Stands in for Vexlo's capture server: records each request and answers all of
// them with one status and body, or never answers at all.
class FakeCaptureServer
{
public:
    struct Request
    {
        QByteArray method;
        QByteArray path;
        QMap<QByteArray, QByteArray> headers; // names lower-cased
        QByteArray body;
    };

    FakeCaptureServer();
    Q_DISABLE_COPY_MOVE(FakeCaptureServer)

    quint16 port() const { return m_server.serverPort(); }
    void answer(int status, const QByteArray& body);
    void stall() { m_stalls = true; }
    const QList<Request>& requests() const { return m_requests; }

private:
    QTcpServer m_server;
    int m_status = 200;
    QByteArray m_body = "{\"ok\":true}";
    bool m_stalls = false;
    QList<Request> m_requests;
};
