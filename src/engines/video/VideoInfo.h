#pragma once

#include "core/Expected.h"
#include "engines/video/VideoError.h"

#include <QString>
#include <QUrl>

#include <optional>

// A video page's metadata, as yt-dlp describes it without downloading.
struct VideoInfo
{
    QString title;
    std::optional<QString> uploader;
    // Seconds.
    std::optional<double> duration;
    std::optional<QUrl> thumbnail;
    bool isPlaylist = false;
    int entryCount = 1;

    bool operator==(const VideoInfo&) const = default;

    // Reads what "yt-dlp -J" wrote (both streams together) for `link`. Warnings before the
    // JSON object are skipped; without an object the first "ERROR" line is the failure.
    static Expected<VideoInfo, VideoError> fromOutput(const QString& output, const QString& link);
};
