#pragma once

#include "core/RawEnum.h"

#include <QDateTime>
#include <QJsonObject>
#include <QJsonValue>
#include <QUuid>

#include <optional>

// Plain decoders of one JSON value; false when the value has another type.
bool decode(const QJsonValue& json, QString& out);
bool decode(const QJsonValue& json, bool& out);
bool decode(const QJsonValue& json, int& out);
bool decode(const QJsonValue& json, qint64& out);
bool decode(const QJsonValue& json, double& out);
bool decode(const QJsonValue& json, QDateTime& out);
bool decode(const QJsonValue& json, QUuid& out);

template<class E>
    requires requires { RawEnum<E>::table; }
bool decode(const QJsonValue& json, E& out)
{
    const auto parsed = fromRawValue<E>(json.toString());
    if (!json.isString() || !parsed)
        return false;
    out = *parsed;
    return true;
}

// Reads the fields of one JSON object. A required key that is missing, or any
// key whose value has the wrong type, spoils the whole record: ok() turns false.
// An optional key that is missing or null has no value.
class JsonFields
{
public:
    explicit JsonFields(const QJsonObject& object)
        : m_object(object)
    {
    }

    template<class T>
    T required(QLatin1StringView key)
    {
        T out {};
        const QJsonValue json = m_object.value(key);
        if (json.isUndefined() || !decode(json, out))
            m_ok = false;
        return out;
    }

    template<class T>
    std::optional<T> optional(QLatin1StringView key)
    {
        const QJsonValue json = m_object.value(key);
        if (json.isUndefined() || json.isNull())
            return std::nullopt;
        T out {};
        if (!decode(json, out)) {
            m_ok = false;
            return std::nullopt;
        }
        return out;
    }

    bool ok() const { return m_ok; }

private:
    const QJsonObject& m_object;
    bool m_ok = true;
};
