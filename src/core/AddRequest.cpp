#include "core/AddRequest.h"

#include "core/JsonFields.h"
#include "core/JsonWriter.h"

using namespace Qt::Literals::StringLiterals;

std::optional<AddRequest> AddRequest::fromJson(const QJsonObject& object)
{
    JsonFields fields(object);
    AddRequest request;
    request.url = fields.required<QString>("url"_L1);
    request.referrer = fields.optional<QString>("referrer"_L1);
    request.cookies = fields.optional<QString>("cookies"_L1);
    request.userAgent = fields.optional<QString>("userAgent"_L1);
    request.filename = fields.optional<QString>("filename"_L1);
    request.forceVideo = fields.optional<bool>("forceVideo"_L1);
    request.video = fields.optional<VideoOptions>("video"_L1);
    request.startPaused = fields.optional<bool>("startPaused"_L1);
    request.interactive = fields.optional<bool>("interactive"_L1);
    request.automatic = fields.optional<bool>("automatic"_L1);
    if (!fields.ok())
        return std::nullopt;
    return request;
}

void writeJson(JsonWriter& writer, const AddRequest& request)
{
    writer.beginObject();
    writer.field("url"_L1, request.url);
    writer.field("referrer"_L1, request.referrer);
    writer.field("cookies"_L1, request.cookies);
    writer.field("userAgent"_L1, request.userAgent);
    writer.field("filename"_L1, request.filename);
    writer.field("forceVideo"_L1, request.forceVideo);
    if (request.video) {
        writer.key("video"_L1);
        writeJson(writer, *request.video);
    }
    writer.field("startPaused"_L1, request.startPaused);
    writer.field("interactive"_L1, request.interactive);
    writer.field("automatic"_L1, request.automatic);
    writer.endObject();
}
