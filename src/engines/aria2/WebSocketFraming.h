#pragma once

#include "core/Expected.h"

#include <QByteArray>
#include <QString>

#include <optional>

// A WebSocket client's side of the framing (RFC 6455): frames to send, masked as a
// client must, and the server's frames read back into whole messages. A message comes
// out as the bytes that were sent, unconverted: aria2's answers are UTF-8 JSON, read as
// such, and a poll of thousands of downloads answers in megabytes.
class WebSocketFraming
{
public:
    enum class Opcode : quint8 { continuation = 0x0, text = 0x1, binary = 0x2, close = 0x8, ping = 0x9, pong = 0xA };

    struct Frame
    {
        // text or binary for a whole message, whatever the fragments it came in;
        // otherwise the control frame itself.
        Opcode opcode = Opcode::text;
        QByteArray payload;
    };

    // Larger messages are refused rather than buffered: the biggest answer aria2 gives
    // Vexlo, a poll of thousands of downloads, is a few megabytes.
    static constexpr qint64 maximumMessage = qint64(256) << 20;

    // One frame, final and masked with a fresh key.
    static QByteArray clientFrame(Opcode opcode, QByteArrayView payload);

    // Bytes as they arrived from the server.
    void append(QByteArrayView bytes);
    // The next whole message or control frame, none while bytes are still missing, or
    // why the stream breaks the protocol; after an error the stream is of no more use.
    Expected<std::optional<Frame>, QString> next();
    // Forgets everything read so far, for a new connection.
    void reset();

private:
    QByteArray m_buffer;
    qsizetype m_at = 0;
    // The fragments of a message so far, and the kind the first one gave it.
    QByteArray m_message;
    std::optional<Opcode> m_messageOpcode;
};
