#pragma once

#include "core/DownloadTask.h"

#include <QDateTime>
#include <QJsonArray>
#include <QList>
#include <QString>

// `vexlo list`: what a person needs to act on each download (its id, state, size,
// speed, time left and why it fails or waits), as a table or as JSON for scripts.
namespace TaskListing {

// Only a running task has a speed and a time left: a stored or paused one shows none,
// whatever its last poll said.
bool isRunning(DownloadStatus status);

// Why a task fails or waits ("retrying in 12 s", "no peers", the error); empty when
// nothing holds it back.
QString reason(const DownloadTask& task, const QDateTime& now);

QString table(const QList<DownloadTask>& tasks, const QDateTime& now);
QJsonArray json(const QList<DownloadTask>& tasks, const QDateTime& now);

} // namespace TaskListing
