#include "core/DownloadTask.h"

#include "core/JsonFields.h"
#include "core/JsonWriter.h"

#include <QJsonArray>
#include <QJsonDocument>

using namespace Qt::Literals::StringLiterals;

double DownloadTask::progress() const
{
    if (totalBytes > 0)
        return std::min(1.0, double(completedBytes) / double(totalBytes));
    return status == DownloadStatus::completed ? 1.0 : 0.0;
}

std::optional<DownloadTask> DownloadTask::fromJson(const QJsonObject& object)
{
    JsonFields fields(object);
    DownloadTask task;
    task.id = fields.required<QUuid>("id"_L1);
    task.kind = fields.required<DownloadKind>("kind"_L1);
    task.source = fields.required<QString>("source"_L1);
    task.title = fields.required<QString>("title"_L1);
    task.status = fields.required<DownloadStatus>("status"_L1);
    task.category = fields.required<FileCategory>("category"_L1);
    task.referrer = fields.optional<QString>("referrer"_L1);
    task.cookies = fields.optional<QString>("cookies"_L1);
    task.userAgent = fields.optional<QString>("userAgent"_L1);
    task.suggestedFilename = fields.optional<QString>("suggestedFilename"_L1);
    task.gid = fields.optional<QString>("gid"_L1);
    task.directory = fields.optional<QString>("directory"_L1);
    task.filePath = fields.optional<QString>("filePath"_L1);
    task.metadataPath = fields.optional<QString>("metadataPath"_L1);
    task.retryAt = fields.optional<QDateTime>("retryAt"_L1);
    task.video = fields.optional<VideoOptions>("video"_L1);
    task.totalBytes = fields.required<qint64>("totalBytes"_L1);
    task.completedBytes = fields.required<qint64>("completedBytes"_L1);
    task.downloadSpeed = fields.required<qint64>("downloadSpeed"_L1);
    task.uploadSpeed = fields.required<qint64>("uploadSpeed"_L1);
    task.connections = fields.required<int>("connections"_L1);
    task.seeders = fields.required<int>("seeders"_L1);
    task.etaSeconds = fields.optional<int>("etaSeconds"_L1);
    task.errorMessage = fields.optional<QString>("errorMessage"_L1);
    task.retryCount = fields.required<int>("retryCount"_L1);
    task.createdAt = fields.required<QDateTime>("createdAt"_L1);
    task.completedAt = fields.optional<QDateTime>("completedAt"_L1);
    task.userPaused = fields.required<bool>("userPaused"_L1);
    task.ignoreSchedule = fields.optional<bool>("ignoreSchedule"_L1);
    task.partialSuffix = fields.optional<bool>("partialSuffix"_L1);
    if (!fields.ok())
        return std::nullopt;
    return task;
}

void writeJson(JsonWriter& writer, const DownloadTask& task)
{
    writer.beginObject();
    writer.field("id"_L1, task.id);
    writer.field("kind"_L1, rawValue(task.kind));
    writer.field("source"_L1, task.source);
    writer.field("title"_L1, task.title);
    writer.field("status"_L1, rawValue(task.status));
    writer.field("category"_L1, rawValue(task.category));
    writer.field("referrer"_L1, task.referrer);
    writer.field("cookies"_L1, task.cookies);
    writer.field("userAgent"_L1, task.userAgent);
    writer.field("suggestedFilename"_L1, task.suggestedFilename);
    writer.field("gid"_L1, task.gid);
    writer.field("directory"_L1, task.directory);
    writer.field("filePath"_L1, task.filePath);
    writer.field("metadataPath"_L1, task.metadataPath);
    writer.field("retryAt"_L1, task.retryAt);
    if (task.video) {
        writer.key("video"_L1);
        writeJson(writer, *task.video);
    }
    writer.field("totalBytes"_L1, task.totalBytes);
    writer.field("completedBytes"_L1, task.completedBytes);
    writer.field("downloadSpeed"_L1, task.downloadSpeed);
    writer.field("uploadSpeed"_L1, task.uploadSpeed);
    writer.field("connections"_L1, task.connections);
    writer.field("seeders"_L1, task.seeders);
    writer.field("etaSeconds"_L1, task.etaSeconds);
    writer.field("errorMessage"_L1, task.errorMessage);
    writer.field("retryCount"_L1, task.retryCount);
    writer.field("createdAt"_L1, task.createdAt);
    writer.field("completedAt"_L1, task.completedAt);
    writer.field("userPaused"_L1, task.userPaused);
    writer.field("ignoreSchedule"_L1, task.ignoreSchedule);
    writer.field("partialSuffix"_L1, task.partialSuffix);
    writer.endObject();
}

QByteArray encodeTaskList(const QList<DownloadTask>& tasks)
{
    JsonWriter writer(JsonWriter::Style::pretty);
    writer.beginArray();
    for (const DownloadTask& task : tasks)
        writeJson(writer, task);
    writer.endArray();
    QByteArray json = writer.take();
    json += '\n';
    return json;
}

std::optional<QList<DownloadTask>> decodeTaskList(const QByteArray& json)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !document.isArray())
        return std::nullopt;
    const QJsonArray array = document.array();
    QList<DownloadTask> tasks;
    tasks.reserve(array.size());
    for (const QJsonValue& value : array) {
        if (!value.isObject())
            return std::nullopt;
        auto task = DownloadTask::fromJson(value.toObject());
        if (!task)
            return std::nullopt;
        tasks.append(std::move(*task));
    }
    return tasks;
}
