#include "app/TaskListing.h"

#include "app/TaskIds.h"
#include "ui/Fmt.h"

#include <QCoreApplication>
#include <QJsonObject>

using namespace Qt::Literals::StringLiterals;

namespace TaskListing {

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("TaskListing", text);
}

QString size(const DownloadTask& task)
{
    if (task.totalBytes <= 0)
        return task.completedBytes > 0 ? Fmt::bytes(task.completedBytes) : QString();
    return Fmt::bytes(task.completedBytes) + u" / "_s + Fmt::bytes(task.totalBytes);
}

std::optional<int> eta(const DownloadTask& task)
{
    return isRunning(task.status) && task.downloadSpeed > 0 ? task.etaSeconds : std::nullopt;
}

} // namespace

bool isRunning(DownloadStatus status)
{
    return status == DownloadStatus::downloading || status == DownloadStatus::seeding
        || status == DownloadStatus::fetchingInfo || status == DownloadStatus::processing;
}

QString reason(const DownloadTask& task, const QDateTime& now)
{
    if (task.retryAt && *task.retryAt > now && task.status != DownloadStatus::completed)
        return tr("retrying in %1 s").arg(std::max<qint64>(1, (now.msecsTo(*task.retryAt) + 999) / 1000));
    if (task.errorMessage && !task.errorMessage->isEmpty())
        return *task.errorMessage;
    switch (task.status) {
    case DownloadStatus::failed:
        return tr("failed");
    case DownloadStatus::scheduled:
        return tr("outside the download hours");
    case DownloadStatus::downloading:
        // A torrent that nobody serves makes no progress, however long it waits.
        if (task.isTorrentLike() && task.connections == 0 && task.seeders == 0 && task.downloadSpeed == 0)
            return tr("no peers");
        break;
    default:
        break;
    }
    return {};
}

QString table(const QList<DownloadTask>& tasks, const QDateTime& now)
{
    if (tasks.isEmpty())
        return tr("no downloads");
    const QString row = u"%1  %2  %3  %4  %5  %6  %7"_s;
    QStringList lines {row.arg(u"ID"_s, -int(TaskIds::shortLength))
                           .arg(u"STATUS"_s, -20)
                           .arg(u"DONE"_s, 5)
                           .arg(u"SIZE"_s, 21)
                           .arg(u"SPEED"_s, 12)
                           .arg(u"ETA"_s, 8)
                           .arg(u"NAME"_s)};
    for (const DownloadTask& task : tasks) {
        const QString done = QString::number(int(task.progress() * 100)) + u'%';
        const bool running = isRunning(task.status);
        const QString speed = running && task.downloadSpeed > 0 ? Fmt::speed(task.downloadSpeed) : QString();
        lines << row.arg(TaskIds::shortId(task.id))
                     .arg(label(task.status), -20)
                     .arg(done, 5)
                     .arg(size(task), 21)
                     .arg(speed, 12)
                     .arg(Fmt::eta(eta(task)), 8)
                     .arg(task.title);
        const QString why = reason(task, now);
        if (!why.isEmpty())
            lines << QString(TaskIds::shortLength + 2, u' ') + u"\u21B3 "_s + why;
    }
    return lines.join(u'\n');
}

QJsonArray json(const QList<DownloadTask>& tasks, const QDateTime& now)
{
    QJsonArray list;
    for (const DownloadTask& task : tasks) {
        const bool running = isRunning(task.status);
        const auto left = eta(task);
        list.append(QJsonObject {
            {u"id"_s, task.id.toString(QUuid::WithoutBraces)},
            {u"shortId"_s, TaskIds::shortId(task.id)},
            {u"status"_s, rawValue(task.status)},
            {u"kind"_s, rawValue(task.kind)},
            {u"title"_s, task.title},
            {u"source"_s, task.source},
            {u"filePath"_s, task.filePath ? QJsonValue(*task.filePath) : QJsonValue()},
            {u"progress"_s, task.progress()},
            {u"completedBytes"_s, task.completedBytes},
            {u"totalBytes"_s, task.totalBytes},
            {u"downloadSpeed"_s, running ? task.downloadSpeed : 0},
            {u"uploadSpeed"_s, running ? task.uploadSpeed : 0},
            {u"etaSeconds"_s, left ? QJsonValue(*left) : QJsonValue()},
            {u"reason"_s, reason(task, now)},
        });
    }
    return list;
}

} // namespace TaskListing
