#pragma once

#include "core/DayActivity.h"
#include "core/DownloadTask.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QUuid>

#include <optional>

// The dashboard's figures, worked out from plain values so that every one of them
// can be checked without a window or an engine.
namespace DashboardFigures {

// The speed settings and what the engine side makes of them.
struct SpeedInputs
{
    bool smartSpeed = false;
    int speedLimitKB = 0;
    bool limitScheduleEnabled = false;
    // The limit in force now, the limit hours included.
    int effectiveSpeedLimitKB = 0;
    // What smart speed holds uploads to; below 1 while it holds nothing.
    int smartUploadCapKB = 0;
    // A demo shows smart speed at work, whatever the settings.
    bool demo = false;
};

enum class SpeedMode { smart, unlimited, limited };

// Which of the three mode buttons is lit.
SpeedMode speedMode(const SpeedInputs& inputs);
// "smart", "unlimited" or "limited".
QString key(SpeedMode mode);
// "Unlimited", "Limited · 1 MB/s", "Scheduled limit · …", "Smart · …".
QString speedModeText(const SpeedInputs& inputs);

// "Today: 3 files · 1.2 GB"; none while nothing finished on `today`.
std::optional<QString> todaySummary(const ActivityLog& activity, const QDate& today);

// A speed as the speed cards show it: "1.5" and "KB/s".
struct SpeedParts
{
    QString value;
    QString unit;

    bool operator==(const SpeedParts&) const = default;
};
SpeedParts splitSpeed(qint64 bytesPerSecond);

// Green "Ready", orange "Offline", red "Engine error" or yellow "Starting…".
struct EngineState
{
    QString color;
    QString title;

    bool operator==(const EngineState&) const = default;
};
EngineState engineState(bool ready, bool online, const QString& error);

// Neither finished nor failed.
bool isActive(DownloadStatus status);
int activeCount(const QList<DownloadTask>& tasks);
int pausedCount(const QList<DownloadTask>& tasks);
// The first `limit` active tasks in list order.
QList<QUuid> activeTasks(const QList<DownloadTask>& tasks, int limit);
// The `limit` finished tasks that finished last, newest first; one without a finish
// time counts as the oldest, and equal times keep the list's order.
QList<QUuid> recentTasks(const QList<DownloadTask>& tasks, int limit);
// Whether `a`, at list row `rowA`, comes before `b`, at `rowB`, among the recent tasks.
bool recentBefore(const DownloadTask& a, int rowA, const DownloadTask& b, int rowB);
// "Videos · 1.2 GB · 2 hours ago".
QString recentSubtitle(const DownloadTask& task, const QDateTime& now);

} // namespace DashboardFigures
