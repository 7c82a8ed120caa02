#pragma once

#include <QJsonObject>
#include <QJsonValue>

// The WebExtension native-messaging framing on the standard streams: each
// message is a 32-bit length in the machine's byte order followed by that many
// bytes of UTF-8 JSON.
namespace NativeMessaging {

// Browsers send at most 4 GiB and accept 1 MB from a host; nothing this host
// handles needs more than a mebibyte either way, so larger frames are refused.
constexpr quint32 maxFrameBytes = 1024 * 1024;

struct Frame
{
    enum class Status {
        message, // a complete frame; `message` is its JSON object, or null when it holds none
        closed,  // the browser closed the channel between frames
        invalid, // too long, cut short, or not UTF-8: the channel cannot be trusted
    };
    Status status = Status::closed;
    QJsonValue message;
};

// Reads one frame from the file descriptor, blocking until it is complete.
Frame read(int fd);

// Writes one reply. False when it could not be written whole, or would be larger
// than maxFrameBytes.
bool write(int fd, const QJsonObject& reply);

} // namespace NativeMessaging
