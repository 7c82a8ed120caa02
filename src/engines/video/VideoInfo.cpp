#include "engines/video/VideoInfo.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

std::optional<QUrl> urlFrom(const QJsonValue& value)
{
    if (!value.isString() || value.toString().isEmpty())
        return std::nullopt;
    const QUrl url(value.toString(), QUrl::StrictMode);
    if (!url.isValid())
        return std::nullopt;
    return url;
}

std::optional<QUrl> thumbnailOf(const QJsonObject& object)
{
    if (auto url = urlFrom(object.value(QLatin1StringView("thumbnail"))))
        return url;
    // The list runs from the smallest picture to the largest; only the last one counts.
    const QJsonValue list = object.value(QLatin1StringView("thumbnails"));
    if (!list.isArray() || list.toArray().isEmpty())
        return std::nullopt;
    const QJsonArray thumbnails = list.toArray();
    for (const QJsonValue& entry : thumbnails) {
        if (!entry.isObject())
            return std::nullopt;
    }
    return urlFrom(thumbnails.last().toObject().value(QLatin1StringView("url")));
}

VideoInfo infoFrom(const QJsonObject& object, const QString& link)
{
    VideoInfo info;
    const QJsonValue title = object.value(QLatin1StringView("title"));
    info.title = title.isString() ? title.toString() : link;
    // A present "uploader" wins even when it is null: "channel" is only its stand-in.
    const QJsonValue uploader = object.contains(QLatin1StringView("uploader"))
        ? object.value(QLatin1StringView("uploader"))
        : object.value(QLatin1StringView("channel"));
    if (uploader.isString())
        info.uploader = uploader.toString();
    const QJsonValue duration = object.value(QLatin1StringView("duration"));
    if (duration.isDouble())
        info.duration = duration.toDouble();
    info.thumbnail = thumbnailOf(object);
    info.isPlaylist = object.value(QLatin1StringView("_type")).toString() == QLatin1StringView("playlist");
    const QJsonValue entries = object.value(QLatin1StringView("entries"));
    info.entryCount = entries.isArray() ? static_cast<int>(entries.toArray().size()) : 1;
    return info;
}

VideoError unreadable(const QString& output)
{
    const QStringList lines = output.split(u'\n', Qt::SkipEmptyParts);
    for (const QString& line : lines) {
        if (line.contains(QLatin1StringView("ERROR")))
            return {VideoError::Code::unreadableInfo, line};
    }
    return {VideoError::Code::unreadableInfo, QCoreApplication::translate("VideoEngine", "Could not read video info")};
}

} // namespace

Expected<VideoInfo, VideoError> VideoInfo::fromOutput(const QString& output, const QString& link)
{
    const qsizetype brace = output.indexOf(u'{');
    if (brace < 0)
        return Unexpected(unreadable(output));
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(QStringView(output).sliced(brace).toUtf8(), &error);
    if (error.error != QJsonParseError::NoError)
        return Unexpected(VideoError {VideoError::Code::malformedInfo, error.errorString()});
    if (!document.isObject())
        return Unexpected(unreadable(output));
    return infoFrom(document.object(), link);
}
