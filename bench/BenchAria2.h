#pragma once

// What the engine benchmarks share: a real aria2c reached without Qt's network stack,
// the engine's RPC secret, and the arithmetic of their tables.
#include "engines/aria2/Aria2LaunchArguments.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QCoro/QCoroTask>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <optional>
#include <time.h>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

namespace BenchAria2 {

// The task's result, the event loop running meanwhile. QCoro::waitFor wants a result
// that can be made empty first, which Expected cannot.
template<class T> T await(QCoro::Task<T> task)
{
    std::optional<T> result;
    QEventLoop loop;
    auto runner = [](QCoro::Task<T> task, std::optional<T>* result, QEventLoop* loop) -> QCoro::Task<> {
        T value = co_await std::move(task);
        result->emplace(std::move(value));
        loop->quit();
    };
    const QCoro::Task<> running = runner(std::move(task), &result, &loop);
    if (!result)
        loop.exec();
    return std::move(*result);
}

inline double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// A blocking TCP connection to 127.0.0.1:`port` that sends without delay, or -1.
inline int connectLoopback(int port)
{
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0)
        return -1;
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_port = htons(quint16(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        ::close(socket);
        return -1;
    }
    const int one = 1;
    ::setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    return socket;
}

inline bool sendAll(int socket, const QByteArray& bytes)
{
    for (qsizetype sent = 0; sent < bytes.size();) {
        const ssize_t n = ::send(socket, bytes.constData() + sent, size_t(bytes.size() - sent), MSG_NOSIGNAL);
        if (n <= 0)
            return false;
        sent += n;
    }
    return true;
}

// One POST to aria2's /jsonrpc over a plain blocking socket, the least a client can do:
// no event loop, no decompression, no JSON. `acceptGzip` asks aria2 to compress its
// answer, as Qt's network access does by default. The answer's body, or none when
// nothing listens yet or the answer is not a whole HTTP 200.
inline std::optional<QByteArray> post(int port, const QByteArray& body, bool acceptGzip = false)
{
    const int socket = connectLoopback(port);
    if (socket < 0)
        return std::nullopt;
    QByteArray request = "POST /jsonrpc HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(port)
        + "\r\nContent-Type: application/json\r\nContent-Length: " + QByteArray::number(body.size())
        + (acceptGzip ? "\r\nAccept-Encoding: gzip" : "") + "\r\n\r\n" + body;
    if (!sendAll(socket, request)) {
        ::close(socket);
        return std::nullopt;
    }
    QByteArray answer;
    qsizetype headerEnd = -1;
    qsizetype wanted = -1;
    char chunk[65536];
    while (wanted < 0 || answer.size() < wanted) {
        const ssize_t n = ::recv(socket, chunk, sizeof chunk, 0);
        if (n <= 0)
            break;
        answer.append(chunk, n);
        if (headerEnd < 0 && (headerEnd = answer.indexOf("\r\n\r\n")) >= 0) {
            const QByteArray headers = answer.left(headerEnd).toLower();
            const qsizetype field = headers.indexOf("content-length:");
            if (field < 0)
                break;
            const qsizetype lineEnd = headers.indexOf('\r', field);
            wanted = headerEnd + 4
                + headers.mid(field + 15, (lineEnd < 0 ? headers.size() : lineEnd) - field - 15).trimmed().toLongLong();
        }
    }
    ::close(socket);
    if (headerEnd < 0 || wanted < 0 || answer.size() < wanted || !answer.startsWith("HTTP/1.1 200"))
        return std::nullopt;
    return answer.mid(headerEnd + 4);
}

// aria2's WebSocket at its least: one connection kept open, each request one text frame,
// each answer read whole and left as UTF-8. What the engine's socket adds on top of it
// is the engine's own cost; what it adds over post() is aria2's cost of speaking WebSocket.
class BareWebSocket
{
public:
    explicit BareWebSocket(int port)
        : m_socket(connectLoopback(port))
    {
        const QByteArray handshake = "GET /jsonrpc HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(port)
            + "\r\nUpgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n"
              "Sec-WebSocket-Version: 13\r\n\r\n";
        if (m_socket < 0 || !sendAll(m_socket, handshake))
            return;
        qsizetype end = -1;
        while ((end = m_buffer.indexOf("\r\n\r\n")) < 0) {
            if (!receive())
                return;
        }
        m_open = m_buffer.startsWith("HTTP/1.1 101");
        m_buffer.remove(0, end + 4);
    }
    Q_DISABLE_COPY_MOVE(BareWebSocket)
    ~BareWebSocket()
    {
        if (m_socket >= 0)
            ::close(m_socket);
    }

    // The answer to `body`, or none when the connection failed.
    std::optional<QByteArray> exchange(const QByteArray& body)
    {
        if (!m_open)
            return std::nullopt;
        // A client's frames are masked; a mask of zeros leaves the payload as it is.
        QByteArray frame(1, char(0x81));
        if (body.size() < 126) {
            frame += char(0x80 | body.size());
        } else if (body.size() < 65536) {
            frame += char(0x80 | 126);
            frame += char(body.size() >> 8);
            frame += char(body.size() & 0xff);
        } else {
            frame += char(0x80 | 127);
            for (int shift = 56; shift >= 0; shift -= 8)
                frame += char((quint64(body.size()) >> shift) & 0xff);
        }
        frame += QByteArray(4, '\0');
        if (!sendAll(m_socket, frame + body))
            return std::nullopt;
        QByteArray message;
        while (true) {
            const auto header = take(2);
            if (!header)
                return std::nullopt;
            const uchar first = uchar(header->at(0));
            quint64 length = uchar(header->at(1)) & 0x7f;
            if (length >= 126) {
                const auto extended = take(length == 126 ? 2 : 8);
                if (!extended)
                    return std::nullopt;
                length = 0;
                for (const char byte : *extended)
                    length = length << 8 | uchar(byte);
            }
            const auto payload = take(qsizetype(length));
            if (!payload)
                return std::nullopt;
            // Text and its continuations; aria2 sends no control frames unasked.
            if ((first & 0x0f) <= 1)
                message += *payload;
            if (first & 0x80 && (first & 0x0f) <= 1)
                return message;
        }
    }

private:
    bool receive()
    {
        char chunk[65536];
        const ssize_t n = ::recv(m_socket, chunk, sizeof chunk, 0);
        if (n <= 0)
            return false;
        m_buffer.append(chunk, n);
        return true;
    }

    std::optional<QByteArray> take(qsizetype size)
    {
        while (m_buffer.size() < size) {
            if (!receive())
                return std::nullopt;
        }
        QByteArray taken = m_buffer.first(size);
        m_buffer.remove(0, size);
        return taken;
    }

    int m_socket;
    bool m_open = false;
    QByteArray m_buffer;
};

// The command line of the aria2c the engine runs now. aria2c blots its secret out of
// /proc, so the engine's own child process object is where a bare client finds it.
inline QStringList engineArguments(const QObject& engine)
{
    for (const QProcess* child : engine.findChildren<QProcess*>(Qt::FindDirectChildrenOnly)) {
        if (child->state() == QProcess::Running)
            return child->arguments();
    }
    return {};
}

// The value of `--name=` in `arguments`.
inline QString argumentOf(const QStringList& arguments, const QString& name)
{
    const QString prefix = QStringLiteral("--") + name + u'=';
    for (const QString& argument : arguments) {
        if (argument.startsWith(prefix))
            return argument.mid(prefix.size());
    }
    return {};
}

// The engine's command line without what makes aria2c an RPC server tied to its
// owner: what a user would type to run aria2c the way Vexlo runs it.
inline QStringList withoutRpc(const QStringList& arguments)
{
    QStringList kept;
    for (const QString& argument : arguments) {
        if (argument.startsWith(QStringLiteral("--enable-rpc")) || argument.startsWith(QStringLiteral("--rpc-"))
            || argument.startsWith(QStringLiteral("--stop-with-process=")))
            continue;
        kept << argument;
    }
    return kept;
}

inline double milliseconds(const QElapsedTimer& timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

// CPU time of the calling thread: what pure computation costs, which other programs
// on a shared machine do not inflate the way they inflate wall time.
inline double threadCpuMilliseconds()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

inline int environmentNumber(const char* name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok && value > 0 ? value : fallback;
}

} // namespace BenchAria2
