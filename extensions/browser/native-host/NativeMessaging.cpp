#include "browser/native-host/NativeMessaging.h"

#include <QJsonDocument>
#include <QStringDecoder>

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace NativeMessaging {

namespace {

// Reads exactly `size` bytes unless the stream ends first; returns how many came.
qsizetype readFully(int fd, char* data, qsizetype size)
{
    qsizetype done = 0;
    while (done < size) {
        const ssize_t got = ::read(fd, data + done, size_t(size - done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        done += got;
    }
    return done;
}

bool writeFully(int fd, const char* data, qsizetype size)
{
    qsizetype done = 0;
    while (done < size) {
        const ssize_t put = ::write(fd, data + done, size_t(size - done));
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            return false;
        done += put;
    }
    return true;
}

bool isUtf8(const QByteArray& bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(bytes);
    return !decoder.hasError();
}

} // namespace

Frame read(int fd)
{
    char header[sizeof(quint32)];
    const qsizetype headerBytes = readFully(fd, header, sizeof header);
    if (headerBytes == 0)
        return {Frame::Status::closed, {}};
    if (headerBytes < qsizetype(sizeof header))
        return {Frame::Status::invalid, {}};
    quint32 length = 0;
    std::memcpy(&length, header, sizeof length);
    if (length > maxFrameBytes)
        return {Frame::Status::invalid, {}};

    QByteArray body(qsizetype(length), Qt::Uninitialized);
    if (readFully(fd, body.data(), body.size()) < body.size() || !isUtf8(body))
        return {Frame::Status::invalid, {}};

    // Anything but a JSON object is a malformed message, answered as such; the
    // framing itself was sound, so the channel stays open.
    const QJsonDocument document = QJsonDocument::fromJson(body);
    return {Frame::Status::message, document.isObject() ? QJsonValue(document.object()) : QJsonValue()};
}

bool write(int fd, const QJsonObject& reply)
{
    const QByteArray body = QJsonDocument(reply).toJson(QJsonDocument::Compact);
    if (body.size() > qsizetype(maxFrameBytes))
        return false;
    const quint32 length = quint32(body.size());
    char header[sizeof length];
    std::memcpy(header, &length, sizeof length);
    return writeFully(fd, header, sizeof header) && writeFully(fd, body.constData(), body.size());
}

} // namespace NativeMessaging
