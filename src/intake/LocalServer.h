#pragma once

#include "core/AddRequest.h"
#include "core/Clock.h"
#include "intake/HTTPRequest.h"

#include <QCoro/QCoroTask>
#include <QObject>

#include <functional>
#include <memory>

class AppSettings;
class LocalServerConnection;
class QTcpServer;

// The capture server: a tiny HTTP/1.1 listener on 127.0.0.1 through which
// browser extensions ask whether Vexlo runs (GET /ping) and hand it links
// (POST /add, POST /add-many). One request per connection, one small JSON
// answer, then the connection closes. Only extension origins and clients that
// send no Origin are served, and only when they address the server by a
// loopback name, so a web page cannot add downloads behind the user's back.
class LocalServer final : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isRunning READ isRunning NOTIFY isRunningChanged)
    Q_PROPERTY(int port READ port NOTIFY isRunningChanged)

public:
    // Decides whether one captured link was taken. It may take its time (a
    // person may be asked); the client gets its answer when it completes.
    using AddHandler = std::function<QCoro::Task<bool>(AddRequest)>;

    // More simultaneous clients than this are never held, so a flood of
    // connections cannot exhaust the process's descriptors or memory. A newcomer
    // past the limit takes the place of the longest-connected client that has
    // not sent its whole request yet: idle connections cannot lock the browser
    // out. Only when every place holds a request being answered is it turned away.
    static constexpr int maxConnections = 16;
    // A client has this long from connecting to deliver its whole request.
    static constexpr Clock::Duration requestTimeout = std::chrono::seconds(10);

    // Reads `captureFromBrowser` from `settings` on every request.
    LocalServer(const AppSettings& settings, Clock& clock, QObject* parent = nullptr);
    Q_DISABLE_COPY_MOVE(LocalServer)
    ~LocalServer() override;

    void setOnAdd(AddHandler onAdd);

    // Listens on 127.0.0.1 at `port` (0 picks a free one), replacing any earlier
    // listener; connections already open are served to their end. Returns false
    // and leaves the server off, with one system-log line, when the port is
    // outside 0 to 65535 or cannot be listened on.
    bool start(int port);
    // Stops listening; connections already open are served to their end.
    void stop();

    bool isRunning() const { return m_listener != nullptr; }
    // The port being listened on; after start(0), the one the system picked.
    int port() const { return m_port; }
    // Clients connected now, answered or not yet.
    int connectionCount() const { return m_connectionCount; }

signals:
    void isRunningChanged();
    // A GET /ping was answered; `headers` with their names lower-cased.
    void pinged(const QHash<QString, QString>& headers);

private:
    void accept();
    // Drops the oldest client still sending its request; false when there is none.
    bool evictWaitingClient();
    void listenerFailed();
    QCoro::Task<> serve(LocalServerConnection* connection, HTTPRequest request);
    // The whole response to `request`, which came in on `localPort`.
    QCoro::Task<QByteArray> respond(HTTPRequest request, quint16 localPort);

    const AppSettings& m_settings;
    Clock& m_clock;
    // Shared so that a handler replaced while it runs lives until it returns.
    std::shared_ptr<const AddHandler> m_onAdd;
    std::unique_ptr<QTcpServer> m_listener;
    int m_port = 0;
    int m_connectionCount = 0;
};
