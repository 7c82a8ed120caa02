// The engine with Debian's yt-dlp and ffmpeg against the loopback video site.
#include "engines/video/VideoEngine.h"

#include "core/DownloadTask.h"
#include "engines/tools/BinaryManager.h"
#include "engines/video/AwaitResult.h"
#include "engines/video/EventRecorder.h"
#include "support/FixtureServer.h"
#include "support/TestEnvironment.h"
#include "support/VirtualClock.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

Q_DECLARE_METATYPE(VideoQuality)

namespace {

constexpr int downloadTimeoutMs = 30000;

DownloadTask videoTask(const QUrl& page, VideoQuality quality)
{
    DownloadTask task;
    task.id = QUuid::createUuid();
    task.kind = DownloadKind::video;
    task.source = page.toString();
    task.video = VideoOptions {quality, false, false, VideoOptions::defaultSubtitleLangs()};
    return task;
}

// "video h264 720", "audio mp3": what ffprobe finds in a file, one entry per stream.
QStringList streamsOf(const QString& file)
{
    QProcess ffprobe;
    ffprobe.start(QStringLiteral("ffprobe"),
        {"-v", "error", "-show_entries", "stream=codec_type,codec_name,height", "-of", "json", file});
    if (!ffprobe.waitForFinished(20000))
        return {QStringLiteral("ffprobe did not finish")};
    QStringList streams;
    const QJsonArray list
        = QJsonDocument::fromJson(ffprobe.readAllStandardOutput()).object().value("streams").toArray();
    for (const QJsonValue& value : list) {
        const QJsonObject stream = value.toObject();
        QString text = stream.value("codec_type").toString() + u' ' + stream.value("codec_name").toString();
        if (stream.contains("height"))
            text += u' ' + QString::number(stream.value("height").toInt());
        streams << text;
    }
    return streams;
}

// The kinds of events in arrival order, runs of one kind collapsed: "title progress file finished".
QString shapeOf(const QStringList& described)
{
    QStringList kinds;
    for (const QString& event : described) {
        const QString kind = event.section(u':', 0, 0);
        if (kinds.isEmpty() || kinds.last() != kind)
            kinds << kind;
    }
    return kinds.join(u' ');
}

} // namespace

class TestVideoEngineYtDlp : public QObject
{
    Q_OBJECT

private:
    TestEnvironment m_environment;
    FixtureServer m_site;

    QString freshFolder(const QString& name) const
    {
        const QString folder = m_environment.root() + u'/' + name;
        QDir().mkpath(folder);
        return folder;
    }

private slots:
    void initTestCase()
    {
        // Loopback pages must never go through a proxy from the environment.
        for (const char* name : {"http_proxy", "https_proxy", "all_proxy", "HTTP_PROXY", "HTTPS_PROXY", "ALL_PROXY"})
            qunsetenv(name);
        QVERIFY2(BinaryManager::path(BinaryManager::Tool::ytdlp), "needs Debian's yt-dlp");
        QVERIFY2(BinaryManager::path(BinaryManager::Tool::ffmpeg), "needs Debian's ffmpeg");
        QVERIFY2(m_site.start(QStringLiteral("videosite.py")), qPrintable(m_site.errorString()));
    }

    void downloadsAtAQuality_data()
    {
        QTest::addColumn<VideoQuality>("quality");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QStringList>("streams");

        QTest::newRow("p720") << VideoQuality::p720 << "hd"
                              << "mp4" << QStringList {"video h264 720", "audio aac"};
        // No 480p source: the sort takes the largest one below it.
        QTest::newRow("p480") << VideoQuality::p480 << "sd"
                              << "mp4" << QStringList {"video h264 360", "audio aac"};
        // ffmpeg extracts the audio and encodes it to MP3.
        QTest::newRow("audioMP3") << VideoQuality::audioMP3 << "song"
                                  << "mp3" << QStringList {"audio mp3"};
    }

    void downloadsAtAQuality()
    {
        QFETCH(VideoQuality, quality);
        QFETCH(QString, page);
        QFETCH(QString, suffix);
        QFETCH(QStringList, streams);

        VirtualClock clock;
        VideoEngine engine(clock);
        EventRecorder recorder;
        const QString folder = freshFolder(page);
        const DownloadTask task = videoTask(m_site.url(QStringLiteral("/watch/") + page), quality);
        const auto started = engine.start(task, folder, {}, 0, 4, recorder.handler());
        QVERIFY2(started, started ? "" : qPrintable(started.error().message));
        QTRY_VERIFY_WITH_TIMEOUT(recorder.hasFinished(), downloadTimeoutMs);
        deliverQueuedEvents();

        QStringList described = recorder.described();
        // This yt-dlp prints no post-processor lines here: --print implies --quiet.
        described.removeAll(QStringLiteral("processing"));
        QCOMPARE(shapeOf(described), QStringLiteral("title progress file finished"));
        QCOMPARE(described.last(), QStringLiteral("finished:ok"));
        QVERIFY(!recorder.offMainThread);

        const auto& title = std::get<VideoTitle>(recorder.events.first()).text;
        QVERIFY2(title.startsWith(QStringLiteral("Clip ") + page), qPrintable(title));

        qint64 previous = 0;
        VideoProgress last;
        for (const VideoEvent& event : std::as_const(recorder.events)) {
            if (const auto* progress = std::get_if<VideoProgress>(&event)) {
                QVERIFY(progress->downloaded >= previous);
                previous = progress->downloaded;
                last = *progress;
            }
        }
        QVERIFY(last.total > 0);
        QCOMPARE(last.downloaded, last.total);

        const auto file = std::find_if(recorder.events.begin(), recorder.events.end(),
            [](const VideoEvent& event) { return std::holds_alternative<VideoFile>(event); });
        const QFileInfo info(std::get<VideoFile>(*file).path);
        QCOMPARE(info.absolutePath(), folder);
        QVERIFY2(info.fileName().startsWith(title + QStringLiteral(" [")), qPrintable(info.fileName()));
        QCOMPARE(info.suffix(), suffix);
        QVERIFY(info.isFile());
        QCOMPARE(streamsOf(info.filePath()), streams);
    }

    void stoppedDownloadIsNotReported()
    {
        VirtualClock clock;
        VideoEngine engine(clock);
        EventRecorder recorder;
        // About 20 kB/s: the clip takes several seconds.
        const DownloadTask task = videoTask(m_site.url(QStringLiteral("/watch/slow?rate=20000")), VideoQuality::p720);
        QVERIFY(engine.start(task, freshFolder(QStringLiteral("slow")), {}, 0, 4, recorder.handler()));
        QTRY_VERIFY_WITH_TIMEOUT(std::any_of(recorder.events.begin(), recorder.events.end(),
                                     [](const VideoEvent& event) {
                                         const auto* progress = std::get_if<VideoProgress>(&event);
                                         return progress && progress->downloaded > 0;
                                     }),
            downloadTimeoutMs);

        engine.stop(task.id);
        // The clock never moves, so yt-dlp ends on the interrupt alone.
        QTRY_VERIFY_WITH_TIMEOUT(!engine.isRunning(task.id), 10000);
        deliverQueuedEvents();
        const QStringList described = recorder.described();
        QCOMPARE(shapeOf(described), QStringLiteral("title progress"));
    }

    void failingPageGivesItsError_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("errorStart");

        QTest::newRow("page without a video") << "/novideo"
                                              << "Unsupported URL: ";
        QTest::newRow("missing page") << "/missing"
                                      << "[generic] ";
    }

    void failingPageGivesItsError()
    {
        QFETCH(QString, path);
        QFETCH(QString, errorStart);

        VirtualClock clock;
        VideoEngine engine(clock);
        EventRecorder recorder;
        const DownloadTask task = videoTask(m_site.url(path), VideoQuality::compatible);
        QVERIFY(engine.start(task, freshFolder(QStringLiteral("failing")), {}, 0, 4, recorder.handler()));
        QTRY_VERIFY_WITH_TIMEOUT(recorder.hasFinished(), downloadTimeoutMs);
        deliverQueuedEvents();

        QCOMPARE(recorder.events.size(), 1);
        const auto& finished = std::get<VideoFinished>(recorder.events.first());
        QVERIFY(!finished.success);
        QVERIFY(finished.error);
        QVERIFY2(finished.error->startsWith(errorStart), qPrintable(*finished.error));
        if (path == QLatin1StringView("/missing"))
            QVERIFY2(finished.error->contains(QLatin1StringView("HTTP Error 404")), qPrintable(*finished.error));
    }

    void fetchesInfo()
    {
        const auto info = awaitResult(VideoEngine::fetchInfo(m_site.url(QStringLiteral("/watch/info")).toString(), {}));
        QVERIFY2(info, info ? "" : qPrintable(info.error().message));
        QVERIFY2(info->title.startsWith(QStringLiteral("Clip info")), qPrintable(info->title));
        QVERIFY(!info->isPlaylist);
        QCOMPARE(info->entryCount, 1);

        const QString page = m_site.url(QStringLiteral("/novideo")).toString();
        const auto failed = awaitResult(VideoEngine::fetchInfo(page, {}));
        QVERIFY(!failed);
        QCOMPARE(failed.error().code, VideoError::Code::unreadableInfo);
        QCOMPARE(failed.error().message, QStringLiteral("ERROR: Unsupported URL: ") + page);
    }
};

QTEST_GUILESS_MAIN(TestVideoEngineYtDlp)
#include "tst_videoengine_ytdlp.moc"
