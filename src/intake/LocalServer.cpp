#include "intake/LocalServer.h"

#include "core/AppSettings.h"
#include "intake/LocalServerConnection.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

using namespace Qt::Literals::StringLiterals;

namespace {

// A status line text and the JSON object that goes with it.
struct Answer
{
    QByteArrayView status;
    QJsonObject body;
};

Answer forbidden()
{
    return {"403 Forbidden", {{u"ok"_s, false}, {u"error"_s, u"forbidden"_s}}};
}

Answer notFound()
{
    return {"404 Not Found", {{u"ok"_s, false}}};
}

Answer badRequest()
{
    return {"400 Bad Request", {{u"ok"_s, false}}};
}

Answer rejected()
{
    return {"422 Unprocessable Entity", {{u"ok"_s, false}, {u"error"_s, u"rejected"_s}}};
}

// Browser extensions of every kind; a web page's origin is never one of these.
bool isAllowedOrigin(const QString& origin)
{
    static const QString prefixes[] = {
        u"chrome-extension://"_s,
        u"safari-web-extension://"_s,
        u"moz-extension://"_s,
        u"extension://"_s,
    };
    if (origin.isEmpty())
        return true;
    for (const QString& prefix : prefixes) {
        if (origin.startsWith(prefix, Qt::CaseSensitive))
            return true;
    }
    return false;
}

// True when `host` names this machine's loopback interface at `port`. A page
// that points its own name at 127.0.0.1 still sends that name here, so this is
// what keeps such a page from talking to the server as if it were local.
bool isLoopbackHost(QStringView host, quint16 port)
{
    QStringView name = host;
    QStringView portText;
    bool portGiven = false;
    const qsizetype colon = host.lastIndexOf(u':');
    const qsizetype bracket = host.lastIndexOf(u']');
    if (colon > bracket) {
        name = host.first(colon);
        portText = host.sliced(colon + 1);
        portGiven = true;
    }
    const bool loopbackName = name.compare(u"127.0.0.1", Qt::CaseInsensitive) == 0
        || name.compare(u"localhost", Qt::CaseInsensitive) == 0 || name == u"[::1]";
    if (!loopbackName)
        return false;
    if (!portGiven)
        return port == 80;
    if (portText.isEmpty() || portText.size() > 5)
        return false;
    for (const QChar c : portText) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return portText.toInt() == port;
}

QByteArray layout(const Answer& answer, const QString& origin)
{
    const QByteArray body = QJsonDocument(answer.body).toJson(QJsonDocument::Compact);
    QByteArray response;
    response += "HTTP/1.1 " + answer.status.toByteArray() + "\r\n";
    response += "Content-Type: application/json\r\n";
    response += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    if (!origin.isEmpty()) {
        response += "Access-Control-Allow-Origin: " + origin.toUtf8() + "\r\n";
        response += "Access-Control-Allow-Methods: GET, POST, OPTIONS\r\n";
        response += "Access-Control-Allow-Headers: Content-Type\r\n";
    }
    response += "Connection: close\r\n\r\n";
    response += body;
    return response;
}

std::optional<QList<AddRequest>> decodeRequests(const QByteArray& body)
{
    const QJsonDocument document = QJsonDocument::fromJson(body);
    if (!document.isArray())
        return std::nullopt;
    QList<AddRequest> requests;
    for (const QJsonValue& element : document.array()) {
        if (!element.isObject())
            return std::nullopt;
        std::optional<AddRequest> request = AddRequest::fromJson(element.toObject());
        if (!request)
            return std::nullopt;
        requests << std::move(*request);
    }
    return requests;
}

// Offers one request to the handler; `capture` is the setting as it was when the request arrived.
QCoro::Task<Answer> add(std::shared_ptr<const LocalServer::AddHandler> onAdd, bool capture, QByteArray body)
{
    if (!capture)
        co_return Answer {"409 Conflict", {{u"ok"_s, false}, {u"error"_s, u"capture-disabled"_s}}};
    const QJsonDocument document = QJsonDocument::fromJson(body);
    std::optional<AddRequest> request;
    if (document.isObject())
        request = AddRequest::fromJson(document.object());
    if (!request || !onAdd)
        co_return rejected();
    const bool accepted = co_await (*onAdd)(std::move(*request));
    co_return accepted ? Answer {"200 OK", {{u"ok"_s, true}}} : rejected();
}

// Offers the requests one by one, in order, whatever became of the ones before.
// Stops offering when `owner` goes away, since the handler may rely on what goes with it.
QCoro::Task<Answer> addMany(
    std::shared_ptr<const LocalServer::AddHandler> onAdd, QPointer<const QObject> owner, QByteArray body)
{
    const std::optional<QList<AddRequest>> requests = decodeRequests(body);
    if (!requests)
        co_return badRequest();
    int added = 0;
    if (onAdd) {
        for (const AddRequest& request : *requests) {
            if (!owner)
                break;
            const bool accepted = co_await (*onAdd)(request);
            if (accepted)
                ++added;
        }
    }
    co_return Answer {"200 OK", {{u"ok"_s, true}, {u"added"_s, added}}};
}

void systemLog(const QString& line)
{
    qWarning("%s", line.toUtf8().constData());
}

} // namespace

LocalServer::LocalServer(const AppSettings& settings, Clock& clock, QObject* parent)
    : QObject(parent)
    , m_settings(settings)
    , m_clock(clock)
{ }

LocalServer::~LocalServer() = default;

void LocalServer::setOnAdd(AddHandler onAdd)
{
    m_onAdd = onAdd ? std::make_shared<const AddHandler>(std::move(onAdd)) : nullptr;
}

bool LocalServer::start(int port)
{
    stop();
    if (port < 0 || port > 65535) {
        systemLog(u"Vexlo: local server failed port %1 is outside 0 to 65535"_s.arg(port));
        return false;
    }
    auto listener = std::make_unique<QTcpServer>();
    if (!listener->listen(QHostAddress::LocalHost, quint16(port))) {
        systemLog(u"Vexlo: local server failed "_s + listener->errorString());
        return false;
    }
    connect(listener.get(), &QTcpServer::newConnection, this, &LocalServer::accept);
    connect(listener.get(), &QTcpServer::acceptError, this, &LocalServer::listenerFailed);
    m_listener = std::move(listener);
    m_port = m_listener->serverPort();
    emit isRunningChanged();
    return true;
}

void LocalServer::stop()
{
    if (!m_listener)
        return;
    m_listener->close();
    // May be called from the listener's own signal, so it goes on the next turn.
    m_listener.release()->deleteLater();
    emit isRunningChanged();
}

void LocalServer::listenerFailed()
{
    // Qt has stopped accepting on this listener; like a failed start, it stays off.
    systemLog(u"Vexlo: local server failed "_s + m_listener->errorString());
    stop();
}

void LocalServer::accept()
{
    while (QTcpSocket* socket = m_listener->nextPendingConnection()) {
        if (m_connectionCount >= maxConnections && !evictWaitingClient()) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        ++m_connectionCount;
        auto* connection = new LocalServerConnection(socket, m_clock, requestTimeout, this);
        connect(connection, &LocalServerConnection::requestReceived, this,
            [this, connection](const HTTPRequest& request) { serve(connection, request); });
        connect(connection, &LocalServerConnection::closed, this, [this, connection] {
            --m_connectionCount;
            connection->deleteLater();
        });
    }
}

bool LocalServer::evictWaitingClient()
{
    // Children keep the order they were made in, so the first waiting one is the oldest.
    for (LocalServerConnection* connection : findChildren<LocalServerConnection*>(Qt::FindDirectChildrenOnly)) {
        if (connection->isWaitingForRequest()) {
            connection->drop();
            return true;
        }
    }
    return false;
}

QCoro::Task<> LocalServer::serve(LocalServerConnection* connection, HTTPRequest request)
{
    QPointer guarded(connection);
    const QByteArray response = co_await respond(std::move(request), connection->localPort());
    if (guarded)
        guarded->answer(response);
}

QCoro::Task<QByteArray> LocalServer::respond(HTTPRequest request, quint16 localPort)
{
    if (request.malformedHeaders)
        co_return layout(badRequest(), {});
    const QString origin = request.header(u"origin"_s);
    const QString& method = request.method;
    const QString& path = request.path;

    // Clients that send no Host at all are not browsers, and browsers are what
    // a rebinding page would use.
    const bool hostGiven = request.headers.contains(u"host"_s);
    if (!isAllowedOrigin(origin) || (hostGiven && !isLoopbackHost(request.header(u"host"_s), localPort)))
        co_return layout(forbidden(), {});
    if (request.invalidContentLength)
        co_return layout(badRequest(), origin);
    if (method == u"OPTIONS"_s)
        co_return layout({"204 No Content", {}}, origin);
    if (method == u"GET"_s && path == u"/ping"_s) {
        const QString version = QCoreApplication::applicationVersion();
        const QJsonObject body {
            {u"ok"_s, true},
            {u"app"_s, u"Vexlo"_s},
            {u"version"_s, version.isEmpty() ? u"1.0"_s : version},
            {u"capture"_s, m_settings.captureFromBrowser()},
        };
        emit pinged(request.headers);
        co_return layout({"200 OK", body}, origin);
    }
    if (method == u"POST"_s && path == u"/add"_s) {
        const Answer answer = co_await add(m_onAdd, m_settings.captureFromBrowser(), request.body);
        co_return layout(answer, origin);
    }
    if (method == u"POST"_s && path == u"/add-many"_s) {
        const Answer answer = co_await addMany(m_onAdd, this, request.body);
        co_return layout(answer, origin);
    }
    co_return layout(notFound(), origin);
}
