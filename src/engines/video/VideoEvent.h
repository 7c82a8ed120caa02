#pragma once

#include <QString>

#include <optional>
#include <variant>

// One progress report of a download.
struct VideoProgress
{
    qint64 downloaded = 0;
    // 0 while the size is not known.
    qint64 total = 0;
    // Bytes per second.
    qint64 speed = 0;
    std::optional<qint64> eta;
    // Never filled by the engine; the title arrives as its own event.
    std::optional<QString> title;

    bool operator==(const VideoProgress&) const = default;
};

// The video's title, printed before the download starts.
struct VideoTitle
{
    QString text;
    bool operator==(const VideoTitle&) const = default;
};

// The final file, printed once it was moved into place.
struct VideoFile
{
    QString path;
    bool operator==(const VideoFile&) const = default;
};

// The child exited on its own; never sent for a stopped download.
struct VideoFinished
{
    bool success = false;
    std::optional<QString> error;
    bool operator==(const VideoFinished&) const = default;
};

// yt-dlp began a post-processing step: merging, audio extraction, conversion, subtitles or a fix-up.
struct VideoProcessing
{
    bool operator==(const VideoProcessing&) const = default;
};

// What a yt-dlp child reports to the one who started it.
using VideoEvent = std::variant<VideoTitle, VideoProgress, VideoFile, VideoFinished, VideoProcessing>;
