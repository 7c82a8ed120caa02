#pragma once

#include "core/VideoQuality.h"

#include <QJsonValue>

class JsonWriter;

// How one video page is downloaded. Every key is required when read.
struct VideoOptions
{
    VideoQuality quality = VideoQuality::compatible;
    bool playlist = false;
    bool subtitles = false;
    // Comma-separated language codes.
    QString subtitleLangs;

    // The subtitle languages used when Vexlo fills the options itself.
    static QString defaultSubtitleLangs() { return QStringLiteral("vi,en"); }

    bool operator==(const VideoOptions&) const = default;
};

void writeJson(JsonWriter& writer, const VideoOptions& options);
bool decode(const QJsonValue& json, VideoOptions& out);
