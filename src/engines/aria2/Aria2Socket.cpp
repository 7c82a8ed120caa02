#include "engines/aria2/Aria2Socket.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkProxy>
#include <QTcpSocket>
#include <QTimer>

#include <coroutine>

namespace {

using Opcode = WebSocketFraming::Opcode;

QString translated(const char* text)
{
    return QCoreApplication::translate("Aria2Engine", text);
}

// aria2 writes the id first, so an answer is matched without reading the rest of it: a
// status answer for thousands of downloads is read once, by its caller.
std::optional<QString> leadingId(const QByteArray& message)
{
    static constexpr QByteArrayView prefix = "{\"id\":\"";
    if (!message.startsWith(prefix))
        return std::nullopt;
    const qsizetype end = message.indexOf('"', prefix.size());
    if (end < 0)
        return std::nullopt;
    return QString::fromUtf8(message.sliced(prefix.size(), end - prefix.size()));
}

} // namespace

struct Aria2Socket::Pending
{
    std::coroutine_handle<> waiter;
    std::optional<Expected<QByteArray, Error>> outcome;
    // Real time, like a socket's own time-out: it guards against an aria2c that stopped
    // answering, not part of any behaviour a test drives with a virtual clock.
    std::unique_ptr<QTimer> timer;
};

class Aria2Socket::Answer
{
public:
    explicit Answer(std::shared_ptr<Pending> pending)
        : m_pending(std::move(pending))
    { }
    bool await_ready() const noexcept { return m_pending->outcome.has_value(); }
    void await_suspend(std::coroutine_handle<> handle) { m_pending->waiter = handle; }
    Expected<QByteArray, Error> await_resume() { return std::move(*m_pending->outcome); }

private:
    std::shared_ptr<Pending> m_pending;
};

Aria2Socket::Aria2Socket(QObject* parent)
    : QObject(parent)
    , m_socket(new QTcpSocket(this))
{
    // A desktop proxy setting must never see loopback traffic, nor the secret in it.
    m_socket->setProxy(QNetworkProxy::NoProxy);
    connect(m_socket, &QTcpSocket::connected, this, &Aria2Socket::upgrade);
    connect(m_socket, &QTcpSocket::readyRead, this, &Aria2Socket::receive);
    connect(m_socket, &QTcpSocket::disconnected, this,
        [this] { drop(Error::transport(translated("The connection to aria2 was closed"))); });
    connect(m_socket, &QTcpSocket::errorOccurred, this, [this] { drop(Error::transport(m_socket->errorString())); });
}

Aria2Socket::~Aria2Socket()
{
    m_socket->disconnect(this);
    failAll(Error::transport(translated("The connection to aria2 was closed")));
}

void Aria2Socket::setPort(int port)
{
    if (port == m_port)
        return;
    m_port = port;
    m_phase = Phase::closed;
    m_socket->abort();
}

bool Aria2Socket::isConnected() const
{
    return m_phase == Phase::open;
}

void Aria2Socket::open()
{
    m_phase = Phase::connecting;
    m_frames.reset();
    m_socket->connectToHost(QHostAddress::LocalHost, quint16(m_port));
}

void Aria2Socket::upgrade()
{
    m_upgrade.emplace(m_port);
    m_phase = Phase::upgrading;
    m_socket->write(m_upgrade->request());
}

void Aria2Socket::receive()
{
    const QByteArray bytes = m_socket->readAll();
    if (m_phase == Phase::upgrading) {
        switch (m_upgrade->read(bytes)) {
        case WebSocketUpgrade::State::waiting:
            return;
        case WebSocketUpgrade::State::refused:
            drop(Error::malformed(translated("aria2 did not accept the WebSocket connection")));
            return;
        case WebSocketUpgrade::State::accepted:
            m_frames.append(m_upgrade->takeFrames());
            m_upgrade.reset();
            m_phase = Phase::open;
            for (const QByteArray& text : std::exchange(m_outbox, {}))
                send(text);
        }
    } else if (m_phase == Phase::open) {
        m_frames.append(bytes);
    }
    readFrames();
}

void Aria2Socket::readFrames()
{
    while (m_phase == Phase::open) {
        auto frame = m_frames.next();
        if (!frame) {
            drop(Error::malformed(frame.error()));
            return;
        }
        if (!*frame)
            return;
        switch ((*frame)->opcode) {
        case Opcode::text:
        case Opcode::binary:
            read((*frame)->payload);
            break;
        case Opcode::ping:
            m_socket->write(WebSocketFraming::clientFrame(Opcode::pong, (*frame)->payload));
            break;
        case Opcode::close:
            m_socket->write(WebSocketFraming::clientFrame(Opcode::close, (*frame)->payload.first(
                std::min<qsizetype>(2, (*frame)->payload.size()))));
            m_socket->flush();
            drop(Error::transport(translated("The connection to aria2 was closed")));
            return;
        default:
            break;
        }
    }
}

void Aria2Socket::send(const QByteArray& text)
{
    m_socket->write(WebSocketFraming::clientFrame(Opcode::text, text));
}

QCoro::Task<Expected<QByteArray, Aria2Socket::Error>> Aria2Socket::request(QString id, QByteArray text)
{
    auto pending = std::make_shared<Pending>();
    pending->timer = std::make_unique<QTimer>();
    pending->timer->setSingleShot(true);
    connect(pending->timer.get(), &QTimer::timeout, this,
        [this, id] { settle(id, Unexpected(Error::transport(translated("aria2 did not answer in time")))); });
    pending->timer->start(m_answerTimeout);
    m_pending.insert(id, pending);
    switch (m_phase) {
    case Phase::open:
        send(text);
        break;
    case Phase::closed:
        m_outbox << text;
        open();
        break;
    default:
        m_outbox << text;
    }
    co_return co_await Answer(pending);
}

void Aria2Socket::read(const QByteArray& message)
{
    if (const auto id = leadingId(message)) {
        settle(*id, message);
        return;
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(message, &parseError);
    // Whatever answers here does not speak aria2's protocol: nothing it sends can be
    // matched to a request any more.
    if (parseError.error != QJsonParseError::NoError) {
        drop(Error::malformed(parseError.errorString()));
        return;
    }
    const QJsonObject object = document.object();
    const QJsonValue id = object.value(QLatin1StringView("id"));
    if (id.isString()) {
        settle(id.toString(), message);
        return;
    }
    const QJsonValue method = object.value(QLatin1StringView("method"));
    if (document.isObject() && method.isString() && id.isUndefined()) {
        const QJsonObject event = object.value(QLatin1StringView("params")).toArray().first().toObject();
        const QJsonValue gid = event.value(QLatin1StringView("gid"));
        // Told after the answers that came before it, whose callers resume from the event
        // loop: the news that a job ended follows the answer that created it.
        if (gid.isString()) {
            QMetaObject::invokeMethod(
                this, [this, name = method.toString(), job = gid.toString()] { emit notified(name, job); },
                Qt::QueuedConnection);
        }
        return;
    }
    // An answer aria2 could not tie to a request, such as its reply to one it could not
    // read: any request still waiting may be the one.
    const QJsonValue error = object.value(QLatin1StringView("error")).toObject().value(QLatin1StringView("message"));
    failAll(Error::rpc(error.isString() ? error.toString() : translated("Invalid RPC response")));
}

void Aria2Socket::settle(const QString& id, Expected<QByteArray, Error> outcome)
{
    const std::shared_ptr<Pending> pending = m_pending.take(id);
    if (!pending)
        return;
    pending->timer.reset();
    pending->outcome = std::move(outcome);
    if (!pending->waiter)
        return;
    // Resumed from the event loop: the request's caller may go on to close or destroy this
    // socket, which must not happen inside the socket's own signal.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [pending] {
            if (const auto waiter = std::exchange(pending->waiter, {}))
                waiter.resume();
        },
        Qt::QueuedConnection);
}

void Aria2Socket::failAll(const Error& error)
{
    m_outbox.clear();
    for (const QString& id : m_pending.keys())
        settle(id, Unexpected(error));
}

void Aria2Socket::drop(const Error& error)
{
    m_phase = Phase::closed;
    failAll(error);
    if (m_socket->state() != QAbstractSocket::UnconnectedState)
        m_socket->abort();
}
