#pragma once

#include "core/DownloadTask.h"
#include "core/Expected.h"

#include <QList>
#include <QString>

// How the command line names downloads: by a short id, the first characters of the
// task's UUID, or by the whole UUID.
namespace TaskIds {

inline constexpr qsizetype shortLength = 8;

QString shortId(const QUuid& id);

// The one task `text` names: its full id (with or without braces) or the start of it.
// Otherwise the reason, for the person: no such download, or a start that several
// downloads share.
Expected<DownloadTask, QString> find(const QList<DownloadTask>& tasks, const QString& text);

} // namespace TaskIds
