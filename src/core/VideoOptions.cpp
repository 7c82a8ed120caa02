#include "core/VideoOptions.h"

#include "core/JsonFields.h"
#include "core/JsonWriter.h"

using namespace Qt::Literals::StringLiterals;

void writeJson(JsonWriter& writer, const VideoOptions& options)
{
    writer.beginObject();
    writer.key("quality"_L1);
    writer.value(rawValue(options.quality));
    writer.field("playlist"_L1, options.playlist);
    writer.field("subtitles"_L1, options.subtitles);
    writer.field("subtitleLangs"_L1, options.subtitleLangs);
    writer.endObject();
}

bool decode(const QJsonValue& json, VideoOptions& out)
{
    if (!json.isObject())
        return false;
    const QJsonObject object = json.toObject();
    JsonFields fields(object);
    VideoOptions options;
    options.quality = fields.required<VideoQuality>("quality"_L1);
    options.playlist = fields.required<bool>("playlist"_L1);
    options.subtitles = fields.required<bool>("subtitles"_L1);
    options.subtitleLangs = fields.required<QString>("subtitleLangs"_L1);
    if (!fields.ok())
        return false;
    out = options;
    return true;
}
