#pragma once

#include "core/VideoOptions.h"

#include <QJsonObject>
#include <QString>

#include <optional>

class JsonWriter;

// A link handed to the download manager by any intake channel. Also the body of
// the capture server's requests, so its keys are part of the wire format. Only
// `url` is required; a missing key means the sender did not say.
struct AddRequest
{
    QString url;
    std::optional<QString> referrer;
    std::optional<QString> cookies;
    std::optional<QString> userAgent;
    std::optional<QString> filename;
    std::optional<bool> forceVideo;
    std::optional<VideoOptions> video;
    std::optional<bool> startPaused;
    std::optional<bool> interactive;
    std::optional<bool> automatic;

    bool operator==(const AddRequest&) const = default;

    static std::optional<AddRequest> fromJson(const QJsonObject& object);
};

void writeJson(JsonWriter& writer, const AddRequest& request);
