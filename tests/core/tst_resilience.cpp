// Downloads through network drops, wake-ups, a full disk and a dying aria2c, against the
// real aria2c and the loopback file server, with network reports and time made virtual.
// The keep-awake hold is checked along the way: it follows the working tasks.
#include "ManagerExtras.h"
#include "ServedManagerTest.h"

#include "core/TaskStore.h"
#include "ui/Fmt.h"

#include <QProcess>
#include <QtTest>

#include <csignal>

using namespace std::chrono_literals;
using namespace Qt::Literals::StringLiterals;

class TestResilience : public ServedManagerTest
{
    Q_OBJECT

public:
    TestResilience()
        : ServedManagerTest(u"r"_s)
    {
    }

private:
    QString statusesOf(const QList<QUuid>& ids) const
    {
        QStringList words;
        for (const QUuid& id : ids)
            words << rawValue(m_h->status(id));
        return words.join(u' ');
    }
    static QString repeated(const QString& word, qsizetype times) { return QStringList(times, word).join(u' '); }

private slots:
    void cleanup()
    {
        ServedManagerTest::cleanup();
        m_server.post(u"/_online"_s);
    }

    void networkDropHoldsAndResumesDownloads()
    {
        QVERIFY(m_h->boot());
        const qint64 size = 600 * 1024;
        QStringList paths;
        QList<QUuid> ids;
        for (const QString& name : {u"one.bin"_s, u"two.bin"_s, u"three.bin"_s}) {
            paths << genPath(name);
            ids << added(link(paths.last() + u"?size=614400&rate=150000"_s));
            QVERIFY(!ids.last().isNull());
        }
        const QString minePath = genPath(u"mine.bin"_s);
        const QUuid mine = added(link(minePath + u"?size=1000"_s), true);
        const QUuid broken = added(link(genPath(u"gone.bin"_s) + u"?status=404"_s));
        QVERIFY(m_h->reaches(broken, DownloadStatus::failed));
        QVERIFY(m_h->until([&] {
            return std::all_of(ids.cbegin(), ids.cend(), [&](const QUuid& id) {
                return m_h->status(id) == DownloadStatus::downloading && m_h->task(id)->completedBytes > 0;
            });
        }));

        // Two seconds without network are not worth reacting to.
        m_h->reachability.report(false);
        m_h->pass(2s);
        m_h->reachability.report(true);
        m_h->pass(3s);
        QCOMPARE(statusesOf(ids), repeated(u"downloading"_s, 3));
        QVERIFY(m_h->manager->isOnline());

        // The network goes. Three seconds later every running download waits for it, its
        // aria2 job paused.
        QVERIFY(m_server.post(u"/_offline"_s));
        m_h->reachability.report(false);
        m_h->pass(2900ms);
        QVERIFY2(!statusesOf(ids).contains(u"waitingNetwork"_s), qPrintable(statusesOf(ids)));
        m_h->pass(100ms);
        QCOMPARE(statusesOf(ids), repeated(u"waitingNetwork"_s, 3));
        for (const QUuid& id : std::as_const(ids)) {
            if (const auto gid = m_h->task(id)->gid)
                QCOMPARE(aria2Status(*m_h, *gid), u"paused"_s);
        }
        QVERIFY(!m_h->manager->isOnline());
        QVERIFY(!m_h->sleepInhibitor.held);
        m_h->pass(10s);
        QCOMPARE(statusesOf(ids), repeated(u"waitingNetwork"_s, 3));

        // Back: two seconds later they go on, and finish.
        QVERIFY(m_server.post(u"/_online"_s));
        m_h->reachability.report(true);
        m_h->pass(1900ms);
        QCOMPARE(statusesOf(ids), repeated(u"waitingNetwork"_s, 3));
        m_h->pass(100ms);
        QVERIFY2(!statusesOf(ids).contains(u"waitingNetwork"_s), qPrintable(statusesOf(ids)));
        QVERIFY(m_h->sleepInhibitor.held);
        for (int i = 0; i < ids.size(); ++i) {
            QVERIFY2(m_h->reaches(ids[i], DownloadStatus::completed), qPrintable(statusesOf(ids)));
            QVERIFY(ManagerHarness::read(*m_h->task(ids[i])->filePath) == content(paths[i], size));
        }
        QVERIFY(!m_h->sleepInhibitor.held);

        // The user's pause and the failure stand through all of it.
        QCOMPARE(m_h->status(mine), DownloadStatus::paused);
        QVERIFY(m_h->task(mine)->userPaused);
        QCOMPARE(rangesRequested(m_server, minePath), QStringList());
        QCOMPARE(m_h->status(broken), DownloadStatus::failed);
    }

    void networkReportsAreOnlyHeardWithoutAutoResume()
    {
        m_h->settings.setAutoResumeOnNetwork(false);
        QVERIFY(m_h->boot());
        const QUuid id = added(link(genPath(u"steady.bin"_s) + u"?size=4000000&rate=100000"_s));
        QVERIFY(m_h->reaches(id, DownloadStatus::downloading));
        QSignalSpy counters(m_h->manager.get(), &DownloadManager::countersChanged);

        m_h->reachability.report(false);
        m_h->pass(5s);
        QVERIFY(!m_h->manager->isOnline());
        QVERIFY(!counters.isEmpty());
        QCOMPARE(m_h->status(id), DownloadStatus::downloading);
        QVERIFY(m_h->sleepInhibitor.held);

        m_h->reachability.report(true);
        m_h->pass(3s);
        QVERIFY(m_h->manager->isOnline());
        QCOMPARE(m_h->status(id), DownloadStatus::downloading);
    }

    void wakeGivesFailedDownloadsAnotherChance()
    {
        // What the failed downloads wanted is there by now.
        const qint64 size = 200000;
        const QByteArray back = FixtureServer::generatedContent(u"wake-back"_s, size);
        for (const QString& name : {u"back.bin"_s, u"spent.bin"_s, u"quiet.bin"_s, u"mine.bin"_s})
            QVERIFY(ManagerHarness::write(m_served.filePath(u"wake/"_s + name), back));

        auto stored = [&](const QString& name, DownloadStatus status, std::optional<QString> error, int retries) {
            DownloadTask task;
            task.id = QUuid::createUuid();
            task.kind = DownloadKind::http;
            task.source = link(u"/wake/"_s + name);
            task.title = name;
            task.category = FileCategory::others;
            task.status = status;
            task.errorMessage = error;
            task.retryCount = retries;
            task.userPaused = status == DownloadStatus::paused;
            task.createdAt = m_h->clock.now();
            return task;
        };
        const DownloadTask retryable = stored(u"back.bin"_s, DownloadStatus::failed, u"Connection reset by peer"_s, 2);
        const DownloadTask spent = stored(u"spent.bin"_s, DownloadStatus::failed, u"Connection reset by peer"_s, 5);
        const DownloadTask quiet = stored(u"quiet.bin"_s, DownloadStatus::failed, std::nullopt, 0);
        const DownloadTask mine = stored(u"mine.bin"_s, DownloadStatus::paused, std::nullopt, 0);
        const QList<DownloadTask> fixture {retryable, spent, quiet, mine};
        QVERIFY(ManagerHarness::write(m_h->env.supportFolder() + u"/tasks.json"_s, encodeTaskList(fixture)));
        QCOMPARE(m_h->settings.maxRetries(), 5);

        QVERIFY(m_h->boot());
        for (const DownloadTask& task : fixture)
            QCOMPARE(m_h->status(task.id), task.status);

        m_h->reachability.wake();
        m_h->pass(4900ms);
        QCOMPARE(m_h->status(retryable.id), DownloadStatus::failed);
        m_h->pass(100ms);
        const DownloadTask again = *m_h->task(retryable.id);
        QVERIFY2(again.status == DownloadStatus::queued || again.status == DownloadStatus::downloading,
            qPrintable(rawValue(again.status)));
        QVERIFY(!again.errorMessage);
        // Another chance, not a fresh count.
        QCOMPARE(again.retryCount, 2);
        QVERIFY(m_h->reaches(retryable.id, DownloadStatus::completed));
        QVERIFY(ManagerHarness::read(*m_h->task(retryable.id)->filePath) == back);

        m_h->pass(5s);
        for (const DownloadTask& task : {spent, quiet, mine}) {
            QCOMPARE(*m_h->task(task.id), task);
            QCOMPARE(rangesRequested(m_server, u"/wake/"_s + task.title), QStringList());
        }
    }

    void diskGuard_data()
    {
        QTest::addColumn<bool>("readable");
        QTest::addColumn<qint64>("free");
        QTest::addColumn<QString>("freeText");

        const qint64 margin = 200 * 1024 * 1024;
        QTest::newRow("200 MiB free: short of the download and 200 MiB") << true << margin << Fmt::bytes(margin);
        QTest::newRow("nothing free") << true << qint64(0) << u"\u2014"_s;
        QTest::newRow("a negative reading counts as nothing") << true << qint64(-4096) << u"\u2014"_s;
        QTest::newRow("room for the download and 200 MiB more") << true << 3000000 + margin << QString();
        QTest::newRow("free space cannot be read") << false << qint64(0) << QString();
    }

    void diskGuard()
    {
        QFETCH(bool, readable);
        QFETCH(qint64, free);
        QFETCH(QString, freeText);
        const bool pauses = !freeText.isEmpty();

        FakeDiskSpace disk;
        if (readable)
            disk.bytes = free;
        QVERIFY(bootWith(*m_h, ManagerExtras {.diskSpace = &disk}));
        const qint64 size = 3000000;
        const QUuid id = added(link(genPath(u"big.bin"_s) + u"?size=3000000&rate=150000"_s));
        QVERIFY(m_h->until([&] { return !disk.askedFor().isEmpty(); }));
        // The task's own folder, not made yet when aria2 has written nothing.
        QCOMPARE(disk.askedFor(), QStringList {m_h->paths.incomplete() + u'/' + id.toString(QUuid::WithoutBraces)});

        if (!pauses) {
            m_h->pass(5s);
            QCOMPARE(m_h->status(id), DownloadStatus::downloading);
            QVERIFY(!m_h->task(id)->errorMessage);
            QVERIFY(m_h->notifier.posted.isEmpty());
            // Watched while it runs.
            QVERIFY(disk.askedFor().size() >= 3);
            return;
        }

        const DownloadTask paused = *m_h->task(id);
        QCOMPARE(paused.status, DownloadStatus::paused);
        QVERIFY(paused.userPaused);
        QCOMPARE(paused.totalBytes, size);
        QCOMPARE(paused.title, u"big.bin"_s);
        const qint64 needed = size - paused.completedBytes;
        const QString amounts = u"needs "_s + Fmt::bytes(needed) + u", "_s + freeText + u" free"_s;
        QCOMPARE(paused.errorMessage, std::optional(u"Not enough disk space: "_s + amounts));
        QCOMPARE(aria2Status(*m_h, *paused.gid), u"paused"_s);
        QVERIFY(!m_h->sleepInhibitor.held);
        const QString logged = u"paused, disk full: big.bin needs "_s + QString::number(needed) + u" free "_s
            + QString::number(std::max<qint64>(free, 0));
        QCOMPARE(loggedLine(m_h->log(), logged), logged);
        QCOMPARE(m_h->notifier.posted.size(), 1);
        const Notifier::Notification posted = m_h->notifier.posted.first();
        QCOMPARE(posted.id, u"space-"_s + id.toString(QUuid::WithoutBraces).toUpper());
        QCOMPARE(posted.title, u"Not enough disk space"_s);
        QCOMPARE(posted.body, u"big.bin: "_s + amounts);

        // Paused, it is not looked at: waiting changes nothing, the user's resume looks again.
        m_h->pass(5s);
        QCOMPARE(disk.askedFor().size(), 1);
        QCOMPARE(m_h->notifier.posted.size(), 1);
        m_h->manager->resume(id);
        QVERIFY(!m_h->task(id)->errorMessage);
        QVERIFY(m_h->until([&] { return disk.askedFor().size() == 2; }));
        QCOMPARE(m_h->status(id), DownloadStatus::paused);
        QVERIFY(m_h->task(id)->errorMessage);
        QCOMPARE(m_h->notifier.posted.size(), 2);
    }

    // A folder where the list belongs: the program starts empty but says so, and what
    // happens from then on is saved and back after a restart.
    void unreadableListIsReportedAndLaterChangesAreKept()
    {
        const QString list = m_h->env.supportFolder() + u"/tasks.json"_s;
        QVERIFY(QDir().mkpath(list + u"/inner"_s));
        QVERIFY(m_h->boot());
        QVERIFY2(m_h->manager->storageError().contains(u"tasks.json"_s), qPrintable(m_h->manager->storageError()));
        QCOMPARE(m_h->notifier.posted.size(), 1);
        QCOMPARE(m_h->notifier.posted.first().id, u"storage"_s);
        QCOMPARE(m_h->notifier.posted.first().body, m_h->manager->storageError());
        QVERIFY(m_h->log().contains(u"unreadable tasks.json kept as tasks.json.broken-"_s));

        const QUuid id = added(link(genPath(u"after.bin"_s) + u"?size=1000"_s), true);
        QVERIFY(!id.isNull());
        m_h->pass(2s);
        m_h->quit();
        QVERIFY(m_h->boot());
        QVERIFY(m_h->task(id));
        QVERIFY(m_h->manager->storageError().isEmpty());
    }

    // Free space that runs out while a download runs, whatever it declared: the download
    // pauses with the disk-full message once the margin is reached.
    void spaceRunningOutPausesTheDownload()
    {
        FakeDiskSpace disk;
        disk.bytes = qint64(1) << 40;
        QVERIFY(bootWith(*m_h, ManagerExtras {.diskSpace = &disk}));
        const QUuid id = added(link(genPath(u"long.bin"_s) + u"?size=3000000&rate=150000"_s));
        QVERIFY(m_h->reaches(id, DownloadStatus::downloading));
        m_h->pass(2s);
        QCOMPARE(m_h->status(id), DownloadStatus::downloading);
        disk.bytes = DownloadManager::diskMargin - 1;
        QVERIFY(m_h->reaches(id, DownloadStatus::paused));
        const DownloadTask paused = *m_h->task(id);
        QVERIFY(paused.userPaused);
        QVERIFY2(paused.errorMessage && paused.errorMessage->startsWith(u"Not enough disk space: needs "_s),
                 qPrintable(paused.errorMessage.value_or(u"(none)"_s)));
        QCOMPARE(m_h->notifier.posted.size(), 1);
        QCOMPARE(m_h->notifier.posted.first().title, u"Not enough disk space"_s);
        QCOMPARE(aria2Status(*m_h, *paused.gid), u"paused"_s);
    }

    // A small gzip-encoded response that inflates to 256 MiB of zeros, on a volume with
    // 24 MiB to spare beyond the margin: aria2 writes what it inflates, and the download
    // pauses long before the volume fills.
    void inflatingResponseStopsAtTheMargin()
    {
        const qint64 spare = 24 * 1024 * 1024;
        const qint64 inflated = 256 * 1024 * 1024;
        const QString bomb = m_served.filePath(u"bomb.bin"_s);
        QProcess gzip;
        gzip.setStandardOutputFile(bomb);
        gzip.start(u"/bin/sh"_s, {u"-c"_s, u"head -c %1 /dev/zero | gzip -c"_s.arg(inflated)});
        QVERIFY(gzip.waitForFinished(60000) && gzip.exitCode() == 0);
        QVERIFY(QFileInfo(bomb).size() < 1024 * 1024);

        FakeDiskSpace disk;
        const QString base = m_h->base();
        // A volume of its own: what is written below the download folder is gone from it.
        disk.answer = [base, spare](const QString&) -> std::optional<qint64> {
            qint64 written = 0;
            QDirIterator it(base, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
            while (it.hasNext())
                written += QFileInfo(it.next()).size();
            return DownloadManager::diskMargin + spare - written;
        };
        QVERIFY(bootWith(*m_h, ManagerExtras {.diskSpace = &disk}));
        const QUuid id = added(link(u"/bomb.bin?ce=gzip&rate=40000"_s));
        QVERIFY(m_h->reaches(id, DownloadStatus::paused, 60s));
        const DownloadTask paused = *m_h->task(id);
        QVERIFY2(paused.errorMessage && paused.errorMessage->startsWith(u"Not enough disk space"_s),
                 qPrintable(paused.errorMessage.value_or(u"(none)"_s)));
        qint64 written = 0;
        for (const QString& file : ManagerHarness::filesBelow(base))
            written += QFileInfo(base + u'/' + file).size();
        QVERIFY2(written > spare / 2 && written < inflated / 2, qPrintable(QString::number(written)));
    }

    void engineRecoveryContinuesDownloads()
    {
        QVERIFY(m_h->boot());
        const qint64 size = 900 * 1024;
        QStringList paths;
        QList<QUuid> ids;
        for (const QString& name : {u"one.bin"_s, u"two.bin"_s, u"three.bin"_s}) {
            paths << genPath(name);
            ids << added(link(paths.last() + u"?size=921600&rate=150000"_s));
            QVERIFY(!ids.last().isNull());
        }
        QVERIFY(m_h->until([&] {
            return std::all_of(
                ids.cbegin(), ids.cend(), [&](const QUuid& id) { return m_h->task(id)->completedBytes >= 200 * 1024; });
        }));
        // What aria2c has fetched reaches the disk within its save interval.
        ManagerHarness::settle(2000);

        const qint64 pid = m_h->manager->aria2().processId();
        QList<qsizetype> requestsBefore;
        for (const QString& path : std::as_const(paths))
            requestsBefore << rangesRequested(m_server, path).size();
        QSignalSpy readiness(m_h->manager.get(), &DownloadManager::engineReadyChanged);
        QCOMPARE(::kill(pid_t(pid), SIGKILL), 0);
        // Small steps while aria2c's readiness wait runs on the virtual clock.
        QVERIFY(m_h->until(
            [&] {
                return readiness.count() >= 2 && m_h->manager->engineReady()
                    && m_h->manager->aria2().processId() != pid;
            },
            5ms));
        QVERIFY(m_h->manager->engineError().isEmpty());

        for (int i = 0; i < ids.size(); ++i) {
            QVERIFY2(m_h->reaches(ids[i], DownloadStatus::completed), qPrintable(statusesOf(ids)));
            QVERIFY(ManagerHarness::read(*m_h->task(ids[i])->filePath) == content(paths[i], size));
            // The new aria2c went on from the bytes on disk.
            const QStringList after = rangesRequested(m_server, paths[i]).mid(requestsBefore[i]);
            const bool resumed = std::any_of(
                after.cbegin(), after.cend(), [](const QString& range) { return rangeStart(range) >= 100 * 1024; });
            QVERIFY2(resumed, qPrintable(paths[i] + u" after the kill: "_s + after.join(u", "_s)));
        }
    }

    // A new aria2c starts with its launch options only: the speed options sent to the one
    // before must reach it too, not wait for the next change of the configuration.
    void restartedEngineGetsTheSpeedOptionsAgain()
    {
        QVERIFY(Aria2Probe::install());
        QVERIFY(m_h->boot());
        QVERIFY(m_h->settings.smartSpeed());
        Aria2Probe aria2(*m_h->manager);
        // The first application comes with the 20th poll.
        m_h->pass(21s);
        QTRY_COMPARE(aria2.globalOption(u"optimize-concurrent-downloads"_s), u"true"_s);

        const qint64 pid = m_h->manager->aria2().processId();
        QCOMPARE(::kill(pid_t(pid), SIGKILL), 0);
        QVERIFY(m_h->until(
            [&] { return m_h->manager->engineReady() && m_h->manager->aria2().processId() != pid; }, 5ms));
        QTRY_COMPARE(aria2.globalOption(u"optimize-concurrent-downloads"_s), u"true"_s);
        QCOMPARE(aria2.globalOption(u"max-overall-upload-limit"_s), u"0"_s);
    }

    // aria2c may take its time to start while the network goes: the tasks that come
    // back from the last run must still wait for it.
    void networkLostWhileStartingHoldsTheRestoredDownloads()
    {
        QVERIFY(m_h->boot());
        const QString path = genPath(u"restored.bin"_s);
        const QUuid id = added(link(path + u"?size=600000&rate=150000"_s));
        QVERIFY(m_h->reaches(id, DownloadStatus::downloading));
        m_h->quit();

        m_h->reachability.report(false);
        m_h->pass(4s);
        QVERIFY(!m_h->network.isOnline());
        QVERIFY(m_h->boot());
        QVERIFY(m_h->reaches(id, DownloadStatus::waitingNetwork));
        m_h->pass(3s);
        ManagerHarness::settle(200);
        QCOMPARE(m_h->status(id), DownloadStatus::waitingNetwork);

        m_h->reachability.report(true);
        QVERIFY2(m_h->reaches(id, DownloadStatus::completed), qPrintable(rawValue(m_h->status(id))));
        QVERIFY(ManagerHarness::read(*m_h->task(id)->filePath) == content(path, 600000));
    }

    void sixthDeathLeavesTheEngineStopped()
    {
        QVERIFY(m_h->boot());
        const QUuid id = added(link(genPath(u"long.bin"_s) + u"?size=8000000&rate=100000"_s));
        QVERIFY(m_h->reaches(id, DownloadStatus::downloading));

        for (int death = 1; death <= Aria2Engine::maxRestarts; ++death) {
            const qint64 pid = m_h->manager->aria2().processId();
            const std::optional<QString> gid = m_h->task(id)->gid;
            QCOMPARE(::kill(pid_t(pid), SIGKILL), 0);
            // Back with a new aria2c, which has the download again under a new job.
            QVERIFY2(m_h->until(
                         [&] {
                             const qint64 now = m_h->manager->aria2().processId();
                             return m_h->manager->engineReady() && now != pid && now != 0 && m_h->task(id)->gid != gid
                                 && m_h->status(id) == DownloadStatus::downloading;
                         },
                         5ms),
                qPrintable(QString::number(death) + u' ' + rawValue(m_h->status(id)) + u' '
                    + m_h->task(id)->errorMessage.value_or(QString())));
            QCOMPARE(m_h->manager->aria2().restartCount(), death);
        }

        QCOMPARE(::kill(pid_t(m_h->manager->aria2().processId()), SIGKILL), 0);
        QVERIFY(m_h->until([&] { return !m_h->manager->engineError().isEmpty(); }));
        QCOMPARE(m_h->manager->engineError(),
            u"aria2 stopped unexpectedly: "_s + Aria2EngineError::notRunning().description());
        QVERIFY(!m_h->manager->engineReady());
        // The tasks stay as they were.
        m_h->pass(3s);
        QCOMPARE(m_h->status(id), DownloadStatus::downloading);
    }
};

QTEST_GUILESS_MAIN(TestResilience)
#include "tst_resilience.moc"
