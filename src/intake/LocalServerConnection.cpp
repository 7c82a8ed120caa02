#include "intake/LocalServerConnection.h"

#include <QTcpSocket>

LocalServerConnection::LocalServerConnection(
    QTcpSocket* socket, Clock& clock, Clock::Duration requestTimeout, QObject* parent)
    : QObject(parent)
    , m_socket(socket)
    , m_clock(clock)
    , m_timeout(requestTimeout)
{
    m_socket->setParent(this);
    m_socket->setReadBufferSize(maxReadSize);
    connect(m_socket, &QTcpSocket::readyRead, this, &LocalServerConnection::read);
    connect(m_socket, &QTcpSocket::disconnected, this, &LocalServerConnection::finish);
    m_deadline = m_clock.schedule(m_timeout, [this] { drop(); });
    // Bytes may have arrived before anyone listened for readyRead.
    if (m_socket->state() != QAbstractSocket::ConnectedState)
        QMetaObject::invokeMethod(this, &LocalServerConnection::finish, Qt::QueuedConnection);
    else if (m_socket->bytesAvailable() > 0)
        QMetaObject::invokeMethod(this, &LocalServerConnection::read, Qt::QueuedConnection);
}

LocalServerConnection::~LocalServerConnection()
{
    // Going away with the server: the peer sees the connection end, no answer.
    m_socket->disconnect(this);
    m_socket->abort();
}

void LocalServerConnection::read()
{
    while (!m_received && !m_finished && m_socket->bytesAvailable() > 0) {
        m_buffer += m_socket->read(maxReadSize);

        if (!m_headerComplete) {
            const qsizetype end = m_buffer.indexOf("\r\n\r\n", m_scanFrom);
            if (end >= 0)
                m_headerComplete = true;
            else
                m_scanFrom = std::max<qsizetype>(0, m_buffer.size() - 3);
        }
        if (m_headerComplete && m_buffer.size() >= m_requiredSize) {
            std::optional<HTTPRequest> request = HTTPRequest::parse(m_buffer, &m_requiredSize);
            if (request) {
                m_received = true;
                m_deadline.cancel();
                m_buffer = {};
                emit requestReceived(*request);
                return;
            }
            if (m_requiredSize < 0) {
                drop();
                return;
            }
        }
        if (m_buffer.size() > maxRequestSize) {
            drop();
            return;
        }
    }
}

void LocalServerConnection::answer(const QByteArray& response)
{
    if (m_finished)
        return;
    m_socket->write(response);
    // Closes once the answer has left; `disconnected` then ends the connection.
    // A peer that will not take even this small answer is not waited for forever.
    m_deadline = m_clock.schedule(m_timeout, [this] { drop(); });
    m_socket->disconnectFromHost();
}

void LocalServerConnection::drop()
{
    if (m_finished)
        return;
    m_socket->abort();
    finish();
}

quint16 LocalServerConnection::localPort() const
{
    return m_socket->localPort();
}

void LocalServerConnection::finish()
{
    if (m_finished)
        return;
    m_finished = true;
    m_deadline.cancel();
    emit closed();
}
