#include "engines/support/Diagnostics.h"

#include "core/ManagerHarness.h"
#include "core/TaskStore.h"
#include "engines/support/DiagnosticsRedaction.h"
#include "engines/support/DiagnosticsSummary.h"
#include "engines/tools/BinaryManager.h"

#include <QCoreApplication>
#include <QDate>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

DownloadTask task(DownloadKind kind, const QString& source, const QString& title, DownloadStatus status)
{
    DownloadTask made;
    made.id = QUuid::createUuid();
    made.kind = kind;
    made.source = source;
    made.title = title;
    made.status = status;
    made.createdAt = QDateTime::currentDateTimeUtc();
    return made;
}

// The secret of the aria2c this test process started, as its command line holds it.
QString runningSecret()
{
    const QString me = QString::number(QCoreApplication::applicationPid());
    const QStringList processes = QDir(u"/proc"_s).entryList({u"[0-9]*"_s}, QDir::Dirs);
    for (const QString& pid : processes) {
        QFile stat(u"/proc/"_s + pid + u"/stat"_s);
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QString line = QString::fromUtf8(stat.readAll());
        // "pid (comm) state ppid ..."; comm may hold spaces, the last ")" ends it.
        if (line.mid(line.lastIndexOf(u')') + 2).split(u' ').value(1) != me)
            continue;
        QFile commandLine(u"/proc/"_s + pid + u"/cmdline"_s);
        commandLine.open(QIODevice::ReadOnly);
        for (const QByteArray& argument : commandLine.readAll().split('\0')) {
            if (argument.startsWith("--rpc-secret="))
                return QString::fromUtf8(argument.mid(13));
        }
    }
    return {};
}

struct Unpacked
{
    QString root;
    // Paths inside the archive, sorted.
    QStringList entries;
};

Unpacked unpack(const QString& archive, const QString& into)
{
    QDir(into).removeRecursively();
    QDir().mkpath(into);
    QProcess bsdtar;
    bsdtar.start(u"bsdtar"_s, {u"-xf"_s, archive, u"-C"_s, into});
    bsdtar.waitForFinished();
    const QStringList top = QDir(into).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    Unpacked result {top.size() == 1 ? into + u'/' + top.first() : QString(), ManagerHarness::filesBelow(into)};
    return result;
}

} // namespace

class TestDiagnostics : public QObject
{
    Q_OBJECT

private slots:
    void redactsLinksAndSecrets_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("query, fragment, credentials")
            << u"GET https://ann:pw@cdn.example.com:8443/a/b.zip?sig=abc&x=1#part done"_s
            << u"GET https://cdn.example.com:8443/a/b.zip done"_s;
        QTest::newRow("several links, quoted") << u"from \"http://a.example/x?k=1\" to <ftp://b.example/y#z>"_s
                                               << u"from \"http://a.example/x\" to <ftp://b.example/y>"_s;
        QTest::newRow("magnet of any case")
            << u"added MAGNET:?xt=urn:btih:ABC&dn=private.name now"_s << u"added magnet:(\u2026) now"_s;
        QTest::newRow("a link no parser accepts") << u"https://h.example/p%zz?token=1"_s << u"https://h.example/p%zz"_s;
        QTest::newRow("at sign in the path stays") << u"https://h.example/@user/v"_s << u"https://h.example/@user/v"_s;
        QTest::newRow("rpc token") << u"[\"token:s3cr3t\",\"gid\"]"_s << u"[\"token:(\u2026)\",\"gid\"]"_s;
        QTest::newRow("command-line secret") << u"aria2c --rpc-secret=s3cr3t --rpc-listen-port=6800"_s
                                             << u"aria2c --rpc-secret=(\u2026) --rpc-listen-port=6800"_s;
        QTest::newRow("plain text untouched")
            << u"Engine ready: true · error: none"_s << u"Engine ready: true · error: none"_s;
    }

    void redactsLinksAndSecrets()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(DiagnosticsRedaction::scrub(text), expected);
    }

    void proposedName()
    {
        QCOMPARE(Diagnostics::proposedFileName(QDate(2025, 3, 7)), u"Vexlo-Diagnostics-2025-03-07.zip"_s);
    }

    // A running Vexlo with a long list and both log generations.
    void archiveOfARunningVexlo()
    {
        ManagerHarness h;
        h.settings.setResumeOnLaunch(false);
        QList<DownloadTask> tasks;
        DownloadTask failed = task(DownloadKind::http,
            u"https://ann:pw@files.example.com:8443/dir/file.zip?sig=LEAK1#f"_s, u"file.zip"_s, DownloadStatus::failed);
        failed.errorMessage = u"HTTP 403 from https://files.example.com/dir/file.zip?sig=LEAK1"_s;
        failed.completedBytes = 100;
        failed.totalBytes = 400;
        tasks << failed
              << task(DownloadKind::torrent, h.env.supportFolder() + u"/Torrents/LEAK2.torrent"_s, u"debian.iso"_s,
                     DownloadStatus::completed)
              << task(DownloadKind::magnet, u"magnet:?xt=urn:btih:0123456789abcdef&dn=LEAK3"_s, u"LEAK3"_s,
                     DownloadStatus::completed);
        for (int i = 0; i < 247; ++i)
            tasks << task(DownloadKind::http, u"https://example.com/f%1.bin?t=LEAK4"_s.arg(i), u"f%1.bin"_s.arg(i),
                DownloadStatus::completed);
        QVERIFY(ManagerHarness::write(h.env.supportFolder() + u"/tasks.json"_s, encodeTaskList(tasks)));
        QVERIFY(h.boot());
        QCOMPARE(h.manager->tasks().size(), 250);
        const QString secret = runningSecret();
        QVERIFY(!secret.isEmpty());

        // What a log might hold at worst, in this run's log and in an older one.
        Log::write(u"request [\"token:"_s + secret + u"\"] for https://example.com/x?t=LEAK5"_s);
        Log::flush();
        QVERIFY(ManagerHarness::write(
            h.env.supportFolder() + u"/vexlo.old.log"_s, "aria2c --rpc-secret=LEAK6 --rpc-listen-port=6800\n"));

        // Something is already at the destination: it is replaced.
        const QString destination = h.env.home() + u"/Desktop/"_s + Diagnostics::proposedFileName(QDate(2025, 3, 7));
        QVERIFY(ManagerHarness::write(destination, "an older export"));
        const Diagnostics diagnostics(*h.manager, h.settings);
        const auto written = h.result(diagnostics.exportTo(destination));
        QVERIFY(written && written->hasValue());

        const Unpacked zip = unpack(destination, h.env.root() + u"/unpacked"_s);
        QVERIFY2(QFileInfo(zip.root).fileName().contains(QRegularExpression(
                     u"^Vexlo-Diagnostics-[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$"_s)),
            qPrintable(zip.root));
        const QString folder = QFileInfo(zip.root).fileName();
        QCOMPARE(zip.entries,
            QStringList({folder + u"/summary.txt"_s, folder + u"/vexlo.log"_s, folder + u"/vexlo.old.log"_s}));
        QVERIFY(!QFileInfo::exists(QDir::tempPath() + u'/' + folder));

        for (const QString& entry : zip.entries) {
            const QString content = QString::fromUtf8(ManagerHarness::read(h.env.root() + u"/unpacked/"_s + entry));
            QVERIFY2(!content.isEmpty(), qPrintable(entry));
            for (const QString& leak : {secret, u"LEAK"_s, u"pw@"_s, u"sig="_s})
                QVERIFY2(!content.contains(leak), qPrintable(entry + u" holds "_s + leak + u":\n"_s + content));
        }

        const QStringList summary = QString::fromUtf8(ManagerHarness::read(zip.root + u"/summary.txt"_s)).split(u'\n');
        QVERIFY(summary.first().startsWith(u"Vexlo "_s));
        QVERIFY(summary.contains(u"Engine ready: true · error: none"_s));
        QVERIFY(summary.contains(u"Folder: ~/Downloads · sort: true"_s));
        QVERIFY(summary.contains(u"Language: en"_s));
        const qsizetype heading = summary.indexOf(u"Tasks (250):"_s);
        QVERIFY(heading > 0);
        QCOMPARE(summary.value(heading + 1),
            u"- [failed] http · https://files.example.com:8443/dir/file.zip · 100/400 · error: HTTP 403 from "
            u"https://files.example.com/dir/file.zip"_s);
        QCOMPARE(summary.value(heading + 2), u"- [completed] torrent · debian.iso · 0/0"_s);
        QCOMPARE(summary.value(heading + 3), u"- [completed] magnet · magnet:(\u2026) · 0/0"_s);
        QCOMPARE(summary.value(heading + 200), u"- [completed] http · https://example.com/f196.bin · 0/0"_s);
        QCOMPARE(summary.value(heading + 201), QString());
        QCOMPARE(summary.value(heading + 202), u"Tools:"_s);
        QCOMPARE(
            summary.value(heading + 203), u"- aria2c: "_s + *BinaryManager::shortVersion(BinaryManager::Tool::aria2c));
        QVERIFY(summary.value(heading + 204).startsWith(u"- yt-dlp: "_s));
        QVERIFY(summary.value(heading + 205).startsWith(u"- ffmpeg: "_s));
        QCOMPARE(summary.value(heading + 206), QString());
        QCOMPARE(summary.size(), heading + 207);
    }

    // A first start with nothing but aria2c: no logs yet, the video tools missing.
    void archiveWithoutLogsOrVideoTools()
    {
        ManagerHarness h;
        const QString onlyAria2 = h.env.root() + u"/only-aria2"_s;
        QDir().mkpath(onlyAria2);
        QVERIFY(QFile::link(*BinaryManager::path(BinaryManager::Tool::aria2c), onlyAria2 + u"/aria2c"_s));
        const QByteArray path = qgetenv("PATH");
        // bsdtar stays reachable by its full path through the environment of the search.
        qputenv("PATH", QFile::encodeName(onlyAria2) + ":/nonexistent");
        const QString tools = DiagnosticsSummary::toolLines();
        qputenv("PATH", path);
        QCOMPARE(tools,
            u"\nTools:\n- aria2c: "_s + *BinaryManager::shortVersion(BinaryManager::Tool::aria2c)
                + u"\n- yt-dlp: not installed\n- ffmpeg: not installed\n"_s);

        DownloadManager manager(h.settings, h.paths, h.clock,
            DownloadManager::Desktop {h.prompter, h.fileManager, h.notifier, h.sleepInhibitor, h.network});
        const Diagnostics diagnostics(manager, h.settings);
        const QString destination = h.env.root() + u"/report.zip"_s;
        const auto written = h.result(diagnostics.exportTo(destination));
        QVERIFY(written && written->hasValue());
        const Unpacked zip = unpack(destination, h.env.root() + u"/unpacked"_s);
        QCOMPARE(zip.entries, QStringList {QFileInfo(zip.root).fileName() + u"/summary.txt"_s});
        const QString summary = QString::fromUtf8(ManagerHarness::read(zip.root + u"/summary.txt"_s));
        QVERIFY(summary.contains(u"\nEngine ready: false · error: none\n"_s));
        QVERIFY(summary.contains(u"\n\nTasks (0):\n\nTools:\n"_s));
    }

    // The alert carries what the archiver said; success shows the file instead.
    void outcomeIsShown()
    {
        ManagerHarness h;
        DownloadManager manager(h.settings, h.paths, h.clock,
            DownloadManager::Desktop {h.prompter, h.fileManager, h.notifier, h.sleepInhibitor, h.network});
        const Diagnostics diagnostics(manager, h.settings);
        const QString nowhere = h.env.root() + u"/missing-folder/report.zip"_s;
        const auto failed = h.result(diagnostics.exportTo(nowhere));
        QVERIFY(failed && !failed->hasValue());
        QVERIFY2(failed->error().output.contains(u"missing-folder/report.zip"_s), qPrintable(failed->error().output));

        QVERIFY(h.run(diagnostics.exportAndShow(nowhere, h.prompter, h.fileManager)));
        QCOMPARE(h.prompter.informed, QStringList {u"Could not create the diagnostics file"_s});
        QVERIFY(h.fileManager.revealed.isEmpty());

        const QString destination = h.env.root() + u"/report.zip"_s;
        QVERIFY(h.run(diagnostics.exportAndShow(destination, h.prompter, h.fileManager)));
        QCOMPARE(h.fileManager.revealed, QStringList {destination});
        QCOMPARE(h.prompter.informed.size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestDiagnostics)
#include "tst_diagnostics.moc"
