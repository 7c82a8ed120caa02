#pragma once

#include <QByteArray>

#include <optional>

// The server's side of the WebSocket framing, written out by hand from the protocol so
// that the client's own framing is checked against something it does not share.
namespace WebSocketTestFrames {

// A server's frame, final or not as `first` says: never masked.
inline QByteArray serverFrame(quint8 first, const QByteArray& payload)
{
    QByteArray frame(1, char(first));
    const quint64 size = quint64(payload.size());
    if (size < 126) {
        frame += char(size);
    } else if (size < 65536) {
        frame += char(126);
        frame += char(size >> 8);
        frame += char(size & 0xff);
    } else {
        frame += char(127);
        for (int shift = 56; shift >= 0; shift -= 8)
            frame += char((size >> shift) & 0xff);
    }
    return frame + payload;
}

struct ClientFrame
{
    quint8 first = 0;
    bool masked = false;
    // The length fields and the masking key.
    qsizetype headerSize = 0;
    QByteArray payload;
};

// The frame at the front of `buffer`, taken off it with its payload unmasked; none
// while it is not all there.
inline std::optional<ClientFrame> takeClientFrame(QByteArray& buffer)
{
    if (buffer.size() < 2)
        return std::nullopt;
    ClientFrame frame {quint8(buffer[0]), bool(quint8(buffer[1]) & 0x80), 2, {}};
    quint64 length = quint8(buffer[1]) & 0x7f;
    if (length >= 126) {
        const int bytes = length == 126 ? 2 : 8;
        if (buffer.size() < 2 + bytes)
            return std::nullopt;
        length = 0;
        for (int i = 0; i < bytes; ++i)
            length = length << 8 | quint8(buffer[2 + i]);
        frame.headerSize += bytes;
    }
    const QByteArray key = frame.masked ? buffer.mid(frame.headerSize, 4) : QByteArray(4, '\0');
    frame.headerSize += frame.masked ? 4 : 0;
    if (quint64(buffer.size()) < quint64(frame.headerSize) + length)
        return std::nullopt;
    frame.payload = buffer.mid(frame.headerSize, qsizetype(length));
    for (qsizetype i = 0; i < frame.payload.size(); ++i)
        frame.payload[i] = char(frame.payload[i] ^ key[i % 4]);
    buffer.remove(0, frame.headerSize + qsizetype(length));
    return frame;
}

} // namespace WebSocketTestFrames
