#pragma once

#include "core/Clock.h"
#include "intake/HTTPRequest.h"

#include <QObject>

class QTcpSocket;

// One client of the capture server, from the first byte to the close: it
// gathers bytes until a whole request is there, hands it on, sends the one
// answer and closes. A client that sends too much, something that can never be
// a request, or takes too long is cut off without an answer.
class LocalServerConnection final : public QObject
{
    Q_OBJECT

public:
    // At most this much is taken from the socket at a time; Qt buffers no more
    // than this ahead of us either.
    static constexpr qint64 maxReadSize = 1'048'576;
    // What a connection may gather before a complete request is found.
    static constexpr qint64 maxRequestSize = 8'388'608;

    // Takes the socket over. The whole request must have arrived within
    // `requestTimeout` of the connection, however slowly the bytes trickle in.
    LocalServerConnection(QTcpSocket* socket, Clock& clock, Clock::Duration requestTimeout, QObject* parent = nullptr);
    Q_DISABLE_COPY_MOVE(LocalServerConnection)
    ~LocalServerConnection() override;

    // Sends `response` and closes the connection once it is written.
    void answer(const QByteArray& response);
    // Closes at once, without an answer.
    void drop();
    // The server port this client connected to.
    quint16 localPort() const;
    // Connected, and its request not whole yet.
    bool isWaitingForRequest() const { return !m_received && !m_finished; }

signals:
    // Emitted once; nothing more is read afterwards.
    void requestReceived(const HTTPRequest& request);
    // The connection is over (answered, dropped or closed by the peer). Emitted once.
    void closed();

private:
    void read();
    void finish();

    QTcpSocket* m_socket;
    Clock& m_clock;
    Clock::Duration m_timeout;
    ScheduledWork m_deadline;
    QByteArray m_buffer;
    // Where to look for the end of the header block next, so a request that
    // arrives in many pieces is not scanned from the start each time.
    qsizetype m_scanFrom = 0;
    bool m_headerComplete = false;
    // Once the header block is there: the size the buffer must reach before parsing again.
    qint64 m_requiredSize = 0;
    bool m_received = false;
    bool m_finished = false;
};
