// The engine against stand-in yt-dlp scripts, for what real yt-dlp cannot be made to
// do on demand: exact output, chosen exit codes, ignoring an interrupt.
#include "engines/video/VideoEngine.h"

#include "core/DownloadTask.h"
#include "engines/tools/BinaryManager.h"
#include "engines/video/AwaitResult.h"
#include "engines/video/EventRecorder.h"
#include "engines/video/VideoArguments.h"
#include "support/TestEnvironment.h"
#include "support/VirtualClock.h"

#include <QtTest>

#include <csignal>

using namespace std::chrono_literals;

namespace {

QString fakePath()
{
    return BinaryManager::toolsFolder() + QStringLiteral("/yt-dlp");
}

// Placed in the tools folder, which wins over the system's yt-dlp.
bool installFake(const QByteArray& script)
{
    // Written beside and renamed, so that a child still running the old script is never
    // exec'ing a file open for writing.
    const QString temporary = fakePath() + QStringLiteral(".new");
    QFile file(temporary);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(script) != script.size())
        return false;
    file.close();
    QFile::remove(fakePath());
    return file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner)
        && QFile::rename(temporary, fakePath());
}

DownloadTask videoTask(const QString& link = QStringLiteral("http://127.0.0.1:9/watch/a"))
{
    DownloadTask task;
    task.id = QUuid::createUuid();
    task.kind = DownloadKind::video;
    task.source = link;
    return task;
}

} // namespace

class TestVideoEngine : public QObject
{
    Q_OBJECT

private:
    TestEnvironment m_environment;
    const QString m_directory = m_environment.root() + QStringLiteral("/Videos");

private slots:
    void cleanup() { QFile::remove(fakePath()); }

    void linesBecomeEventsInOrder()
    {
        QVERIFY(installFake(R"(#!/bin/sh
printf '[ExtractAudio] Destination: x.mp3\n' >&2
printf 'VEXLOTITLE|"Clip | one"\n'
printf 'VEXLO|10|NA|100|5.5|9\n'
printf 'VEXLO|50|1'
sleep 0.2
printf '00|NA|5|1\n[download] 100%% of 100B\r\n\n'
printf 'VEXLOFILE|"/tmp/out/Clip [x].mp3"\n'
printf 'VEXLOTITLE|"never finished"'
)"));
        VirtualClock clock;
        VideoEngine engine(clock);
        EventRecorder recorder;
        const DownloadTask task = videoTask();
        QVERIFY(engine.start(task, m_directory, {}, 0, 4, recorder.handler()));
        QVERIFY(engine.isRunning(task.id));
        QTRY_VERIFY(recorder.hasFinished());

        QStringList fromStdout = recorder.described();
        QCOMPARE(fromStdout.removeAll(QStringLiteral("processing")), 1);
        QCOMPARE(fromStdout,
            (QStringList {"title:Clip | one", "progress:10/100 speed 5 eta 9", "progress:50/100 speed 5 eta 1",
                "file:/tmp/out/Clip [x].mp3", "finished:ok"}));
        QCOMPARE(recorder.described().last(), QStringLiteral("finished:ok"));
        QVERIFY(!recorder.offMainThread);
        QVERIFY(!engine.isRunning(task.id));
    }

    void endIsReported_data()
    {
        QTest::addColumn<QByteArray>("script");
        QTest::addColumn<QString>("finished");

        QTest::newRow("error line, then status 1")
            << QByteArray("echo 'ERROR:   Unsupported URL: http://x/ \t' >&2\nexit 1\n")
            << "finished:failed:Unsupported URL: http://x/";
        QTest::newRow("status 2 without an error line")
            << QByteArray("exit 2\n") << "finished:failed:yt-dlp exited with code 2";
        QTest::newRow("a later error replaces an earlier one")
            << QByteArray("echo 'ERROR: first' >&2\necho 'ERROR: second' >&2\nexit 1\n") << "finished:failed:second";
        QTest::newRow("error line on standard output")
            << QByteArray("echo 'ERROR: on stdout'\nexit 1\n") << "finished:failed:on stdout";
        QTest::newRow("an unfinished last line is dropped")
            << QByteArray("printf 'ERROR: cut off' >&2\nexit 3\n") << "finished:failed:yt-dlp exited with code 3";
        QTest::newRow("status 0 despite an error line")
            << QByteArray("echo 'ERROR: retried' >&2\nexit 0\n") << "finished:ok";
        QTest::newRow("killed by a signal")
            << QByteArray("kill -KILL $$\n") << "finished:failed:yt-dlp exited with code 9";
    }

    void endIsReported()
    {
        QFETCH(QByteArray, script);
        QFETCH(QString, finished);

        QVERIFY(installFake("#!/bin/sh\n" + script));
        VirtualClock clock;
        VideoEngine engine(clock);
        EventRecorder recorder;
        const DownloadTask task = videoTask();
        QVERIFY(engine.start(task, m_directory, {}, 0, 4, recorder.handler()));
        QTRY_VERIFY(recorder.hasFinished());
        deliverQueuedEvents();
        QCOMPARE(recorder.described(), QStringList {finished});
    }

    void childGetsItsArgumentsAndEnvironment()
    {
        QVERIFY(installFake(R"(#!/bin/sh
for argument in "$@"; do printf 'VEXLOFILE|"%s"\n' "$argument"; done
printf 'VEXLOTITLE|"PATH=%s"\n' "$PATH"
printf 'VEXLOTITLE|"PYTHONUNBUFFERED=%s"\n' "$PYTHONUNBUFFERED"
printf 'VEXLOTITLE|"HOME=%s"\n' "$HOME"
)"));
        // The engine must set it, whatever the environment Vexlo was started from.
        const QByteArray unbuffered = qgetenv("PYTHONUNBUFFERED");
        qunsetenv("PYTHONUNBUFFERED");
        const auto restore = qScopeGuard([&] {
            if (!unbuffered.isNull())
                qputenv("PYTHONUNBUFFERED", unbuffered);
        });
        VirtualClock clock;
        VideoEngine engine(clock);
        EventRecorder recorder;
        DownloadTask task = videoTask(QStringLiteral("http://127.0.0.1:9/watch/a b|c"));
        task.video = VideoOptions {VideoQuality::p480, false, true, QStringLiteral("en")};
        QVERIFY(engine.start(task, m_directory, QStringLiteral("firefox"), 250, 8, recorder.handler()));
        QTRY_VERIFY(recorder.hasFinished());

        QStringList arguments;
        QStringList environment;
        const QStringList described = recorder.described();
        for (const QString& event : described) {
            if (event.startsWith(u"file:"))
                arguments << event.mid(5);
            else if (event.startsWith(u"title:"))
                environment << event.mid(6);
        }
        const auto ffmpeg = BinaryManager::path(BinaryManager::Tool::ffmpeg);
        QVERIFY2(ffmpeg, "the tests need Debian's ffmpeg");
        // Passed as they are, with no shell between: spaces and bars stay inside one argument.
        QCOMPARE(arguments, VideoArguments::download(task, m_directory, QStringLiteral("firefox"), 250, 8, ffmpeg));
        const qsizetype location = arguments.indexOf(QStringLiteral("--ffmpeg-location"));
        QVERIFY(location > 0);
        QCOMPARE(arguments.at(location + 1), QFileInfo(*ffmpeg).absolutePath());

        QStringList path {BinaryManager::toolsFolder()};
        if (const auto bundled = BinaryManager::bundledBin())
            path << *bundled;
        path << QStringLiteral("/usr/local/bin") << QStringLiteral("/usr/bin") << QStringLiteral("/bin");
        QCOMPARE(environment,
            (QStringList {QStringLiteral("PATH=") + path.join(u':'), QStringLiteral("PYTHONUNBUFFERED=1"),
                QStringLiteral("HOME=") + m_environment.home()}));
    }

    void stoppedChildrenAreNotReported()
    {
        // exec: the interrupt reaches sleep itself, which dies of it with a non-zero status.
        QVERIFY(installFake("#!/bin/sh\necho 'VEXLOTITLE|\"ready\"'\nexec sleep 30\n"));
        VirtualClock clock;
        VideoEngine engine(clock);
        EventRecorder first;
        EventRecorder second;
        const DownloadTask one = videoTask();
        const DownloadTask two = videoTask();
        QVERIFY(engine.start(one, m_directory, {}, 0, 4, first.handler()));
        QVERIFY(engine.start(two, m_directory, {}, 0, 4, second.handler()));
        QTRY_COMPARE(first.described(), QStringList {"title:ready"});
        QTRY_COMPARE(second.described(), QStringList {"title:ready"});

        // From another thread, as a shutdown path may do; the clock never moves, so the
        // interrupt alone ends the child.
        QThreadPool::globalInstance()->start([&engine, id = one.id] { engine.stop(id); });
        QThreadPool::globalInstance()->waitForDone();
        QTRY_VERIFY(!engine.isRunning(one.id));
        QVERIFY(engine.isRunning(two.id));
        engine.stopAll();
        QTRY_VERIFY(!engine.isRunning(two.id));
        deliverQueuedEvents();
        QCOMPARE(first.described(), QStringList {"title:ready"});
        QCOMPARE(second.described(), QStringList {"title:ready"});
    }

    void childIgnoringTheInterruptIsTerminatedAfterGrace()
    {
        QVERIFY(installFake(R"(#!/bin/sh
trap 'echo "VEXLOTITLE|\"interrupted\""' INT
echo 'VEXLOTITLE|"ready"'
while :; do sleep 0.05; done
)"));
        VirtualClock clock;
        VideoEngine engine(clock);
        EventRecorder recorder;
        const DownloadTask task = videoTask();
        QVERIFY(engine.start(task, m_directory, {}, 0, 4, recorder.handler()));
        QTRY_COMPARE(recorder.described(), QStringList {"title:ready"});

        engine.stop(task.id);
        QTRY_COMPARE(recorder.described(), (QStringList {"title:ready", "title:interrupted"}));
        clock.advance(2999ms);
        QTest::qWait(300);
        QVERIFY(engine.isRunning(task.id));

        clock.advance(1ms);
        QTRY_VERIFY(!engine.isRunning(task.id));
        deliverQueuedEvents();
        QCOMPARE(recorder.described(), (QStringList {"title:ready", "title:interrupted"}));
    }

    void stopWithoutAChildLeavesNoTrace()
    {
        QVERIFY(installFake("#!/bin/sh\nexit 4\n"));
        VirtualClock clock;
        VideoEngine engine(clock);
        EventRecorder recorder;
        const DownloadTask task = videoTask();
        engine.stop(task.id);
        engine.stopAll();
        // Had the early stop been remembered, this end would go unreported.
        QVERIFY(engine.start(task, m_directory, {}, 0, 4, recorder.handler()));
        QTRY_COMPARE(recorder.described(), QStringList {"finished:failed:yt-dlp exited with code 4"});
    }

    void launchFailureIsPassedOn()
    {
        QVERIFY(installFake("#!/nonexistent/interpreter\n"));
        VirtualClock clock;
        VideoEngine engine(clock);
        EventRecorder recorder;
        const DownloadTask task = videoTask();
        const auto started = engine.start(task, m_directory, {}, 0, 4, recorder.handler());
        QVERIFY(!started);
        QCOMPARE(started.error().code, VideoError::Code::launchFailed);
        QVERIFY(!started.error().message.isEmpty());
        QVERIFY(!engine.isRunning(task.id));
        deliverQueuedEvents();
        QCOMPARE(recorder.described(), QStringList {});
    }

    void missingYtDlpIsReported()
    {
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(m_environment.root()));
        const auto restorePath = qScopeGuard([&] { qputenv("PATH", path); });

        VirtualClock clock;
        VideoEngine engine(clock);
        EventRecorder recorder;
        const auto started = engine.start(videoTask(), m_directory, {}, 0, 4, recorder.handler());
        QVERIFY(!started);
        QCOMPARE(started.error().code, VideoError::Code::notInstalled);
        QCOMPARE(started.error().message, QStringLiteral("yt-dlp not found"));

        const auto info = awaitResult(VideoEngine::fetchInfo(QStringLiteral("http://127.0.0.1:9/"), {}));
        QVERIFY(!info);
        QCOMPARE(info.error().code, VideoError::Code::notInstalled);
        QCOMPARE(info.error().message,
            QStringLiteral("Video components are not installed \u2013 Vexlo will offer to download them when you "
                           "click Download"));
    }

    void fetchInfoReadsBothStreams()
    {
        QVERIFY(installFake(R"(#!/bin/sh
echo 'WARNING: a warning on the error stream' >&2
sleep 0.1
printf '{"title": "%s", "channel": "Chan", "_type": "playlist", "entries": [{}, {}]}\n' "$*"
)"));
        const auto info = awaitResult(VideoEngine::fetchInfo(QStringLiteral("http://127.0.0.1:9/list"), "brave"));
        QVERIFY2(info, info ? "" : qPrintable(info.error().message));
        QCOMPARE(info->title,
            QStringLiteral("-J --flat-playlist --no-warnings --skip-download --ignore-config --cookies-from-browser "
                           "brave -- http://127.0.0.1:9/list"));
        QCOMPARE(info->uploader, QStringLiteral("Chan"));
        QVERIFY(info->isPlaylist);
        QCOMPARE(info->entryCount, 2);

        QVERIFY(installFake(
            "#!/bin/sh\necho 'WARNING: first' >&2\necho 'ERROR: [generic] Unable to download webpage' >&2\nexit 1\n"));
        const auto failed = awaitResult(VideoEngine::fetchInfo(QStringLiteral("http://127.0.0.1:9/x"), {}));
        QVERIFY(!failed);
        QCOMPARE(failed.error().code, VideoError::Code::unreadableInfo);
        QCOMPARE(failed.error().message, QStringLiteral("ERROR: [generic] Unable to download webpage"));
    }

    void childrenDieWithTheEngine()
    {
        const QString pidFile = m_environment.root() + QStringLiteral("/child.pid");
        QVERIFY(installFake(
            "#!/bin/sh\necho $$ > '" + QFile::encodeName(pidFile) + "'\necho 'VEXLOTITLE|\"ready\"'\nexec sleep 30\n"));
        VirtualClock clock;
        auto engine = std::make_unique<VideoEngine>(clock);
        EventRecorder recorder;
        QVERIFY(engine->start(videoTask(), m_directory, {}, 0, 4, recorder.handler()));
        QTRY_COMPARE(recorder.described(), QStringList {"title:ready"});
        QFile file(pidFile);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const pid_t pid = file.readAll().trimmed().toInt();
        QVERIFY(pid > 0);
        QCOMPARE(::kill(pid, 0), 0);

        engine.reset();
        QCOMPARE(::kill(pid, 0), -1);
        deliverQueuedEvents();
        QCOMPARE(recorder.described(), QStringList {"title:ready"});
    }
};

QTEST_GUILESS_MAIN(TestVideoEngine)
#include "tst_videoengine.moc"
