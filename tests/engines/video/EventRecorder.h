#pragma once

#include "engines/video/VideoEngine.h"
#include "engines/video/VideoEventText.h"

#include <QCoreApplication>
#include <QThread>

#include <algorithm>

// Collects what a download reports, and whether any of it arrived off the main thread.
struct EventRecorder
{
    QList<VideoEvent> events;
    bool offMainThread = false;

    VideoEngine::EventHandler handler()
    {
        return [this](const VideoEvent& event) {
            offMainThread |= QThread::currentThread() != QCoreApplication::instance()->thread();
            events << event;
        };
    }

    QStringList described() const
    {
        QStringList lines;
        for (const VideoEvent& event : events)
            lines << describe(event);
        return lines;
    }

    bool hasFinished() const
    {
        return std::any_of(events.begin(), events.end(),
            [](const VideoEvent& event) { return std::holds_alternative<VideoFinished>(event); });
    }
};

// Delivers whatever the engine has queued for the main thread.
inline void deliverQueuedEvents()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
}
