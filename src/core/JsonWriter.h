#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QUuid>

#include <optional>
#include <vector>

// A streaming JSON writer that keeps keys in the order they are written
// (QJsonObject sorts them), so stored records read in their field order.
class JsonWriter
{
public:
    enum class Style { compact, pretty };

    explicit JsonWriter(Style style);

    void beginObject();
    void endObject();
    void beginArray();
    void endArray();
    void key(QLatin1StringView name) { key(QString(name)); }
    void key(const QString& name);

    void value(const QString& text);
    void value(qint64 number);
    void value(int number) { value(qint64(number)); }
    void value(bool flag);
    // UTC, ISO 8601, whole seconds: 2025-03-07T09:15:02Z.
    void value(const QDateTime& date);
    // Upper-case with dashes, as UUIDs are written everywhere else in the files.
    void value(const QUuid& uuid);

    template<class T>
    void field(QLatin1StringView name, const T& v)
    {
        key(name);
        value(v);
    }

    // Optional fields without a value are left out.
    template<class T>
    void field(QLatin1StringView name, const std::optional<T>& v)
    {
        if (v)
            field(name, *v);
    }

    QByteArray take();

private:
    void beforeValue();
    void newline();
    void writeString(QStringView text);

    Style m_style;
    QByteArray m_out;
    // One entry per open object or array: whether it has an element yet.
    std::vector<bool> m_hasElement;
    bool m_afterKey = false;
};
