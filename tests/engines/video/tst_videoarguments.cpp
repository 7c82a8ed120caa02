#include "engines/video/VideoArguments.h"

#include "core/DownloadTask.h"

#include <QtTest>

Q_DECLARE_METATYPE(DownloadTask)
Q_DECLARE_METATYPE(VideoQuality)

namespace {

// Items every download gets, up to and including the destination folder.
QStringList alwaysPresent(const QString& directory, int fragments)
{
    return {"--ignore-config", "--newline", "--no-colors", "--progress", "--no-simulate", "--continue",
        "--no-overwrites", "--no-mtime", "--retries", "10", "--fragment-retries", "10", "--file-access-retries", "3",
        "--concurrent-fragments", QString::number(fragments), "--trim-filenames", "180", "--progress-template",
        "download:VEXLO|%(progress.downloaded_bytes)s|%(progress.total_bytes)s|%(progress.total_bytes_estimate)s"
        "|%(progress.speed)s|%(progress.eta)s",
        "--print", "before_dl:VEXLOTITLE|%(title)j", "--print", "post_process:VEXLOPROCESSING|%(id)s", "--print", "after_move:VEXLOFILE|%(filepath)j", "--embed-metadata",
        "-P", directory};
}

const QString singleTemplate = QStringLiteral("%(title).180B [%(id)s].%(ext)s");
const QString playlistTemplate
    = QStringLiteral("%(playlist_title,playlist_id|Playlist)s/%(playlist_index|0)03d - %(title).150B [%(id)s].%(ext)s");

DownloadTask videoTask(const QString& link, std::optional<VideoOptions> options)
{
    DownloadTask task;
    task.id = QUuid::createUuid();
    task.kind = DownloadKind::video;
    task.source = link;
    task.video = std::move(options);
    return task;
}

} // namespace

class TestVideoArguments : public QObject
{
    Q_OBJECT

private slots:
    void buildsTheDownloadCommandLine_data()
    {
        QTest::addColumn<DownloadTask>("task");
        QTest::addColumn<QString>("cookiesFromBrowser");
        QTest::addColumn<int>("limitKB");
        QTest::addColumn<int>("fragments");
        // Empty: ffmpeg is not installed.
        QTest::addColumn<QString>("ffmpeg");
        // Everything after the destination folder.
        QTest::addColumn<QStringList>("rest");

        DownloadTask p720
            = videoTask("https://video.example/watch?v=1", VideoOptions {VideoQuality::p720, false, true, "en,de"});
        // Never passed on: yt-dlp reads cookies from the browser only.
        p720.cookies = QStringLiteral("SID=secret");
        QTest::newRow("p720 with subtitles, browser cookies and a limit")
            << p720 << "firefox" << 500 << 4 << "/opt/ffmpeg/bin/ffmpeg"
            << QStringList {"-o", singleTemplate, "--no-playlist", "--ffmpeg-location", "/opt/ffmpeg/bin", "-f",
                   "bv*+ba/b", "-S", "res:720,vcodec:h264,acodec:m4a", "--merge-output-format", "mp4", "--write-subs",
                   "--write-auto-subs", "--sub-langs", "en,de", "--embed-subs", "--cookies-from-browser", "firefox",
                   "--limit-rate", "500K", "--", "https://video.example/watch?v=1"};

        DownloadTask plain = videoTask("--exec=touch /tmp/owned", std::nullopt);
        plain.referrer = QString();
        plain.userAgent = QString();
        QTest::newRow("no video options, nothing optional")
            << plain << "" << 0 << 8 << ""
            << QStringList {"-o", singleTemplate, "--no-playlist", "-f", "bv*+ba/b", "-S", "vcodec:h264,res,acodec:m4a",
                   "--merge-output-format", "mp4", "--", "--exec=touch /tmp/owned"};

        DownloadTask audio
            = videoTask("https://video.example/list?id=7", VideoOptions {VideoQuality::audioMP3, true, true, "vi,en"});
        audio.referrer = QStringLiteral("https://video.example/");
        audio.userAgent = QStringLiteral("Mozilla/5.0 (X11; Linux x86_64)");
        QTest::newRow("audio playlist: no subtitles, smallest limit, referrer and agent")
            << audio << "" << 1 << 4 << "/usr/bin/ffmpeg"
            << QStringList {"-o", playlistTemplate, "--yes-playlist", "--ffmpeg-location", "/usr/bin", "-f", "ba/b",
                   "-x", "--audio-format", "mp3", "--audio-quality", "0", "--embed-thumbnail", "--limit-rate", "1K",
                   "--referer", "https://video.example/", "--user-agent", "Mozilla/5.0 (X11; Linux x86_64)", "--",
                   "https://video.example/list?id=7"};

        DownloadTask m4a
            = videoTask("https://video.example/a", VideoOptions {VideoQuality::audioM4A, false, true, "en"});
        QTest::newRow("audio m4a gets no subtitles either, negative limit is none")
            << m4a << "chromium" << -5 << 1 << ""
            << QStringList {"-o", singleTemplate, "--no-playlist", "-f", "ba[ext=m4a]/ba/b", "-x", "--audio-format",
                   "m4a", "--embed-thumbnail", "--cookies-from-browser", "chromium", "--", "https://video.example/a"};

        DownloadTask best = videoTask("https://video.example/b", VideoOptions {VideoQuality::best, true, true, "fr"});
        QTest::newRow("video playlist keeps its subtitles")
            << best << "" << 0 << 8 << ""
            << QStringList {"-o", playlistTemplate, "--yes-playlist", "-f", "bv*+ba/b", "--merge-output-format",
                   "mp4/mkv", "--write-subs", "--write-auto-subs", "--sub-langs", "fr", "--embed-subs", "--",
                   "https://video.example/b"};
    }

    void buildsTheDownloadCommandLine()
    {
        QFETCH(DownloadTask, task);
        QFETCH(QString, cookiesFromBrowser);
        QFETCH(int, limitKB);
        QFETCH(int, fragments);
        QFETCH(QString, ffmpeg);
        QFETCH(QStringList, rest);

        const QString directory = QStringLiteral("/home/u/Downloads/Vexlo/Videos and more");
        const QStringList arguments = VideoArguments::download(task, directory, cookiesFromBrowser, limitKB, fragments,
            ffmpeg.isEmpty() ? std::nullopt : std::optional<QString>(ffmpeg));
        QCOMPARE(arguments, alwaysPresent(directory, fragments) + rest);
    }

    void qualityRows_data()
    {
        QTest::addColumn<VideoQuality>("quality");
        QTest::addColumn<QStringList>("arguments");

        QTest::newRow("best") << VideoQuality::best
                              << QStringList {"-f", "bv*+ba/b", "--merge-output-format", "mp4/mkv"};
        QTest::newRow("compatible") << VideoQuality::compatible
                                    << QStringList {"-f", "bv*+ba/b", "-S", "vcodec:h264,res,acodec:m4a",
                                           "--merge-output-format", "mp4"};
        QTest::newRow("p2160") << VideoQuality::p2160
                               << QStringList {"-f", "bv*+ba/b", "-S", "res:2160", "--merge-output-format", "mp4/mkv"};
        QTest::newRow("p1440") << VideoQuality::p1440
                               << QStringList {"-f", "bv*+ba/b", "-S", "res:1440", "--merge-output-format", "mp4/mkv"};
        QTest::newRow("p1080") << VideoQuality::p1080
                               << QStringList {"-f", "bv*+ba/b", "-S", "res:1080,vcodec:h264,acodec:m4a",
                                      "--merge-output-format", "mp4"};
        QTest::newRow("p720") << VideoQuality::p720
                              << QStringList {"-f", "bv*+ba/b", "-S", "res:720,vcodec:h264,acodec:m4a",
                                     "--merge-output-format", "mp4"};
        QTest::newRow("p480") << VideoQuality::p480
                              << QStringList {"-f", "bv*+ba/b", "-S", "res:480,vcodec:h264,acodec:m4a",
                                     "--merge-output-format", "mp4"};
        QTest::newRow("audioMP3") << VideoQuality::audioMP3
                                  << QStringList {"-f", "ba/b", "-x", "--audio-format", "mp3", "--audio-quality", "0",
                                         "--embed-thumbnail"};
        QTest::newRow("audioM4A") << VideoQuality::audioM4A
                                  << QStringList {
                                         "-f", "ba[ext=m4a]/ba/b", "-x", "--audio-format", "m4a", "--embed-thumbnail"};
    }

    void qualityRows()
    {
        QFETCH(VideoQuality, quality);
        QFETCH(QStringList, arguments);

        QCOMPARE(VideoArguments::quality(quality), arguments);
    }

    void buildsTheMetadataQuery_data()
    {
        QTest::addColumn<QString>("cookiesFromBrowser");
        QTest::addColumn<QStringList>("arguments");

        QTest::newRow("no cookies") << ""
                                    << QStringList {"-J", "--flat-playlist", "--no-warnings", "--skip-download",
                                           "--ignore-config", "--", "https://video.example/p?list=1"};
        QTest::newRow("browser cookies") << "firefox"
                                         << QStringList {"-J", "--flat-playlist", "--no-warnings", "--skip-download",
                                                "--ignore-config", "--cookies-from-browser", "firefox", "--",
                                                "https://video.example/p?list=1"};
    }

    void buildsTheMetadataQuery()
    {
        QFETCH(QString, cookiesFromBrowser);
        QFETCH(QStringList, arguments);

        QCOMPARE(
            VideoArguments::metadata(QStringLiteral("https://video.example/p?list=1"), cookiesFromBrowser), arguments);
    }
};

QTEST_GUILESS_MAIN(TestVideoArguments)
#include "tst_videoarguments.moc"
