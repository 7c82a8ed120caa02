#include "engines/aria2/WebSocketUpgrade.h"

#include <QCryptographicHash>
#include <QList>
#include <QRandomGenerator>

namespace {

// An answer to the upgrade larger than this is not aria2's.
constexpr qsizetype maximumAnswer = 16 * 1024;

// The value of `name` in the header of an HTTP answer, if it has that field.
std::optional<QByteArrayView> headerField(QByteArrayView head, QByteArrayView name)
{
    while (!head.isEmpty()) {
        const qsizetype end = head.indexOf('\n');
        const QByteArrayView line = end < 0 ? head : head.first(end);
        head = end < 0 ? QByteArrayView() : head.sliced(end + 1);
        const qsizetype colon = line.indexOf(':');
        if (colon > 0 && line.first(colon).trimmed().compare(name, Qt::CaseInsensitive) == 0)
            return line.sliced(colon + 1).trimmed();
    }
    return std::nullopt;
}

} // namespace

WebSocketUpgrade::WebSocketUpgrade(int port)
    : m_port(port)
{
    quint32 nonce[4];
    QRandomGenerator::global()->fillRange(nonce);
    m_key = QByteArray(reinterpret_cast<const char*>(nonce), sizeof nonce).toBase64();
}

QByteArray WebSocketUpgrade::request() const
{
    return QByteArray("GET /jsonrpc HTTP/1.1\r\nHost: 127.0.0.1:") + QByteArray::number(m_port)
        + "\r\nUpgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Key: " + m_key
        + "\r\nSec-WebSocket-Version: 13\r\n\r\n";
}

WebSocketUpgrade::State WebSocketUpgrade::read(QByteArrayView bytes)
{
    if (m_state != State::waiting) {
        m_frames += bytes;
        return m_state;
    }
    m_answer += bytes;
    const qsizetype end = m_answer.indexOf("\r\n\r\n");
    if (end < 0) {
        if (m_answer.size() > maximumAnswer)
            m_state = State::refused;
        return m_state;
    }
    m_state = accepts(QByteArrayView(m_answer).first(end)) ? State::accepted : State::refused;
    if (m_state == State::accepted)
        m_frames = m_answer.sliced(end + 4);
    m_answer.clear();
    return m_state;
}

bool WebSocketUpgrade::accepts(QByteArrayView head) const
{
    const qsizetype lineEnd = head.indexOf("\r\n");
    const QList<QByteArray> status = head.first(lineEnd < 0 ? head.size() : lineEnd).toByteArray().split(' ');
    if (status.size() < 2 || !status[0].startsWith("HTTP/1.1") || status[1] != "101")
        return false;
    // The proof a WebSocket server gives that it read this client's key.
    const QByteArray proof
        = QCryptographicHash::hash(QByteArray(m_key + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11"), QCryptographicHash::Sha1).toBase64();
    return headerField(head, "Sec-WebSocket-Accept") == QByteArrayView(proof);
}
