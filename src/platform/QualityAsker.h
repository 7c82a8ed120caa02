#pragma once

#include "core/VideoQuality.h"

#include <QUuid>

// Whatever can ask a person which quality a new video should have (the drop
// zone's island). The answer comes back later through the download manager.
class QualityAsker
{
public:
    virtual ~QualityAsker() = default;

    // Whether the question could be shown.
    virtual bool askQuality(const QUuid& taskId, const QString& title, VideoQuality current) = 0;
};
