#include "core/JsonFields.h"

#include <limits>

bool decode(const QJsonValue& json, QString& out)
{
    if (!json.isString())
        return false;
    out = json.toString();
    return true;
}

bool decode(const QJsonValue& json, bool& out)
{
    if (!json.isBool())
        return false;
    out = json.toBool();
    return true;
}

bool decode(const QJsonValue& json, qint64& out)
{
    if (!json.isDouble())
        return false;
    // toInteger answers its fallback for fractions and out-of-range numbers;
    // two different fallbacks tell those apart from a genuine value.
    const qint64 a = json.toInteger(0);
    const qint64 b = json.toInteger(1);
    if (a != b)
        return false;
    out = a;
    return true;
}

bool decode(const QJsonValue& json, int& out)
{
    qint64 wide = 0;
    if (!decode(json, wide) || wide < std::numeric_limits<int>::min() || wide > std::numeric_limits<int>::max())
        return false;
    out = int(wide);
    return true;
}

bool decode(const QJsonValue& json, double& out)
{
    if (!json.isDouble())
        return false;
    out = json.toDouble();
    return true;
}

bool decode(const QJsonValue& json, QDateTime& out)
{
    if (!json.isString())
        return false;
    const QDateTime date = QDateTime::fromString(json.toString(), Qt::ISODate);
    if (!date.isValid())
        return false;
    out = date.toUTC();
    return true;
}

bool decode(const QJsonValue& json, QUuid& out)
{
    if (!json.isString())
        return false;
    const QUuid uuid = QUuid::fromString(json.toString());
    if (uuid.isNull())
        return false;
    out = uuid;
    return true;
}
