#include "engines/aria2/Aria2Rpc.h"

#include "core/Clock.h"
#include "engines/aria2/Aria2Socket.h"
#include "engines/aria2/Aria2StatusReader.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QPointer>
#include <QSet>
#include <QUuid>

namespace {

using namespace std::chrono_literals;

constexpr auto removeResultDelay = 300ms;

QString concealed(QString text, const QString& secret)
{
    return text.replace(secret, QStringLiteral("********"));
}

// aria2's notifications of a download that has come to an end, for now or for good.
bool isEnding(const QString& method)
{
    static const QSet<QString> ending {
        QStringLiteral("aria2.onDownloadStop"),
        QStringLiteral("aria2.onDownloadComplete"),
        QStringLiteral("aria2.onDownloadError"),
        QStringLiteral("aria2.onBtDownloadComplete"),
    };
    return ending.contains(method);
}

Expected<QByteArray, Aria2EngineError> readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Unexpected(Aria2EngineError::file(file.errorString()));
    return file.readAll();
}

// `text` as a JSON string, quotes included.
QByteArray quoted(QStringView text)
{
    const QByteArray utf8 = text.toUtf8();
    QByteArray json;
    json.reserve(utf8.size() + 2);
    json += '"';
    for (const char c : utf8) {
        if (c == '"' || c == '\\') {
            json += '\\';
            json += c;
        } else if (uchar(c) < 0x20) {
            json += "\\u00";
            json += QByteArray::number(uchar(c), 16).rightJustified(2, '0');
        } else {
            json += c;
        }
    }
    json += '"';
    return json;
}

} // namespace

Aria2Rpc::Aria2Rpc(Clock& clock, QString secret, int port, QObject* parent)
    : QObject(parent)
    , m_clock(clock)
    , m_secret(std::move(secret))
    , m_port(port)
    , m_socket(new Aria2Socket(this))
{
    m_socket->setPort(port);
    connect(m_socket, &Aria2Socket::notified, this, [this](const QString& method, const QString& gid) {
        if (isEnding(method))
            emit downloadEnded(gid);
    });
}

Aria2Rpc::~Aria2Rpc() = default;

void Aria2Rpc::setPort(int port)
{
    m_port = port;
    m_socket->setPort(port);
}

QString Aria2Rpc::token() const
{
    return QStringLiteral("token:") + m_secret;
}

QString Aria2Rpc::conceal(QString text) const
{
    return concealed(std::move(text), m_secret);
}

QByteArray Aria2Rpc::body(const QString& method, const QJsonArray& params)
{
    return body(QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper(), method, params);
}

QByteArray Aria2Rpc::body(const QString& id, const QString& method, const QJsonArray& params)
{
    const QJsonObject object {
        {QStringLiteral("jsonrpc"), QStringLiteral("2.0")},
        {QStringLiteral("id"), id},
        {QStringLiteral("method"), method},
        {QStringLiteral("params"), params},
    };
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

Expected<QJsonValue, Aria2Rpc::Error> Aria2Rpc::interpret(const QByteArray& text)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(text, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return Unexpected(Error::malformed(parseError.errorString()));
    if (!document.isObject())
        return Unexpected(Error::rpc(QCoreApplication::translate("Aria2Engine", "Invalid RPC response")));
    const QJsonObject answer = document.object();
    const QJsonValue error = answer.value(QLatin1StringView("error"));
    if (error.isObject()) {
        const QJsonValue message = error.toObject().value(QLatin1StringView("message"));
        return Unexpected(Error::rpc(
            message.isString() ? message.toString() : QCoreApplication::translate("Aria2Engine", "RPC error")));
    }
    return answer.value(QLatin1StringView("result"));
}

void Aria2Rpc::setAnswerTimeout(std::chrono::milliseconds limit)
{
    m_socket->setAnswerTimeout(limit);
}

QCoro::Task<Expected<QJsonValue, Aria2Rpc::Error>> Aria2Rpc::call(QString method, QJsonArray params, bool authenticated)
{
    if (m_port < 1)
        co_return Unexpected(Error::notRunning());
    if (authenticated)
        params.prepend(token());
    // The call holds what it needs itself: it completes, with an error, even if this
    // client is destroyed while the request is in flight.
    const QString secret = m_secret;
    const QString id = QString::number(++m_lastId);
    const auto answer = co_await m_socket->request(id, body(id, method, params));
    auto outcome = answer ? interpret(*answer) : Expected<QJsonValue, Error>(Unexpected(answer.error()));
    if (outcome)
        co_return outcome;
    switch (outcome.error().kind()) {
    case Error::Kind::rpc:
        co_return Unexpected(Error::rpc(concealed(outcome.error().description(), secret)));
    case Error::Kind::transport:
        co_return Unexpected(Error::transport(concealed(outcome.error().description(), secret)));
    default:
        co_return outcome;
    }
}

QCoro::Task<Expected<QString, Aria2Rpc::Error>> Aria2Rpc::addUri(QStringList uris, QJsonObject options)
{
    QJsonArray params;
    params.append(QJsonArray::fromStringList(uris));
    params.append(options);
    const auto answer = co_await call(QStringLiteral("aria2.addUri"), params);
    if (!answer)
        co_return Unexpected(answer.error());
    if (!answer->isString())
        co_return Unexpected(Error::rpc(QCoreApplication::translate("Aria2Engine", "addUri: invalid response")));
    co_return answer->toString();
}

QCoro::Task<Expected<QString, Aria2Rpc::Error>> Aria2Rpc::addTorrent(QString filePath, QJsonObject options)
{
    const auto contents = readFile(filePath);
    if (!contents)
        co_return Unexpected(contents.error());
    QJsonArray params;
    params.append(QString::fromLatin1(contents->toBase64()));
    // No web seeds.
    params.append(QJsonArray());
    params.append(options);
    const auto answer = co_await call(QStringLiteral("aria2.addTorrent"), params);
    if (!answer)
        co_return Unexpected(answer.error());
    if (!answer->isString())
        co_return Unexpected(Error::rpc(QCoreApplication::translate("Aria2Engine", "addTorrent: invalid response")));
    co_return answer->toString();
}

QCoro::Task<QStringList> Aria2Rpc::addMetalink(QString filePath, QJsonObject options)
{
    const auto contents = readFile(filePath);
    if (!contents)
        co_return QStringList();
    QJsonArray params;
    params.append(QString::fromLatin1(contents->toBase64()));
    params.append(options);
    const auto answer = co_await call(QStringLiteral("aria2.addMetalink"), params);
    if (!answer || !answer->isArray())
        co_return QStringList();
    QStringList gids;
    for (const QJsonValue& gid : answer->toArray()) {
        if (!gid.isString())
            co_return QStringList();
        gids << gid.toString();
    }
    co_return gids;
}

QCoro::Task<Expected<void, Aria2Rpc::Error>> Aria2Rpc::unpause(QString gid)
{
    QJsonArray params;
    params.append(gid);
    const auto answer = co_await call(QStringLiteral("aria2.unpause"), params);
    if (!answer)
        co_return Unexpected(answer.error());
    co_return {};
}

QCoro::Task<> Aria2Rpc::pause(QString gid)
{
    QJsonArray params;
    params.append(gid);
    co_await call(QStringLiteral("aria2.forcePause"), params);
}

QCoro::Task<> Aria2Rpc::remove(QString gid)
{
    QJsonArray params;
    params.append(gid);
    const QPointer<Aria2Rpc> self(this);
    co_await call(QStringLiteral("aria2.forceRemove"), params);
    if (!self)
        co_return;
    // forceRemove answers before the download has stopped; only a stopped one has a result to drop.
    co_await m_clock.sleep(removeResultDelay);
    if (!self)
        co_return;
    co_await call(QStringLiteral("aria2.removeDownloadResult"), params);
}

QCoro::Task<> Aria2Rpc::changeGlobal(QMap<QString, QString> options)
{
    QJsonObject values;
    for (auto it = options.cbegin(); it != options.cend(); ++it)
        values.insert(it.key(), it.value());
    QJsonArray params;
    params.append(values);
    co_await call(QStringLiteral("aria2.changeGlobalOption"), params);
}

QCoro::Task<std::optional<Aria2Status>> Aria2Rpc::status(QString gid)
{
    QJsonArray params;
    params.append(gid);
    params.append(QJsonArray::fromStringList(Aria2Status::statusKeys()));
    const auto answer = co_await call(QStringLiteral("aria2.tellStatus"), params);
    if (!answer || !answer->isObject())
        co_return std::nullopt;
    co_return Aria2Status::parse(answer->toObject());
}

QCoro::Task<QHash<QString, Aria2Status>> Aria2Rpc::statuses(QStringList gids)
{
    if (gids.isEmpty() || m_port < 1)
        co_return QHash<QString, Aria2Status>();
    const QString id = QString::number(++m_lastId);
    const auto answer = co_await m_socket->request(id, statusesBody(id, token(), gids));
    if (!answer)
        co_return QHash<QString, Aria2Status>();
    auto statuses = Aria2StatusReader::read(*answer, gids.size());
    if (!statuses)
        co_return QHash<QString, Aria2Status>();
    co_return std::move(*statuses);
}

QByteArray Aria2Rpc::statusesBody(const QString& id, const QString& token, const QStringList& gids)
{
    // Written out rather than built as a QJsonArray: the poll sends thousands of calls
    // that differ only in their GID.
    QByteArray keys = "[";
    for (const QString& key : Aria2Status::statusKeys())
        keys += (keys.size() > 1 ? "," : "") + quoted(key);
    keys += ']';
    const QByteArray head = R"({"methodName":"aria2.tellStatus","params":[)" + quoted(token) + ',';
    const QByteArray tail = ',' + keys + "]}";
    QByteArray text = R"({"jsonrpc":"2.0","id":)" + quoted(id) + R"(,"method":"system.multicall","params":[[)";
    text.reserve(text.size() + gids.size() * (head.size() + tail.size() + 20) + 3);
    for (qsizetype i = 0; i < gids.size(); ++i) {
        if (i > 0)
            text += ',';
        text += head;
        text += quoted(gids.at(i));
        text += tail;
    }
    text += "]]}";
    return text;
}
