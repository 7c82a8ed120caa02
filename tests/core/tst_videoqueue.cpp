// The manager's video queue: how many yt-dlp children run and in which order, where
// finished videos land, which failures are retried and when, the quality question asked
// before a video starts, and what happens when the video tools are missing. Real yt-dlp
// and ffmpeg run against the loopback video site; stand-in scripts take their place only
// where the real ones cannot be made to fail or wait on cue.
#include "ManagerExtras.h"

#include <QtTest>

using namespace std::chrono_literals;
using namespace Qt::Literals::StringLiterals;

namespace {

// Every run is counted in FOLDER/runs and ends with the error text in FOLDER/error.
const char* const failingVideoSource = "#!/bin/sh\n"
                                       "echo run >> '@FOLDER@/runs'\n"
                                       "printf 'ERROR: %s\\n' \"$(cat '@FOLDER@/error')\" >&2\n"
                                       "exit 1\n";
// Still looking the video up when it is stopped.
const char* const idleVideoSource = "#!/bin/sh\n"
                                    "printf 'VEXLOTITLE|\"Clip\"\\n'\n"
                                    "exec sleep 60\n";

bool working(DownloadStatus status)
{
    return status == DownloadStatus::fetchingInfo || status == DownloadStatus::downloading
        || status == DownloadStatus::processing;
}

} // namespace

class TestVideoQueue : public QObject
{
    Q_OBJECT

    FixtureServer m_site;
    std::unique_ptr<ManagerHarness> m_h;
    QByteArray m_path;
    int m_case = 0;

    QString page(const QString& name)
    {
        return m_site.url(u"/watch/v"_s + QString::number(++m_case) + name).toString();
    }

    QUuid added(const QString& url, std::optional<VideoOptions> video = {}, bool startPaused = false)
    {
        AddRequest request;
        request.url = url;
        request.forceVideo = true;
        request.video = video;
        if (startPaused)
            request.startPaused = true;
        const AddOutcome outcome = m_h->add(request);
        return outcome.kind == AddOutcome::Kind::created ? outcome.task->id : QUuid();
    }

    // The virtual times at which videos were launched, in order, with the ids launched.
    struct Launches
    {
        QList<QUuid> ids;
        QList<QDateTime> times;
        QHash<QUuid, DownloadStatus> last;
    };
    std::shared_ptr<Launches> recordLaunches()
    {
        auto launches = std::make_shared<Launches>();
        connect(m_h->manager.get(), &DownloadManager::taskChanged, this, [this, launches](int row) {
            const DownloadTask& task = m_h->manager->tasks().at(row);
            const DownloadStatus before = launches->last.value(task.id, DownloadStatus::queued);
            launches->last.insert(task.id, task.status);
            if (task.status == DownloadStatus::fetchingInfo && before != DownloadStatus::fetchingInfo) {
                launches->ids << task.id;
                launches->times << m_h->clock.now();
            }
        });
        return launches;
    }

    // Ends of the until() waits in real time: yt-dlp is slow to start on a busy machine.
    static constexpr std::chrono::milliseconds patience = 90s;

private slots:
    void initTestCase()
    {
        QVERIFY2(m_site.start(u"videosite.py"_s, {u"--duration"_s, u"1"_s}, 60000), qPrintable(m_site.errorString()));
        m_path = qgetenv("PATH");
    }

    void init()
    {
        m_h = std::make_unique<ManagerHarness>();
        m_h->settings.setAskVideoQuality(false);
    }

    void cleanup()
    {
        m_h.reset();
        qputenv("PATH", m_path);
    }

    void queueRunsOldestFirstWithinItsLimit_data()
    {
        QTest::addColumn<int>("maxConcurrent");
        QTest::addColumn<int>("videos");
        QTest::addColumn<int>("limit");
        QTest::addColumn<int>("audioAt");

        QTest::newRow("maxConcurrent 8: three at a time, one of them audio") << 8 << 4 << 3 << 1;
        QTest::newRow("maxConcurrent 0: one at a time") << 0 << 3 << 1 << -1;
    }

    void queueRunsOldestFirstWithinItsLimit()
    {
        QFETCH(int, maxConcurrent);
        QFETCH(int, videos);
        QFETCH(int, limit);
        QFETCH(int, audioAt);

        QVERIFY(m_h->boot());
        // Only now: aria2c itself refuses to start with 0.
        m_h->settings.setMaxConcurrent(maxConcurrent);

        const auto launches = recordLaunches();
        int mostWorking = 0;
        int processing = 0;
        connect(m_h->manager.get(), &DownloadManager::taskChanged, this, [&](int row) {
            const DownloadTask& task = m_h->manager->tasks().at(row);
            if (task.status == DownloadStatus::processing)
                ++processing;
            const auto& tasks = m_h->manager->tasks();
            mostWorking = std::max(mostWorking,
                int(std::count_if(
                    tasks.cbegin(), tasks.cend(), [](const DownloadTask& t) { return working(t.status); })));
        });

        QList<QUuid> ids;
        for (int i = 0; i < videos; ++i) {
            std::optional<VideoOptions> options;
            if (i == audioAt)
                options = VideoOptions {VideoQuality::audioMP3, false, false, VideoOptions::defaultSubtitleLangs()};
            ids << added(page(u"-clip"_s + QString::number(i)), options);
            QVERIFY(!ids.last().isNull());
        }
        for (const QUuid& id : std::as_const(ids)) {
            QVERIFY2(m_h->until(
                         [&] {
                             return m_h->status(id) == DownloadStatus::completed
                                 || m_h->status(id) == DownloadStatus::failed;
                         },
                         100ms, patience),
                qPrintable(rawValue(m_h->status(id))));
            QVERIFY2(m_h->status(id) == DownloadStatus::completed,
                qPrintable(m_h->task(id)->errorMessage.value_or(QString())));
        }

        QCOMPARE(mostWorking, limit);
        QCOMPARE(launches->ids, ids);
        // Turning the audio into MP3 shows as processing.
        QVERIFY(processing > 0 || audioAt < 0);
        QVERIFY(!m_h->sleepInhibitor.held);
        for (int i = 0; i < videos; ++i) {
            const DownloadTask task = *m_h->task(ids[i]);
            QVERIFY(task.filePath);
            QVERIFY2(QFileInfo(*task.filePath).size() > 0, qPrintable(*task.filePath));
            if (i == audioAt) {
                QCOMPARE(task.category, FileCategory::music);
                QCOMPARE(QFileInfo(*task.filePath).absolutePath(), m_h->folder(FileCategory::music));
                QCOMPARE(QFileInfo(*task.filePath).suffix(), u"mp3"_s);
            } else {
                QCOMPARE(task.category, FileCategory::videos);
                QCOMPARE(QFileInfo(*task.filePath).absolutePath(), m_h->folder(FileCategory::videos));
                QCOMPARE(QFileInfo(*task.filePath).suffix(), u"mp4"_s);
            }
        }
    }

    // A stopped yt-dlp takes a moment to exit and holds its place until then: its exit,
    // and a higher limit, must let the videos that wait go on.
    void queueMovesOnWhenPlacesFree_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("maxConcurrent");
        QTest::addColumn<int>("videos");

        QTest::newRow("pause all, resume all") << u"pause all"_s << 3 << 3;
        QTest::newRow("one of three paused, the fourth starts") << u"pause one"_s << 3 << 4;
        QTest::newRow("limit raised from one to two") << u"raise limit"_s << 1 << 2;
    }

    void queueMovesOnWhenPlacesFree()
    {
        QFETCH(QString, action);
        QFETCH(int, maxConcurrent);
        QFETCH(int, videos);
        QVERIFY(m_h->boot());
        m_h->settings.setMaxConcurrent(maxConcurrent);

        QList<QUuid> ids;
        for (int i = 0; i < videos; ++i) {
            ids << added(m_site.url(u"/watch/rate=40000/v"_s + QString::number(++m_case) + u"-slow"_s).toString());
            QVERIFY(!ids.last().isNull());
        }
        const auto workingCount = [&] {
            return int(std::count_if(ids.cbegin(), ids.cend(), [&](const QUuid& id) { return working(m_h->status(id)); }));
        };
        QVERIFY(m_h->until([&] { return workingCount() == maxConcurrent; }, 100ms, patience));

        QList<QUuid> finishing = ids;
        if (action == u"pause all"_s) {
            m_h->manager->pauseAll();
            QCOMPARE(workingCount(), 0);
            m_h->manager->resumeAll();
        } else if (action == u"pause one"_s) {
            m_h->manager->pause(ids.first());
            finishing.removeFirst();
            // The place it frees goes to the fourth, not only once another video is done.
            QVERIFY(m_h->until([&] { return working(m_h->status(ids.last())); }, 100ms, patience));
            QCOMPARE(workingCount(), 3);
        } else {
            m_h->settings.setMaxConcurrent(2);
            QVERIFY(m_h->until([&] { return workingCount() == 2; }, 100ms, patience));
            QVERIFY(m_h->status(ids.first()) != DownloadStatus::completed);
        }
        for (const QUuid& id : std::as_const(finishing)) {
            QVERIFY2(m_h->until([&] { return m_h->status(id) == DownloadStatus::completed; }, 100ms, patience),
                qPrintable(rawValue(m_h->status(id)) + u" "_s + m_h->task(id)->errorMessage.value_or(QString())));
        }
        if (action == u"pause one"_s)
            QCOMPARE(m_h->status(ids.first()), DownloadStatus::paused);
    }

    void failureOfRealYtDlp_data()
    {
        QTest::addColumn<bool>("offline");
        QTest::newRow("online: an unsupported page fails at once") << false;
        QTest::newRow("offline: any failure waits for the network") << true;
    }

    void failureOfRealYtDlp()
    {
        QFETCH(bool, offline);
        QVERIFY(m_h->boot());
        if (offline) {
            m_h->reachability.report(false);
            m_h->pass(3s);
            QVERIFY(!m_h->manager->isOnline());
        }
        const auto launched = recordLaunches();
        const QList<QDateTime>& launches = launched->times;

        const QUuid id = added(m_site.url(u"/novideo"_s).toString());
        QVERIFY(m_h->until(
            [&] { return !working(m_h->status(id)) && m_h->status(id) != DownloadStatus::queued; }, 100ms, patience));
        const QDateTime failedAt = m_h->clock.now();
        const qsizetype pageRequests = rangesRequested(m_site, u"/novideo"_s).size();
        QCOMPARE(launches.size(), 1);

        if (!offline) {
            const DownloadTask failed = *m_h->task(id);
            QCOMPARE(failed.status, DownloadStatus::failed);
            QVERIFY2(failed.errorMessage && failed.errorMessage->startsWith(u"Unsupported URL"_s),
                qPrintable(failed.errorMessage.value_or(u"(none)"_s)));
            QCOMPARE(failed.retryCount, 0);
            QVERIFY(!failed.retryAt);
            QVERIFY(!m_h->sleepInhibitor.held);
            m_h->pass(20s);
            QCOMPARE(m_h->status(id), DownloadStatus::failed);
            QCOMPARE(launches.size(), 1);
            QCOMPARE(rangesRequested(m_site, u"/novideo"_s).size(), pageRequests);
            return;
        }

        const DownloadTask waiting = *m_h->task(id);
        QCOMPARE(waiting.status, DownloadStatus::waitingNetwork);
        QCOMPARE(waiting.retryCount, 1);
        QCOMPARE(waiting.retryAt, std::optional(failedAt.addSecs(5)));

        // Back online it is queued again, but runs only once its wait is over; online, the
        // same failure is final.
        m_h->reachability.report(true);
        QVERIFY(m_h->until([&] { return m_h->status(id) == DownloadStatus::failed; }, 100ms, patience));
        QCOMPARE(launches.size(), 2);
        QVERIFY2(launches[1] >= failedAt.addSecs(5), qPrintable(launches[1].toString(Qt::ISODateWithMs)));
        QCOMPARE(m_h->task(id)->retryCount, 1);
        QVERIFY(m_h->task(id)->errorMessage->startsWith(u"Unsupported URL"_s));
    }

    // The site answers its page with 503 once: yt-dlp gives up, the queue tries again
    // five seconds later, and the second run downloads the video.
    void transientFailureOfRealYtDlpIsRetried()
    {
        QVERIFY(m_h->boot());
        const auto launched = recordLaunches();
        const QList<QDateTime>& launches = launched->times;

        const QUuid id = added(m_site.url(u"/watch/pagefail503=1/flaky"_s).toString());
        QVERIFY(m_h->until([&] { return m_h->task(id)->retryCount == 1; }, 100ms, patience));
        const QDateTime failedAt = m_h->clock.now();
        const DownloadTask waiting = *m_h->task(id);
        QCOMPARE(waiting.status, DownloadStatus::queued);
        QCOMPARE(waiting.retryAt, std::optional(failedAt.addSecs(5)));
        QCOMPARE(launches.size(), 1);

        QVERIFY(m_h->until([&] { return m_h->status(id) == DownloadStatus::completed; }, 100ms, patience));
        QCOMPARE(launches.size(), 2);
        QVERIFY2(launches[1] >= failedAt.addSecs(5), qPrintable(launches[1].toString(Qt::ISODateWithMs)));
        const DownloadTask done = *m_h->task(id);
        QVERIFY(done.filePath);
        QVERIFY(QFileInfo(*done.filePath).size() > 0);
        QList<int> pageAnswers;
        for (const QJsonValue& entry : m_site.requestLog()) {
            if (entry[u"path"_s].toString().endsWith(u"/flaky"_s))
                pageAnswers << entry[u"status"_s].toInt();
        }
        QCOMPARE(pageAnswers, (QList<int> {503, 200}));
    }

    void transientFailuresAreRetriedLater()
    {
        const QString folder = m_h->env.root();
        QVERIFY(installTool(
            BinaryManager::Tool::ytdlp, QString::fromUtf8(failingVideoSource).replace(u"@FOLDER@"_s, folder).toUtf8()));
        const QString error = u"unable to download video data: HTTP Error 503: Service Unavailable"_s;
        QVERIFY(ManagerHarness::write(folder + u"/error"_s, error.toUtf8()));
        m_h->settings.setMaxRetries(2);
        QVERIFY(m_h->boot());
        const auto launched = recordLaunches();
        const QList<QDateTime>& launches = launched->times;

        const QUuid id = added(u"http://127.0.0.1:9/watch/busy"_s);
        // The nth retry waits 5n seconds.
        for (int retry = 1; retry <= 2; ++retry) {
            QVERIFY(m_h->until([&] { return m_h->task(id)->retryCount == retry; }));
            const QDateTime failedAt = m_h->clock.now();
            const DownloadTask waiting = *m_h->task(id);
            QCOMPARE(waiting.status, DownloadStatus::queued);
            QCOMPARE(waiting.retryAt, std::optional(failedAt.addSecs(5 * retry)));
            m_h->pass(std::chrono::seconds(5 * retry) - 100ms);
            QCOMPARE(launches.size(), retry);
            QVERIFY(m_h->until([&] { return launches.size() == retry + 1; }));
            const qint64 waited = failedAt.msecsTo(launches.last());
            QVERIFY2(waited >= 5000 * retry && waited <= 5000 * retry + 300, qPrintable(QString::number(waited)));
        }

        // Its retries used up, the third failure is final.
        QVERIFY(m_h->reaches(id, DownloadStatus::failed));
        const DownloadTask failed = *m_h->task(id);
        QCOMPARE(failed.retryCount, 2);
        QCOMPARE(failed.errorMessage, std::optional(error));
        m_h->pass(20s);
        QCOMPARE(launches.size(), 3);
        QCOMPARE(ManagerHarness::read(folder + u"/runs"_s).count('\n'), 3);
    }

    void qualityQuestionsAreAskedOneAfterTheOther()
    {
        QVERIFY(installTool(BinaryManager::Tool::ytdlp, idleVideoSource));
        m_h->settings.setAskVideoQuality(true);
        FakeQualityAsker asker;
        QVERIFY(bootWith(*m_h, ManagerExtras {.qualityAsker = &asker}));

        const QUuid first = added(page(u"-first"_s));
        const QUuid second = added(page(u"-second"_s));
        const QUuid third = added(page(u"-third"_s));
        QCOMPARE(m_h->manager->qualityPrompts(), (QList<QUuid> {first, second, third}));
        m_h->pass(2s);
        for (const QUuid& id : {first, second, third})
            QCOMPARE(m_h->status(id), DownloadStatus::queued);
        QVERIFY(!asker.asked.isEmpty());
        for (const FakeQualityAsker::Question& question : std::as_const(asker.asked))
            QCOMPARE(question.taskId, first);
        QCOMPARE(asker.asked.first().title, m_h->task(first)->title);
        QCOMPARE(asker.asked.first().current, VideoQuality::compatible);

        // The answer starts the first; only now is the second asked.
        m_h->manager->chooseQuality(VideoQuality::p720, first);
        QCOMPARE(m_h->status(first), DownloadStatus::fetchingInfo);
        QCOMPARE(m_h->task(first)->video->quality, VideoQuality::p720);
        QCOMPARE(m_h->task(first)->category, FileCategory::videos);
        QCOMPARE(asker.asked.last().taskId, second);
        QCOMPARE(m_h->status(second), DownloadStatus::queued);

        // Audio only: filed as music.
        m_h->manager->chooseQuality(VideoQuality::audioM4A, second);
        const DownloadTask audio = *m_h->task(second);
        QCOMPARE(audio.status, DownloadStatus::fetchingInfo);
        QCOMPARE(audio.video->quality, VideoQuality::audioM4A);
        QCOMPARE(audio.category, FileCategory::music);
        QCOMPARE(audio.directory, std::optional(m_h->folder(FileCategory::music)));
        QCOMPARE(asker.asked.last().taskId, third);

        // No choice: it starts as it was.
        const VideoOptions before = *m_h->task(third)->video;
        m_h->manager->chooseQuality(std::nullopt, third);
        QCOMPARE(m_h->status(third), DownloadStatus::fetchingInfo);
        QCOMPARE(*m_h->task(third)->video, before);
        QCOMPARE(m_h->task(third)->category, FileCategory::videos);
        QVERIFY(m_h->manager->qualityPrompts().isEmpty());

        // A late or repeated answer changes nothing.
        const qsizetype questions = asker.asked.size();
        m_h->manager->chooseQuality(VideoQuality::audioMP3, first);
        QCOMPARE(m_h->task(first)->video->quality, VideoQuality::p720);
        QCOMPARE(asker.asked.size(), questions);
    }

    void removedVideoDoesNotHoldUpTheNextQuestion()
    {
        QVERIFY(installTool(BinaryManager::Tool::ytdlp, idleVideoSource));
        m_h->settings.setAskVideoQuality(true);
        FakeQualityAsker asker;
        QVERIFY(bootWith(*m_h, ManagerExtras {.qualityAsker = &asker}));

        const QUuid first = added(page(u"-gone"_s));
        const QUuid second = added(page(u"-next"_s));
        QCOMPARE(asker.asked.last().taskId, first);
        m_h->manager->remove(first, false);
        QVERIFY(!m_h->task(first));
        QCOMPARE(asker.asked.last().taskId, second);
        QCOMPARE(m_h->manager->qualityPrompts(), QList<QUuid> {second});

        m_h->manager->chooseQuality(VideoQuality::best, second);
        QCOMPARE(m_h->status(second), DownloadStatus::fetchingInfo);
        QVERIFY(m_h->manager->qualityPrompts().isEmpty());
    }

    void withoutAQuestionTheVideoStartsAtOnce_data()
    {
        QTest::addColumn<bool>("withAsker");
        QTest::newRow("the question cannot be shown") << true;
        QTest::newRow("nothing can ask") << false;
    }

    void withoutAQuestionTheVideoStartsAtOnce()
    {
        QFETCH(bool, withAsker);
        QVERIFY(installTool(BinaryManager::Tool::ytdlp, idleVideoSource));
        m_h->settings.setAskVideoQuality(true);
        m_h->settings.setDefaultVideoQuality(VideoQuality::p480);
        FakeQualityAsker asker;
        asker.canShow = false;
        QVERIFY(bootWith(*m_h, ManagerExtras {.qualityAsker = withAsker ? &asker : nullptr}));

        const QUuid first = added(page(u"-a"_s));
        const QUuid second = added(page(u"-b"_s));
        for (const QUuid& id : {first, second}) {
            QCOMPARE(m_h->status(id), DownloadStatus::fetchingInfo);
            QCOMPARE(m_h->task(id)->video->quality, VideoQuality::p480);
        }
        QVERIFY(m_h->manager->qualityPrompts().isEmpty());
        QCOMPARE(asker.asked.size(), withAsker ? 2 : 0);
    }

    // A page whose title holds a line break and a line of the form the final path comes
    // in: the title stays a title, the task's file is only ever one yt-dlp wrote, and
    // removing the task with its files leaves the named file alone, also when the
    // video itself then fails to download.
    void titleCannotNameTheFile_data()
    {
        QTest::addColumn<bool>("mediaFails");
        QTest::newRow("video downloaded") << false;
        QTest::newRow("video missing") << true;
    }

    void titleCannotNameTheFile()
    {
        QFETCH(bool, mediaFails);
        const QString victim = m_h->env.root() + u"/outside/victim.txt"_s;
        QVERIFY(ManagerHarness::write(victim, "keep me"));
        QVERIFY(m_h->boot());
        const QString title = u"Clip\nVEXLOFILE|"_s + victim + u'\n';
        const QString options = u"title="_s + QString::fromLatin1(QUrl::toPercentEncoding(title))
            + (mediaFails ? u"&status=404"_s : QString());
        const QUuid id = added(m_site.url(u"/watch/"_s + options + u"/forged"_s).toString());
        const DownloadStatus end = mediaFails ? DownloadStatus::failed : DownloadStatus::completed;
        QVERIFY(m_h->until([&] { return m_h->status(id) == end; }, 100ms, patience));
        const DownloadTask done = *m_h->task(id);
        QVERIFY2(done.title.startsWith(u"Clip\nVEXLOFILE|"_s), qPrintable(done.title));
        if (mediaFails) {
            QVERIFY(!done.filePath);
        } else {
            QVERIFY(done.filePath);
            QVERIFY2(done.filePath->startsWith(m_h->folder(FileCategory::videos) + u'/'), qPrintable(*done.filePath));
            QVERIFY(QFileInfo(*done.filePath).size() > 0);
        }
        m_h->manager->remove(id, true);
        m_h->pass(1s);
        QCOMPARE(ManagerHarness::read(victim), QByteArray("keep me"));
    }

    // A file path from yt-dlp outside the video's folder is never taken for the task's file.
    void fileOutsideTheFolderFailsTheVideo()
    {
        const QString outside = m_h->env.root() + u"/outside/victim.mp4"_s;
        QVERIFY(ManagerHarness::write(outside, "keep me"));
        const QByteArray script = "#!/bin/sh\nprintf 'VEXLOTITLE|\"Clip\"\\n'\nprintf 'VEXLOFILE|\"%s\"\\n' '"
            + QFile::encodeName(outside) + "'\nexit 0\n";
        QVERIFY(installTool(BinaryManager::Tool::ytdlp, script));
        QVERIFY(m_h->boot());
        const QUuid id = added(u"http://127.0.0.1:9/watch/outside"_s);
        QVERIFY(m_h->reaches(id, DownloadStatus::failed));
        m_h->pass(2s);
        const DownloadTask failed = *m_h->task(id);
        QCOMPARE(failed.status, DownloadStatus::failed);
        QCOMPARE(failed.errorMessage, std::optional(u"yt-dlp reported a file outside the download folder"_s));
        QVERIFY(!failed.filePath);
        QCOMPARE(ManagerHarness::read(outside), QByteArray("keep me"));
        QVERIFY(!m_h->sleepInhibitor.held);
    }

    void missingVideoTools_data()
    {
        QTest::addColumn<QString>("present");
        QTest::newRow("yt-dlp missing") << u"ffmpeg"_s;
        QTest::newRow("ffmpeg missing") << u"yt-dlp"_s;
    }

    void missingVideoTools()
    {
        QFETCH(QString, present);
        // A PATH with aria2c and only one of the two video tools; the tools folder is empty.
        const QString bin = m_h->env.root() + u"/path-bin"_s;
        QVERIFY(QDir().mkpath(bin));
        for (const QString& tool : {u"aria2c"_s, present}) {
            const QString found = QStandardPaths::findExecutable(tool);
            QVERIFY2(!found.isEmpty(), qPrintable(tool));
            QVERIFY(QFile::link(found, bin + u'/' + tool));
        }
        qputenv("PATH", QFile::encodeName(bin));
        QVERIFY(m_h->boot());
        QSignalSpy needed(m_h->manager.get(), &DownloadManager::videoToolsNeeded);

        const QUuid held = added(page(u"-held"_s), std::nullopt, true);
        QVERIFY(needed.isEmpty());
        const QUuid waiting = added(page(u"-waiting"_s));
        QVERIFY(!needed.isEmpty());
        m_h->pass(2s);
        QCOMPARE(m_h->status(waiting), DownloadStatus::queued);
        QVERIFY(m_h->sleepInhibitor.held);

        m_h->manager->failQueuedVideos(u"The video tools could not be installed"_s);
        QCOMPARE(m_h->status(waiting), DownloadStatus::failed);
        QCOMPARE(m_h->task(waiting)->errorMessage, std::optional(u"The video tools could not be installed"_s));
        QCOMPARE(m_h->status(held), DownloadStatus::paused);
        QVERIFY(!m_h->sleepInhibitor.held);
    }
};

QTEST_GUILESS_MAIN(TestVideoQueue)
#include "tst_videoqueue.moc"
