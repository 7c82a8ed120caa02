#pragma once

#include "engines/aria2/Aria2Status.h"

#include <QTest>

// Readable failures: the whole record, member by member.
inline char* toString(const Aria2Status& status)
{
    auto optional
        = [](const std::optional<QString>& value) { return value ? u'"' + *value + u'"' : QStringLiteral("none"); };
    const QString text
        = QStringLiteral("gid=%1 status=%2 total=%3 completed=%4 down=%5 up=%6 connections=%7 seeders=%8 "
                         "errorCode=%9 errorMessage=%10 followedBy=[%11] torrentName=%12 bt=%13 files=[%14] dir=%15")
              .arg(status.gid, status.status)
              .arg(status.totalLength)
              .arg(status.completedLength)
              .arg(status.downloadSpeed)
              .arg(status.uploadSpeed)
              .arg(status.connections)
              .arg(status.numSeeders)
              .arg(optional(status.errorCode), optional(status.errorMessage), status.followedBy.join(u','),
                  optional(status.torrentName), status.isBitTorrent ? QStringLiteral("yes") : QStringLiteral("no"),
                  status.filePaths.join(u','), optional(status.dir));
    return qstrdup(text.toUtf8().constData());
}
