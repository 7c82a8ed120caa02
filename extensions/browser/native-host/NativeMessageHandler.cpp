#include "browser/native-host/NativeMessageHandler.h"

#include "browser/native-host/CaptureClient.h"
#include "common/VexloUrl.h"

#include <QJsonArray>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

QJsonObject reply(bool ok)
{
    return QJsonObject {{u"ok"_s, ok}};
}

// When the link was handed over through the scheme the extension may not keep
// the browser's own download; when even that failed it must.
QJsonObject handedOverOrFailed(bool opened)
{
    if (!opened)
        return QJsonObject {{u"ok"_s, false}, {u"error"_s, u"open-failed"_s}};
    return QJsonObject {{u"ok"_s, true}, {u"via"_s, u"scheme"_s}};
}

} // namespace

NativeMessageHandler::NativeMessageHandler(CaptureClient& client, Opener opener)
    : m_client(client)
    , m_open(std::move(opener))
{ }

QJsonObject NativeMessageHandler::handle(const QJsonValue& message)
{
    const QJsonValue type = message.toObject().value(u"type"_s);
    if (!message.isObject() || !type.isString())
        return QJsonObject {{u"ok"_s, false}, {u"error"_s, u"bad-message"_s}};
    const QString name = type.toString();
    if (name == u"ping"_s) {
        // The extension keeps its own port option; this tells it where Vexlo listens now.
        return QJsonObject {{u"ok"_s, m_client.send(u"/ping"_s)}, {u"port"_s, m_client.port()}};
    }
    if (name == u"open"_s) {
        m_open(VexloUrl::open());
        return reply(true);
    }
    if (name == u"add"_s)
        return add(message.toObject().value(u"payload"_s));
    if (name == u"addMany"_s)
        return addMany(message.toObject().value(u"items"_s));
    return reply(false);
}

QJsonObject NativeMessageHandler::add(const QJsonValue& payload)
{
    const QJsonObject request = payload.toObject();
    if (!payload.isObject() || !request.value(u"url"_s).isString())
        return reply(false);
    if (m_client.send(u"/add"_s, request))
        return reply(true);

    // Vexlo is not running, refused the link, or has browser capture switched off:
    // the scheme starts it if needed and does not look at that switch.
    VexloUrl::QueryItems items {{u"url"_s, request.value(u"url"_s).toString()}};
    for (const QString& key : {u"referrer"_s, u"filename"_s}) {
        const QString value = request.value(key).toString();
        if (!value.isEmpty())
            items.append({key, value});
    }
    if (request.value(u"forceVideo"_s) == QJsonValue(true))
        items.append({u"video"_s, u"1"_s});
    return handedOverOrFailed(m_open(VexloUrl::add(items)));
}

QJsonObject NativeMessageHandler::addMany(const QJsonValue& value)
{
    QJsonArray items = value.toArray();
    const bool allObjects
        = std::all_of(items.begin(), items.end(), [](const QJsonValue& item) { return item.isObject(); });
    if (!allObjects)
        items = {};
    if (m_client.send(u"/add-many"_s, items))
        return reply(true);

    // The scheme carries one link: the first one goes, the rest are not forwarded,
    // and the reply says the list as a whole did not arrive.
    const QJsonValue first = items.isEmpty() ? QJsonValue() : items.first().toObject().value(u"url"_s);
    if (first.isString())
        m_open(VexloUrl::addEncodingAll(first.toString()));
    return reply(false);
}
