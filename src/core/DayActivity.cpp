#include "core/DayActivity.h"

#include "core/JsonFields.h"
#include "core/JsonWriter.h"

#include <QDate>
#include <QJsonDocument>

using namespace Qt::Literals::StringLiterals;

QString DayActivity::dayKey(const QDate& date)
{
    return QString::asprintf("%04d-%02d-%02d", date.year(), date.month(), date.day());
}

QByteArray encodeActivity(const ActivityLog& activity)
{
    JsonWriter writer(JsonWriter::Style::compact);
    writer.beginObject();
    for (auto it = activity.cbegin(); it != activity.cend(); ++it) {
        writer.key(it.key());
        writer.beginObject();
        writer.field("bytes"_L1, it.value().bytes);
        writer.field("files"_L1, it.value().files);
        writer.endObject();
    }
    writer.endObject();
    return writer.take();
}

std::optional<ActivityLog> decodeActivity(const QByteArray& json)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    ActivityLog activity;
    const QJsonObject days = document.object();
    for (auto it = days.begin(); it != days.end(); ++it) {
        if (!it.value().isObject())
            return std::nullopt;
        const QJsonObject object = it.value().toObject();
        JsonFields fields(object);
        DayActivity day;
        day.bytes = fields.required<qint64>("bytes"_L1);
        day.files = fields.required<int>("files"_L1);
        if (!fields.ok())
            return std::nullopt;
        activity.insert(it.key(), day);
    }
    return activity;
}
