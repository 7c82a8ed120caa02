#include "core/VideoQuality.h"

#include <QCoreApplication>

QString displayName(VideoQuality quality)
{
    switch (quality) {
    case VideoQuality::best:
        return QCoreApplication::translate("VideoQuality", "Best (any codec)");
    case VideoQuality::compatible:
        return QCoreApplication::translate("VideoQuality", "Compatible MP4 (H.264)");
    case VideoQuality::p2160:
        return QCoreApplication::translate("VideoQuality", "4K (2160p)");
    case VideoQuality::p1440:
        return QCoreApplication::translate("VideoQuality", "1440p");
    case VideoQuality::p1080:
        return QCoreApplication::translate("VideoQuality", "1080p");
    case VideoQuality::p720:
        return QCoreApplication::translate("VideoQuality", "720p");
    case VideoQuality::p480:
        return QCoreApplication::translate("VideoQuality", "480p");
    case VideoQuality::audioMP3:
        return QCoreApplication::translate("VideoQuality", "Audio only \u2013 MP3");
    case VideoQuality::audioM4A:
        return QCoreApplication::translate("VideoQuality", "Audio only \u2013 M4A");
    }
    return {};
}
