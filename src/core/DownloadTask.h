#pragma once

#include "core/DownloadKind.h"
#include "core/DownloadStatus.h"
#include "core/FileCategory.h"
#include "core/VideoOptions.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QUuid>

#include <optional>

class JsonWriter;

// One download. A plain value: the download manager's list owns the live ones and
// everyone else works on copies, addressing a task by its id.
struct DownloadTask
{
    QUuid id;
    DownloadKind kind = DownloadKind::http;
    // The link; for a torrent the private copy of the .torrent file; for a metalink its path.
    QString source;
    QString title;
    DownloadStatus status = DownloadStatus::queued;
    FileCategory category = FileCategory::others;
    std::optional<QString> referrer;
    std::optional<QString> cookies;
    std::optional<QString> userAgent;
    std::optional<QString> suggestedFilename;
    std::optional<QString> gid;
    std::optional<QString> directory;
    std::optional<QString> filePath;
    std::optional<QString> metadataPath;
    std::optional<QDateTime> retryAt;
    std::optional<VideoOptions> video;
    qint64 totalBytes = 0;
    qint64 completedBytes = 0;
    qint64 downloadSpeed = 0;
    qint64 uploadSpeed = 0;
    int connections = 0;
    int seeders = 0;
    std::optional<int> etaSeconds;
    std::optional<QString> errorMessage;
    int retryCount = 0;
    QDateTime createdAt;
    std::optional<QDateTime> completedAt;
    // Paused by the user, not by Vexlo: never resumed automatically.
    bool userPaused = false;
    std::optional<bool> ignoreSchedule;
    std::optional<bool> partialSuffix;

    bool operator==(const DownloadTask&) const = default;

    // 0…1; a finished task of unknown size counts as whole.
    double progress() const;
    bool isTorrentLike() const { return ::isTorrentLike(kind); }

    static std::optional<DownloadTask> fromJson(const QJsonObject& object);
};

void writeJson(JsonWriter& writer, const DownloadTask& task);

// tasks.json: the whole list, pretty-printed, keys in field order.
QByteArray encodeTaskList(const QList<DownloadTask>& tasks);
// No list when anything in it cannot be read: records are never half-recovered.
std::optional<QList<DownloadTask>> decodeTaskList(const QByteArray& json);
