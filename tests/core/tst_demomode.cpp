#include "core/DemoMode.h"
#include "core/DownloadManager.h"

#include "ManagerHarness.h"

#include <QSignalSpy>
#include <QTest>
#include <QUrl>

#include <cmath>

using namespace Qt::Literals::StringLiterals;

class TestDemoMode : public QObject
{
    Q_OBJECT

private:
    // A manager on an isolated environment with the demo loaded in place of its start-up.
    static std::unique_ptr<ManagerHarness> demoManager(const QDateTime& now)
    {
        auto harness = std::make_unique<ManagerHarness>();
        harness->manager = std::make_unique<DownloadManager>(
            harness->settings, harness->paths, harness->clock,
            DownloadManager::Desktop {harness->prompter, harness->fileManager, harness->notifier,
                                      harness->sleepInhibitor, harness->network});
        harness->manager->loadDemo(DemoMode::state(now));
        return harness;
    }

    static const DownloadTask& titled(const QList<DownloadTask>& tasks, const QString& title)
    {
        const auto found = std::find_if(tasks.cbegin(), tasks.cend(),
                                        [&](const DownloadTask& task) { return task.title == title; });
        Q_ASSERT(found != tasks.cend());
        return *found;
    }

private slots:
    void arguments_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("isOn");
        QTest::addColumn<QString>("show");
        QTest::addColumn<QString>("backdrop");
        QTest::addColumn<bool>("dark");
        QTest::newRow("no demo") << QStringList {} << false << u"dashboard"_s << QString() << false;
        QTest::newRow("options without --demo")
            << QStringList {u"--demo-show"_s, u"settings"_s} << false << u"settings"_s << QString() << false;
        QTest::newRow("plain demo") << QStringList {u"--demo"_s} << true << u"dashboard"_s << QString() << false;
        QTest::newRow("show settings")
            << QStringList {u"--demo"_s, u"--demo-show"_s, u"settings"_s} << true << u"settings"_s << QString()
            << false;
        QTest::newRow("show before --demo")
            << QStringList {u"--demo-show"_s, u"downloads"_s, u"--demo"_s} << true << u"downloads"_s << QString()
            << false;
        QTest::newRow("show without its value")
            << QStringList {u"--demo"_s, u"--demo-show"_s} << true << u"dashboard"_s << QString() << false;
        QTest::newRow("backdrop and dark")
            << QStringList {u"--demo"_s, u"--demo-backdrop"_s, u"/tmp/sky.png"_s, u"--demo-appearance"_s, u"dark"_s}
            << true << u"dashboard"_s << u"/tmp/sky.png"_s << true;
        QTest::newRow("light is the rest")
            << QStringList {u"--demo"_s, u"--demo-appearance"_s, u"dim"_s} << true << u"dashboard"_s << QString()
            << false;
        // The program's own name is never an argument.
        QTest::newRow("program named --demo") << QStringList {} << false << u"dashboard"_s << QString() << false;
    }

    void arguments()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, isOn);
        QFETCH(QString, show);
        QFETCH(QString, backdrop);
        QFETCH(bool, dark);
        const QString program = QString::fromLatin1(QTest::currentDataTag()) == u"program named --demo"_s
            ? u"--demo"_s
            : u"vexlo"_s;
        const DemoMode::Options options = DemoMode::fromArguments(QStringList {program} + arguments);
        QCOMPARE(options.isOn, isOn);
        QCOMPARE(options.show, show);
        QCOMPARE(options.backdrop.value_or(QString()), backdrop);
        QCOMPARE(options.dark, dark);
    }

    void tasksAreTheTenOfTheDemoInOrder()
    {
        const QDateTime now = QDateTime::currentDateTimeUtc();
        const QList<DownloadTask> tasks = DemoMode::tasks(now);
        using enum DownloadStatus;
        const QList<std::tuple<QString, DownloadKind, FileCategory, DownloadStatus>> expected {
            {u"Northern Lights over Lofoten.mp4"_s, DownloadKind::video, FileCategory::videos, downloading},
            {u"ubuntu-26.04-desktop-arm64.iso"_s, DownloadKind::torrent, FileCategory::programs, downloading},
            {u"design-kit-4.0.zip"_s, DownloadKind::http, FileCategory::archives, downloading},
            {u"Podcast Episode 212.m4a"_s, DownloadKind::http, FileCategory::music, paused},
            {u"Sample Footage 4K.mov"_s, DownloadKind::http, FileCategory::videos, queued},
            {u"Annual Report 2026.pdf"_s, DownloadKind::http, FileCategory::documents, completed},
            {u"Lecture 12 \u2013 Typography.mp4"_s, DownloadKind::video, FileCategory::videos, completed},
            {u"Field Recording 07.flac"_s, DownloadKind::http, FileCategory::music, completed},
            {u"Wallpapers Pack.zip"_s, DownloadKind::http, FileCategory::archives, completed},
            {u"Editor-3.2-arm64.dmg"_s, DownloadKind::http, FileCategory::programs, completed},
        };
        QCOMPARE(tasks.size(), expected.size());
        QSet<QUuid> ids;
        for (qsizetype i = 0; i < tasks.size(); ++i) {
            const DownloadTask& task = tasks[i];
            const auto& [title, kind, category, status] = expected[i];
            QCOMPARE(task.title, title);
            QCOMPARE(task.kind, kind);
            QCOMPARE(task.category, category);
            QCOMPARE(task.status, status);
            const QUrl source(task.source);
            QCOMPARE(source.host(), QString::fromLatin1(DemoMode::host));
            QCOMPARE(source.path(), u'/' + title);
            // Nothing of a made-up download is on disk.
            QVERIFY(!task.filePath && !task.directory && !task.gid);
            QCOMPARE(task.completedAt.has_value(), status == completed);
            QVERIFY(task.completedBytes <= task.totalBytes);
            if (i > 0)
                QVERIFY2(task.createdAt < tasks[i - 1].createdAt, "newest first, as the list keeps them");
            ids << task.id;
        }
        QCOMPARE(ids.size(), tasks.size());

        const DownloadTask& first = tasks.first();
        QCOMPARE(first.totalBytes, 432'013'312);
        QCOMPARE(first.completedBytes, 267'848'253);
        QCOMPARE(first.downloadSpeed, 8'400'000);
        QCOMPARE(first.connections, 16);
        QCOMPARE(first.etaSeconds, 19);
        QCOMPARE(first.createdAt, now.addSecs(-300));
    }

    void historyFollowsItsCurve()
    {
        const QList<double> flat = DemoMode::history(1000, 0);
        QCOMPARE(flat.size(), 60);
        // i = 0 at seed 0: every sine is 0, and the start is 0.35 of the level.
        QVERIFY(std::abs(flat[0] - 0.35 * 0.72 * 1000) < 1e-9);
        // From i = 4 on, r is at least 1 and the samples are the curve itself.
        const double v10 = 1000 * (0.72 + 0.16 * std::sin(3.3) + 0.09 * std::sin(9.1) + 0.05 * std::sin(17.0));
        QVERIFY(std::abs(flat[10] - v10) < 1e-9);
        QVERIFY(flat[0] < flat[1] && flat[1] < flat[3]);
        for (const double sample : flat)
            QVERIFY(sample >= 0 && sample <= 1020);
        QVERIFY(DemoMode::history(1000, 2) != flat);
        QCOMPARE(DemoMode::history(0, 1), QList<double>(60, 0.0));
    }

    void folderCountsOfEveryCategory()
    {
        const QMap<FileCategory, int> counts = DemoMode::folderCounts();
        const QList<int> expected {12, 48, 27, 64, 19, 6, 3, 5};
        QCOMPARE(counts.size(), 8);
        int i = 0;
        for (const FileCategory category : allCases<FileCategory>())
            QCOMPARE(counts.value(category, -1), expected[i++]);
    }

    // The manager shows the made-up state in full: list, counters, totals and graphs.
    void managerShowsTheDemo()
    {
        // Noon, so that the finished samples fall on the same day whenever the test runs.
        const QDateTime now(QDate::currentDate(), QTime(12, 0));
        auto harness = demoManager(now);
        DownloadManager& manager = *harness->manager;
        QVERIFY(manager.isDemo());
        QCOMPARE(manager.tasks().size(), 10);
        QCOMPARE(manager.downloadingCount(), 3);
        QCOMPARE(manager.waitingCount(), 1);
        QCOMPARE(manager.totalDownloadSpeed(), 8'400'000 + 12'600'000 + 3'100'000);
        QCOMPARE(manager.totalUploadSpeed(), 1'450'000);
        QCOMPARE(manager.downloadHistory(), DemoMode::history(24'100'000, 1.3));
        QCOMPARE(manager.uploadHistory().size(), 60);
        QVERIFY(manager.uploadHistory().last() > 0);
        QVERIFY(manager.engineReady());
        QVERIFY(!manager.aria2().isRunning());
        // Today's figures count what finished today and nothing older.
        const DayActivity today = manager.activity().value(DayActivity::dayKey(now.date()));
        QVERIFY(today.files >= 1 && today.files <= 2);
        QVERIFY(!manager.activity().contains(DayActivity::dayKey(now.date().addDays(-2))));
    }

    // The user's operations change the list in memory; no engine starts, no file
    // moves, nothing is written, the computer may sleep.
    void operationsStayInMemory()
    {
        auto harness = demoManager(QDateTime::currentDateTime());
        DownloadManager& manager = *harness->manager;
        const QString support = harness->env.supportFolder();
        const QStringList before = ManagerHarness::filesBelow(support);
        const QList<DownloadTask> tasks = manager.tasks();
        const QUuid video = tasks[0].id;
        const QUuid report = titled(tasks, u"Annual Report 2026.pdf"_s).id;
        const QUuid iso = titled(tasks, u"ubuntu-26.04-desktop-arm64.iso"_s).id;

        manager.pause(video);
        QCOMPARE(manager.task(video)->status, DownloadStatus::paused);
        manager.resume(video);
        QCOMPARE(manager.task(video)->status, DownloadStatus::queued);
        manager.pauseAll();
        manager.resumeAll();
        manager.remove(report, true);
        manager.remove(iso, true);
        QVERIFY(!manager.task(report) && !manager.task(iso));
        const QString metalink = harness->env.root() + u"/files.meta4"_s;
        QVERIFY(ManagerHarness::write(metalink, "<metalink xmlns=\"urn:ietf:params:xml:ns:metalink\"/>"));
        QVERIFY(harness->run(manager.addTorrentFile(metalink)));
        manager.reveal(tasks.last());
        manager.openBaseFolder();
        manager.saveNow();
        manager.scheduleSave();
        harness->pass(std::chrono::seconds(5));
        manager.shutdown();

        QCOMPARE(ManagerHarness::filesBelow(support), before);
        QVERIFY(!QFile::exists(support + u"/tasks.json"_s));
        QVERIFY(!QFileInfo::exists(harness->base()));
        QVERIFY(harness->fileManager.revealed.isEmpty() && harness->fileManager.opened.isEmpty());
        QVERIFY(!harness->sleepInhibitor.isHeld());
        QVERIFY(!manager.aria2().isRunning());
        QCOMPARE(manager.tasks().size(), 8);
    }
};

QTEST_GUILESS_MAIN(TestDemoMode)
#include "tst_demomode.moc"
