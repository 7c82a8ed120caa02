#include "ui/DashboardFigures.h"

#include "ui/Fmt.h"
#include "ui/RelativeDate.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <array>

using namespace Qt::Literals::StringLiterals;

namespace DashboardFigures {

namespace {

// `count` picks the translation's plural form of a text that holds %n.
QString tr(const char* text, const char* disambiguation = nullptr, int count = -1)
{
    return QCoreApplication::translate("DashboardFigures", text, disambiguation, count);
}

// A limit in KiB/s as a rate; empty when there is none.
QString rate(int kilobytes)
{
    const qint64 bytes = qint64(kilobytes) * 1024;
    return bytes < 1 ? QString() : Fmt::speed(bytes);
}

} // namespace

SpeedMode speedMode(const SpeedInputs& inputs)
{
    if (inputs.demo || inputs.smartSpeed)
        return SpeedMode::smart;
    return inputs.speedLimitKB > 0 ? SpeedMode::limited : SpeedMode::unlimited;
}

QString key(SpeedMode mode)
{
    switch (mode) {
    case SpeedMode::smart:
        return u"smart"_s;
    case SpeedMode::limited:
        return u"limited"_s;
    case SpeedMode::unlimited:
        break;
    }
    return u"unlimited"_s;
}

QString speedModeText(const SpeedInputs& inputs)
{
    if (inputs.demo)
        return tr("Smart · tuning automatically");
    if (inputs.limitScheduleEnabled && inputs.effectiveSpeedLimitKB > 0
        && (inputs.smartSpeed || inputs.speedLimitKB == 0))
        return tr("Scheduled limit · %1").arg(rate(inputs.effectiveSpeedLimitKB));
    if (inputs.smartSpeed) {
        if (inputs.smartUploadCapKB < 1)
            return tr("Smart · tuning automatically");
        return tr("Smart · uploads held to %1").arg(rate(inputs.smartUploadCapKB));
    }
    if (inputs.speedLimitKB < 1)
        return tr("Unlimited");
    return tr("Limited · %1").arg(rate(inputs.speedLimitKB));
}

std::optional<QString> todaySummary(const ActivityLog& activity, const QDate& today)
{
    const auto day = activity.constFind(DayActivity::dayKey(today));
    if (day == activity.cend() || day->files == 0)
        return std::nullopt;
    const QString files = day->files == 1 ? tr("1 file") : tr("%n files", nullptr, day->files);
    const QString bytes = day->bytes >= 1 ? Fmt::bytes(day->bytes) : u"—"_s;
    return tr("Today: %1").arg(files + u" · "_s + bytes);
}

SpeedParts splitSpeed(qint64 bytesPerSecond)
{
    static constexpr std::array<const char*, 4> units {"B/s", "KB/s", "MB/s", "GB/s"};
    double x = bytesPerSecond < 0 ? 0.0 : double(bytesPerSecond);
    std::size_t unit = 0;
    while (x >= 1024 && unit + 1 < units.size()) {
        x /= 1024;
        ++unit;
    }
    const bool whole = bytesPerSecond < 1024 || x >= 100;
    return {QString::asprintf(whole ? "%.0f" : "%.1f", x), QString::fromLatin1(units[unit])};
}

EngineState engineState(bool ready, bool online, const QString& error)
{
    if (ready)
        return online ? EngineState {u"green"_s, tr("Ready")} : EngineState {u"orange"_s, tr("Offline")};
    if (!error.isEmpty())
        return {u"red"_s, tr("Engine error")};
    return {u"yellow"_s, tr("Starting…")};
}

bool isActive(DownloadStatus status)
{
    return status != DownloadStatus::completed && status != DownloadStatus::failed;
}

int activeCount(const QList<DownloadTask>& tasks)
{
    return int(
        std::count_if(tasks.cbegin(), tasks.cend(), [](const DownloadTask& task) { return isActive(task.status); }));
}

int pausedCount(const QList<DownloadTask>& tasks)
{
    return int(std::count_if(
        tasks.cbegin(), tasks.cend(), [](const DownloadTask& task) { return task.status == DownloadStatus::paused; }));
}

QList<QUuid> activeTasks(const QList<DownloadTask>& tasks, int limit)
{
    QList<QUuid> ids;
    for (const DownloadTask& task : tasks) {
        if (ids.size() == limit)
            break;
        if (isActive(task.status))
            ids << task.id;
    }
    return ids;
}

bool recentBefore(const DownloadTask& a, int rowA, const DownloadTask& b, int rowB)
{
    // No finish time is the earliest time there is.
    const bool aTimed = a.completedAt.has_value();
    const bool bTimed = b.completedAt.has_value();
    if (aTimed != bTimed)
        return aTimed;
    if (aTimed && *a.completedAt != *b.completedAt)
        return *a.completedAt > *b.completedAt;
    return rowA < rowB;
}

QList<QUuid> recentTasks(const QList<DownloadTask>& tasks, int limit)
{
    QList<int> rows;
    for (int row = 0; row < tasks.size(); ++row) {
        if (tasks[row].status == DownloadStatus::completed)
            rows << row;
    }
    const auto before = [&tasks](int a, int b) { return recentBefore(tasks[a], a, tasks[b], b); };
    const auto kept = rows.begin() + std::min<qsizetype>(limit, rows.size());
    std::partial_sort(rows.begin(), kept, rows.end(), before);
    QList<QUuid> ids;
    for (auto it = rows.begin(); it != kept; ++it)
        ids << tasks[*it].id;
    return ids;
}

QString recentSubtitle(const DownloadTask& task, const QDateTime& now)
{
    QStringList parts {displayName(task.category)};
    if (task.totalBytes > 0)
        parts << Fmt::bytes(task.totalBytes);
    if (task.completedAt)
        parts << RelativeDate::text(*task.completedAt, now);
    return parts.join(u" · "_s);
}

} // namespace DashboardFigures
