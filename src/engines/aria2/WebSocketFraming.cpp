#include "engines/aria2/WebSocketFraming.h"

#include <QCoreApplication>
#include <QRandomGenerator>

#include <cstring>

namespace {

constexpr quint8 finalBit = 0x80;
constexpr quint8 reservedBits = 0x70;
constexpr quint8 maskBit = 0x80;

QString translated(const char* text)
{
    return QCoreApplication::translate("Aria2Engine", text);
}

bool isControl(WebSocketFraming::Opcode opcode)
{
    return quint8(opcode) & 0x8;
}

bool isKnown(quint8 opcode)
{
    using Opcode = WebSocketFraming::Opcode;
    for (const Opcode known : {Opcode::continuation, Opcode::text, Opcode::binary, Opcode::close, Opcode::ping,
             Opcode::pong}) {
        if (opcode == quint8(known))
            return true;
    }
    return false;
}

// XORs in place, eight bytes at a time where it can: a poll's request to aria2 names
// every GID and runs to hundreds of kilobytes.
void applyMask(char* data, qsizetype size, quint32 key)
{
    unsigned char keyBytes[4];
    std::memcpy(keyBytes, &key, 4);
    quint64 wide = 0;
    for (int i = 0; i < 8; ++i)
        reinterpret_cast<unsigned char*>(&wide)[i] = keyBytes[i % 4];
    qsizetype i = 0;
    for (; i + 8 <= size; i += 8) {
        quint64 chunk;
        std::memcpy(&chunk, data + i, 8);
        chunk ^= wide;
        std::memcpy(data + i, &chunk, 8);
    }
    for (; i < size; ++i)
        data[i] = char(data[i] ^ keyBytes[i % 4]);
}

} // namespace

QByteArray WebSocketFraming::clientFrame(Opcode opcode, QByteArrayView payload)
{
    QByteArray frame;
    frame.reserve(payload.size() + 14);
    frame += char(finalBit | quint8(opcode));
    const quint64 size = quint64(payload.size());
    if (size < 126) {
        frame += char(maskBit | size);
    } else if (size < 65536) {
        frame += char(maskBit | 126);
        frame += char(size >> 8);
        frame += char(size & 0xff);
    } else {
        frame += char(maskBit | 127);
        for (int shift = 56; shift >= 0; shift -= 8)
            frame += char((size >> shift) & 0xff);
    }
    const quint32 key = QRandomGenerator::global()->generate();
    frame.append(reinterpret_cast<const char*>(&key), 4);
    const qsizetype start = frame.size();
    frame.append(payload);
    applyMask(frame.data() + start, frame.size() - start, key);
    return frame;
}

void WebSocketFraming::append(QByteArrayView bytes)
{
    // What was read goes once it is most of the buffer, so that the buffer stays about
    // as large as the frame in hand.
    if (m_at > 0 && m_at >= m_buffer.size() - m_at) {
        m_buffer.remove(0, m_at);
        m_at = 0;
    }
    m_buffer.append(bytes);
}

Expected<std::optional<WebSocketFraming::Frame>, QString> WebSocketFraming::next()
{
    while (true) {
        const qsizetype available = m_buffer.size() - m_at;
        if (available < 2)
            return std::optional<Frame>();
        const auto* header = reinterpret_cast<const quint8*>(m_buffer.constData() + m_at);
        if (header[0] & reservedBits)
            return Unexpected(translated("aria2 sent a WebSocket frame with an unknown extension"));
        if (!isKnown(header[0] & 0x0f))
            return Unexpected(translated("aria2 sent a WebSocket frame of an unknown kind"));
        // A server never masks what it sends; a masked frame is not from one.
        if (header[1] & maskBit)
            return Unexpected(translated("aria2 sent a masked WebSocket frame"));
        const bool final = header[0] & finalBit;
        const auto opcode = Opcode(header[0] & 0x0f);
        qsizetype headerSize = 2;
        quint64 length = header[1] & 0x7f;
        if (length >= 126) {
            headerSize += length == 126 ? 2 : 8;
            if (available < headerSize)
                return std::optional<Frame>();
            const int bytes = length == 126 ? 2 : 8;
            length = 0;
            for (int i = 0; i < bytes; ++i)
                length = length << 8 | header[2 + i];
        }
        if (isControl(opcode) && (!final || length > 125))
            return Unexpected(translated("aria2 sent a malformed WebSocket control frame"));
        if (length > quint64(maximumMessage) || quint64(m_message.size()) + length > quint64(maximumMessage))
            return Unexpected(translated("aria2 sent a WebSocket message too large to read"));
        if (quint64(available - headerSize) < length)
            return std::optional<Frame>();

        const QByteArray payload = m_buffer.sliced(m_at + headerSize, qsizetype(length));
        m_at += headerSize + qsizetype(length);
        if (isControl(opcode))
            return std::optional<Frame>(Frame {opcode, payload});
        if (opcode == Opcode::continuation) {
            if (!m_messageOpcode)
                return Unexpected(translated("aria2 continued a WebSocket message it never began"));
            m_message += payload;
        } else {
            if (m_messageOpcode)
                return Unexpected(translated("aria2 began a WebSocket message before ending the last"));
            m_messageOpcode = opcode;
            m_message = payload;
        }
        if (final) {
            Frame whole {*std::exchange(m_messageOpcode, std::nullopt), std::exchange(m_message, {})};
            return std::optional<Frame>(std::move(whole));
        }
    }
}

void WebSocketFraming::reset()
{
    m_buffer.clear();
    m_at = 0;
    m_message.clear();
    m_messageOpcode.reset();
}
