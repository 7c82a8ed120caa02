#pragma once

#include "engines/video/VideoEvent.h"

#include <QString>

// One event as a line of text, so that sequences compare in one QCOMPARE and a
// mismatch shows what arrived.
inline QString describe(const VideoEvent& event)
{
    struct Describe
    {
        QString operator()(const VideoTitle& title) const { return QStringLiteral("title:") + title.text; }
        QString operator()(const VideoFile& file) const { return QStringLiteral("file:") + file.path; }
        QString operator()(const VideoProcessing&) const { return QStringLiteral("processing"); }
        QString operator()(const VideoProgress& progress) const
        {
            return QStringLiteral("progress:%1/%2 speed %3 eta %4")
                       .arg(progress.downloaded)
                       .arg(progress.total)
                       .arg(progress.speed)
                       .arg(progress.eta ? QString::number(*progress.eta) : QStringLiteral("none"))
                + (progress.title ? QStringLiteral(" title ") + *progress.title : QString());
        }
        QString operator()(const VideoFinished& finished) const
        {
            if (finished.success)
                return finished.error ? QStringLiteral("finished:ok:") + *finished.error
                                      : QStringLiteral("finished:ok");
            return QStringLiteral("finished:failed:") + finished.error.value_or(QStringLiteral("(none)"));
        }
    };
    return std::visit(Describe {}, event);
}
