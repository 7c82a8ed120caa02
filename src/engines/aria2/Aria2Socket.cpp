#include "engines/aria2/Aria2Socket.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkProxy>
#include <QTimer>
#include <QWebSocket>

#include <coroutine>

namespace {

QString translated(const char* text)
{
    return QCoreApplication::translate("Aria2Engine", text);
}

// aria2 writes the id first, so an answer is matched without reading the rest of it: a
// status answer for thousands of downloads is read once, by its caller.
std::optional<QString> leadingId(const QString& message)
{
    static constexpr QStringView prefix = u"{\"id\":\"";
    if (!message.startsWith(prefix))
        return std::nullopt;
    const qsizetype end = message.indexOf(u'"', prefix.size());
    if (end < 0)
        return std::nullopt;
    return message.mid(prefix.size(), end - prefix.size());
}

} // namespace

struct Aria2Socket::Pending
{
    std::coroutine_handle<> waiter;
    std::optional<Expected<QString, Error>> outcome;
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
    Expected<QString, Error> await_resume() { return std::move(*m_pending->outcome); }

private:
    std::shared_ptr<Pending> m_pending;
};

Aria2Socket::Aria2Socket(QObject* parent)
    : QObject(parent)
    , m_socket(new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, this))
{
    // A desktop proxy setting must never see loopback traffic, nor the secret in it.
    m_socket->setProxy(QNetworkProxy::NoProxy);
    connect(m_socket, &QWebSocket::connected, this, [this] {
        for (const QByteArray& text : std::exchange(m_outbox, {}))
            m_socket->sendTextMessage(QString::fromUtf8(text));
    });
    connect(m_socket, &QWebSocket::disconnected, this,
        [this] { failAll(Error::transport(translated("The connection to aria2 was closed"))); });
    connect(m_socket, QOverload<QAbstractSocket::SocketError>::of(&QWebSocket::error), this, [this] {
        failAll(Error::transport(m_socket->errorString()));
        // The next request opens afresh.
        if (m_socket->state() != QAbstractSocket::UnconnectedState)
            m_socket->abort();
    });
    connect(m_socket, &QWebSocket::textMessageReceived, this, &Aria2Socket::read);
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
    m_socket->abort();
}

bool Aria2Socket::isConnected() const
{
    return m_socket->state() == QAbstractSocket::ConnectedState;
}

void Aria2Socket::open()
{
    m_socket->open(QUrl(QStringLiteral("ws://127.0.0.1:%1/jsonrpc").arg(m_port)));
}

QCoro::Task<Expected<QString, Aria2Socket::Error>> Aria2Socket::request(QString id, QByteArray text)
{
    auto pending = std::make_shared<Pending>();
    pending->timer = std::make_unique<QTimer>();
    pending->timer->setSingleShot(true);
    connect(pending->timer.get(), &QTimer::timeout, this,
        [this, id] { settle(id, Unexpected(Error::transport(translated("aria2 did not answer in time")))); });
    pending->timer->start(m_answerTimeout);
    m_pending.insert(id, pending);
    switch (m_socket->state()) {
    case QAbstractSocket::ConnectedState:
        m_socket->sendTextMessage(QString::fromUtf8(text));
        break;
    case QAbstractSocket::UnconnectedState:
        m_outbox << text;
        open();
        break;
    default:
        m_outbox << text;
    }
    co_return co_await Answer(pending);
}

void Aria2Socket::read(const QString& message)
{
    if (const auto id = leadingId(message)) {
        settle(*id, message);
        return;
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(message.toUtf8(), &parseError);
    // Whatever answers here does not speak aria2's protocol: nothing it sends can be
    // matched to a request any more.
    if (parseError.error != QJsonParseError::NoError) {
        failAll(Error::malformed(parseError.errorString()));
        m_socket->abort();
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

void Aria2Socket::settle(const QString& id, Expected<QString, Error> outcome)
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
