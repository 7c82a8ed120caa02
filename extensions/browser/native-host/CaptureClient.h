#pragma once

#include <QJsonValue>
#include <QNetworkAccessManager>
#include <QString>

#include <chrono>
#include <optional>

// The HTTP client side of Vexlo's capture server on 127.0.0.1. One request at a
// time, each bounded by a deadline, so the browser always gets its reply.
class CaptureClient
{
public:
    CaptureClient(quint16 port, std::chrono::milliseconds timeout);
    Q_DISABLE_COPY_MOVE(CaptureClient)

    // GET the path without a body, or POST the body as compact JSON. True when
    // the server answered 2xx and did not say `"ok": false` in a JSON object;
    // false for any other status, no answer, or no answer in time.
    bool send(const QString& path, const std::optional<QJsonValue>& body = std::nullopt);

    quint16 port() const { return m_port; }

    // The port Vexlo listens on: `localServerPort` in its settings file under
    // XDG_CONFIG_HOME, 51789 when absent or not a usable port.
    static quint16 configuredPort();

private:
    QNetworkAccessManager m_network;
    quint16 m_port;
    std::chrono::milliseconds m_timeout;
};
