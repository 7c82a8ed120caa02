#pragma once

#include <QJsonValue>
#include <QMap>
#include <QString>

class QDate;

// What finished on one day.
struct DayActivity
{
    qint64 bytes = 0;
    int files = 0;

    bool operator==(const DayActivity&) const = default;

    // "2025-03-07": the key of a local calendar day.
    static QString dayKey(const QDate& date);
};

// Day key → activity, as kept in activity.json.
using ActivityLog = QMap<QString, DayActivity>;

QByteArray encodeActivity(const ActivityLog& activity);
std::optional<ActivityLog> decodeActivity(const QByteArray& json);
