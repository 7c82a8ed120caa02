#include "engines/aria2/Aria2Status.h"

#include <QJsonArray>

#include <limits>

namespace {

qint64 number(const QJsonObject& object, QLatin1StringView key)
{
    const QJsonValue value = object.value(key);
    if (!value.isString())
        return 0;
    return Aria2Status::decimal(value.toString()).value_or(0);
}

int smallNumber(const QJsonObject& object, QLatin1StringView key)
{
    const qint64 value = number(object, key);
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return 0;
    return int(value);
}

std::optional<QString> optionalString(const QJsonObject& object, QLatin1StringView key)
{
    const QJsonValue value = object.value(key);
    if (!value.isString())
        return std::nullopt;
    return value.toString();
}

// Empty unless every element is a string: a list aria2 did not write is not trusted in part.
QStringList stringList(const QJsonValue& value)
{
    if (!value.isArray())
        return {};
    QStringList strings;
    for (const QJsonValue& element : value.toArray()) {
        if (!element.isString())
            return {};
        strings << element.toString();
    }
    return strings;
}

QStringList pathsOf(const QJsonValue& files)
{
    if (!files.isArray())
        return {};
    const QJsonArray entries = files.toArray();
    for (const QJsonValue& entry : entries) {
        if (!entry.isObject())
            return {};
    }
    QStringList paths;
    for (const QJsonValue& entry : entries) {
        const QJsonValue path = entry.toObject().value(QLatin1StringView("path"));
        if (path.isString() && !path.toString().isEmpty())
            paths << path.toString();
    }
    return paths;
}

} // namespace

std::optional<Aria2Status> Aria2Status::parse(const QJsonObject& object)
{
    const QJsonValue gid = object.value(QLatin1StringView("gid"));
    if (!gid.isString())
        return std::nullopt;

    Aria2Status status;
    status.gid = gid.toString();
    const QJsonValue bittorrent = object.value(QLatin1StringView("bittorrent"));
    if (bittorrent.isObject()) {
        status.isBitTorrent = true;
        const QJsonValue info = bittorrent.toObject().value(QLatin1StringView("info"));
        if (info.isObject())
            status.torrentName = optionalString(info.toObject(), QLatin1StringView("name"));
    }
    status.filePaths = pathsOf(object.value(QLatin1StringView("files")));
    status.status = object.value(QLatin1StringView("status")).toString();
    status.totalLength = number(object, QLatin1StringView("totalLength"));
    status.completedLength = number(object, QLatin1StringView("completedLength"));
    status.downloadSpeed = number(object, QLatin1StringView("downloadSpeed"));
    status.uploadSpeed = number(object, QLatin1StringView("uploadSpeed"));
    status.connections = smallNumber(object, QLatin1StringView("connections"));
    status.numSeeders = smallNumber(object, QLatin1StringView("numSeeders"));
    status.errorCode = optionalString(object, QLatin1StringView("errorCode"));
    status.errorMessage = optionalString(object, QLatin1StringView("errorMessage"));
    status.followedBy = stringList(object.value(QLatin1StringView("followedBy")));
    status.dir = optionalString(object, QLatin1StringView("dir"));
    return status;
}

const QStringList& Aria2Status::statusKeys()
{
    static const QStringList keys {
        QStringLiteral("gid"),
        QStringLiteral("status"),
        QStringLiteral("totalLength"),
        QStringLiteral("completedLength"),
        QStringLiteral("downloadSpeed"),
        QStringLiteral("uploadSpeed"),
        QStringLiteral("connections"),
        QStringLiteral("numSeeders"),
        QStringLiteral("errorCode"),
        QStringLiteral("errorMessage"),
        QStringLiteral("followedBy"),
        QStringLiteral("bittorrent"),
        QStringLiteral("files"),
        QStringLiteral("dir"),
    };
    return keys;
}

namespace {

// Over UTF-16 units or UTF-8 bytes alike: a sign and digits are ASCII in both.
template<class Char>
std::optional<qint64> decimalOf(const Char* text, qsizetype size)
{
    qsizetype at = 0;
    bool negative = false;
    if (size > 0 && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        at = 1;
    }
    if (at == size)
        return std::nullopt;
    // Accumulated as a negative number, whose range reaches one further than the positive one.
    qint64 value = 0;
    constexpr qint64 lowest = std::numeric_limits<qint64>::min();
    for (; at < size; ++at) {
        const auto c = text[at];
        if (c < '0' || c > '9')
            return std::nullopt;
        const int digit = int(c - '0');
        if (value < (lowest + digit) / 10)
            return std::nullopt;
        value = value * 10 - digit;
    }
    if (!negative) {
        if (value == lowest)
            return std::nullopt;
        value = -value;
    }
    return value;
}

} // namespace

std::optional<qint64> Aria2Status::decimal(QStringView text)
{
    return decimalOf(text.utf16(), text.size());
}

std::optional<qint64> Aria2Status::decimal(QByteArrayView utf8)
{
    return decimalOf(utf8.data(), utf8.size());
}
