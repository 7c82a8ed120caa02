#include "engines/video/VideoArguments.h"

#include "core/DownloadTask.h"

#include <QFileInfo>

namespace VideoArguments {

namespace {

// Progress, title and final path come as lines of our own, read by VideoOutputParser.
// Title and path are printed as JSON strings: a page's title may hold a line break
// and a line that looks like one of ours.
const QString progressTemplate = QStringLiteral(
    "download:VEXLO|%(progress.downloaded_bytes)s|%(progress.total_bytes)s|%(progress.total_bytes_estimate)s"
    "|%(progress.speed)s|%(progress.eta)s");

bool isSet(const std::optional<QString>& text)
{
    return text && !text->isEmpty();
}

} // namespace

VideoOptions optionsOf(const DownloadTask& task)
{
    if (task.video)
        return *task.video;
    return VideoOptions {VideoQuality::compatible, false, false, VideoOptions::defaultSubtitleLangs()};
}

QStringList download(const DownloadTask& task, const QString& directory, const QString& cookiesFromBrowser, int limitKB,
    int fragments, const std::optional<QString>& ffmpeg)
{
    const VideoOptions options = optionsOf(task);
    QStringList arguments {
        QStringLiteral("--ignore-config"),
        QStringLiteral("--newline"),
        QStringLiteral("--no-colors"),
        QStringLiteral("--progress"),
        QStringLiteral("--no-simulate"),
        QStringLiteral("--continue"),
        QStringLiteral("--no-overwrites"),
        QStringLiteral("--no-mtime"),
        QStringLiteral("--retries"),
        QStringLiteral("10"),
        QStringLiteral("--fragment-retries"),
        QStringLiteral("10"),
        QStringLiteral("--file-access-retries"),
        QStringLiteral("3"),
        QStringLiteral("--concurrent-fragments"),
        QString::number(fragments),
        QStringLiteral("--trim-filenames"),
        QStringLiteral("180"),
        QStringLiteral("--progress-template"),
        progressTemplate,
        QStringLiteral("--print"),
        QStringLiteral("before_dl:VEXLOTITLE|%(title)j"),
        // Printing makes yt-dlp quiet, post-processors included: this line, printed as the
        // post-processing stage begins, is all that tells the file is not final yet.
        QStringLiteral("--print"),
        QStringLiteral("post_process:VEXLOPROCESSING|%(id)s"),
        QStringLiteral("--print"),
        QStringLiteral("after_move:VEXLOFILE|%(filepath)j"),
        QStringLiteral("--embed-metadata"),
        QStringLiteral("-P"),
        directory,
        QStringLiteral("-o"),
    };
    if (options.playlist) {
        arguments << QStringLiteral(
            "%(playlist_title,playlist_id|Playlist)s/%(playlist_index|0)03d - %(title).150B [%(id)s].%(ext)s")
                  << QStringLiteral("--yes-playlist");
    } else {
        arguments << QStringLiteral("%(title).180B [%(id)s].%(ext)s") << QStringLiteral("--no-playlist");
    }
    if (ffmpeg)
        arguments << QStringLiteral("--ffmpeg-location") << QFileInfo(*ffmpeg).absolutePath();
    arguments << quality(options.quality);
    if (options.subtitles && !isAudioOnly(options.quality)) {
        arguments << QStringLiteral("--write-subs") << QStringLiteral("--write-auto-subs")
                  << QStringLiteral("--sub-langs") << options.subtitleLangs << QStringLiteral("--embed-subs");
    }
    if (!cookiesFromBrowser.isEmpty())
        arguments << QStringLiteral("--cookies-from-browser") << cookiesFromBrowser;
    if (limitKB >= 1)
        arguments << QStringLiteral("--limit-rate") << QString::number(limitKB) + u'K';
    if (isSet(task.referrer))
        arguments << QStringLiteral("--referer") << *task.referrer;
    if (isSet(task.userAgent))
        arguments << QStringLiteral("--user-agent") << *task.userAgent;
    // The task's cookies are never passed: yt-dlp only reads them from the browser.
    arguments << QStringLiteral("--") << task.source;
    return arguments;
}

QStringList quality(VideoQuality quality)
{
    const QString anyStreams = QStringLiteral("bv*+ba/b");
    const QString sort = QStringLiteral("-S");
    const QString merge = QStringLiteral("--merge-output-format");
    const QString mp4 = QStringLiteral("mp4");
    const QString mp4OrMkv = QStringLiteral("mp4/mkv");
    const QString format = QStringLiteral("-f");
    switch (quality) {
    case VideoQuality::best:
        return {format, anyStreams, merge, mp4OrMkv};
    case VideoQuality::compatible:
        return {format, anyStreams, sort, QStringLiteral("vcodec:h264,res,acodec:m4a"), merge, mp4};
    case VideoQuality::p2160:
        return {format, anyStreams, sort, QStringLiteral("res:2160"), merge, mp4OrMkv};
    case VideoQuality::p1440:
        return {format, anyStreams, sort, QStringLiteral("res:1440"), merge, mp4OrMkv};
    case VideoQuality::p1080:
        return {format, anyStreams, sort, QStringLiteral("res:1080,vcodec:h264,acodec:m4a"), merge, mp4};
    case VideoQuality::p720:
        return {format, anyStreams, sort, QStringLiteral("res:720,vcodec:h264,acodec:m4a"), merge, mp4};
    case VideoQuality::p480:
        return {format, anyStreams, sort, QStringLiteral("res:480,vcodec:h264,acodec:m4a"), merge, mp4};
    case VideoQuality::audioMP3:
        return {format, QStringLiteral("ba/b"), QStringLiteral("-x"), QStringLiteral("--audio-format"),
            QStringLiteral("mp3"), QStringLiteral("--audio-quality"), QStringLiteral("0"),
            QStringLiteral("--embed-thumbnail")};
    case VideoQuality::audioM4A:
        return {format, QStringLiteral("ba[ext=m4a]/ba/b"), QStringLiteral("-x"), QStringLiteral("--audio-format"),
            QStringLiteral("m4a"), QStringLiteral("--embed-thumbnail")};
    }
    return {};
}

QStringList metadata(const QString& link, const QString& cookiesFromBrowser)
{
    QStringList arguments {
        QStringLiteral("-J"),
        QStringLiteral("--flat-playlist"),
        QStringLiteral("--no-warnings"),
        QStringLiteral("--skip-download"),
        QStringLiteral("--ignore-config"),
    };
    if (!cookiesFromBrowser.isEmpty())
        arguments << QStringLiteral("--cookies-from-browser") << cookiesFromBrowser;
    arguments << QStringLiteral("--") << link;
    return arguments;
}

} // namespace VideoArguments
