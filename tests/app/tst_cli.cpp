// `vexlo add/list/pause-all/resume-all/quit` as a person types them: every command is
// a separate process, the instance is the real program with a real aria2c, and the
// links point at the loopback file server.
#include "VexloHarness.h"
#include "support/FixtureServer.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QJsonObject>
#include <QScopeGuard>
#include <QSettings>
#include <QtTest>

using namespace Qt::Literals::StringLiterals;
using namespace VexloHarness;

class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void addStartsAnInstanceDownloadsAndRefusesRepeats()
    {
        TestEnvironment environment;
        FixtureServer files;
        QVERIFY2(files.start(u"fileserver.py"_s), qPrintable(files.errorString()));
        const qint64 size = 300000;
        const QString link = files.url(u"/gen/cli/report.pdf?size=%1"_s.arg(size)).toString();

        QCOMPARE(instancePid(), 0);
        // As a script would: the instance this starts must not hold the pipe open,
        // or the pipeline would last as long as the instance.
        QProcess pipeline;
        pipeline.setProcessEnvironment(VexloHarness::environment());
        pipeline.start(u"/bin/sh"_s, {u"-c"_s, u"\"$0\" add \"$1\" | cat"_s, program(), link});
        const auto cleanup = qScopeGuard([] { stopInstance(); });
        QVERIFY2(pipeline.waitForFinished(20000), "the pipeline lasted as long as the instance it started");
        QCOMPARE(pipeline.exitCode(), 0);
        QCOMPARE(QString::fromUtf8(pipeline.readAllStandardOutput()).trimmed(), u"added: report.pdf"_s);
        const qint64 pid = instancePid();
        QVERIFY2(pid > 0, "adding with nothing running starts an instance");

        QString row;
        QVERIFY2(waitFor([&] {
                     row = listRow(run({u"list"_s}).text(), u"report.pdf"_s);
                     return row.startsWith(u"Completed"_s);
                 }, 30000, 300),
                 qPrintable(u"last row: "_s + row));
        QVERIFY2(row.contains(u"100%"_s), qPrintable(row));

        // Sorted into the folder of its category, byte for byte what the server sent.
        const QString landed = baseFolder() + u"/Documents/report.pdf"_s;
        QCOMPARE(readFile(landed), FixtureServer::generatedContent(u"cli/report.pdf"_s, size));
        // Nothing left where it was downloaded, the download's own folder included.
        QCOMPARE(QDir(baseFolder() + u"/.Incomplete"_s).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList());

        // Nobody can answer the "already downloaded" question here, so it is cancelled.
        const Result again = run({u"add"_s, link});
        QCOMPARE(again.exitCode, 0);
        QCOMPARE(again.text(), u"already downloaded: "_s + landed);

        QVERIFY(again.errors.contains("--again"));

        const Result refused = run({u"add"_s, u"not a link"_s});
        QCOMPARE(refused.exitCode, 1);
        QCOMPARE(refused.output, QByteArray());
        QCOMPARE(QString::fromUtf8(refused.errors).trimmed(), u"No downloadable link found in: not a link"_s);

        // Neither repeat made a task, and the one instance served every command.
        QVERIFY(waitFor([] {
            const auto tasks = savedTasks();
            return tasks && tasks->size() == 1 && tasks->first().status == DownloadStatus::completed;
        }, 5000));
        QCOMPARE(instancePid(), pid);

        // The question answered "download again": a second task and a second file.
        const Result forced = run({u"add"_s, u"--again"_s, link});
        QCOMPARE(forced.exitCode, 0);
        QCOMPARE(forced.text(), u"added: report.pdf"_s);
        QVERIFY(waitFor([] {
            const auto tasks = savedTasks();
            return tasks && tasks->size() == 2 && tasks->at(0).status == DownloadStatus::completed;
        }, 30000));
        QCOMPARE(savedTasks()->at(0).source, link);
        QVERIFY(*savedTasks()->at(0).filePath != landed);
    }

    // Mistakes get a message on standard error and a failing exit code, never a
    // silent success; none of them starts an instance.
    void mistakesFailWithAMessage_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("message");
        QTest::newRow("add with nothing") << QStringList {u"add"_s} << 2 << u"nothing to add"_s;
        QTest::newRow("unknown command") << QStringList {u"frobnicate"_s} << 2
                                         << u"unknown command, link or file: frobnicate"_s;
        QTest::newRow("unknown option") << QStringList {u"list"_s, u"--bogus"_s} << 2 << u"--bogus"_s;
        QTest::newRow("option of another command")
            << QStringList {u"add"_s, u"--files"_s, u"https://h.example/a"_s} << 2 << u"--files"_s;
        QTest::newRow("retry without an id") << QStringList {u"retry"_s} << 2 << u"needs an argument"_s;
        QTest::newRow("too many for list") << QStringList {u"list"_s, u"x"_s} << 2 << u"too many arguments"_s;
        QTest::newRow("unknown components command")
            << QStringList {u"components"_s, u"remove"_s} << 2 << u"unknown components command"_s;
        QTest::newRow("a file that is not there") << QStringList {u"missing.torrent"_s} << 2
                                                  << u"no such file: missing.torrent"_s;
        QTest::newRow("a demo with a command") << QStringList {u"--demo"_s, u"list"_s} << 2
                                               << u"--demo takes no command, link or file: list"_s;
        QTest::newRow("a headless demo") << QStringList {u"--demo"_s, u"--headless"_s} << 2
                                         << u"--demo and --headless"_s;
        QTest::newRow("a command with no instance") << QStringList {u"retry"_s, u"all-failed"_s} << 1
                                                    << u"Vexlo is not running"_s;
        QTest::newRow("diagnostics with no instance") << QStringList {u"diagnostics"_s} << 1
                                                      << u"Vexlo is not running"_s;
        QTest::newRow("diagnostics to two places") << QStringList {u"diagnostics"_s, u"a.zip"_s, u"b.zip"_s} << 2
                                                   << u"too many arguments"_s;
    }

    void mistakesFailWithAMessage()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, message);
        TestEnvironment environment;
        const Result result = run(arguments, environment.root(), 15000);
        QVERIFY(result.finished);
        QCOMPARE(result.exitCode, exitCode);
        QCOMPARE(result.output, QByteArray());
        QVERIFY2(QString::fromUtf8(result.errors).contains(message), result.errors.constData());
        QCOMPARE(instancePid(), 0);
    }

    void helpAndVersion()
    {
        TestEnvironment environment;
        const Result version = run({u"--version"_s});
        QCOMPARE(version.exitCode, 0);
        QCOMPARE(version.text(), u"vexlo "_s + QStringLiteral(VEXLO_VERSION));
        const Result help = run({u"add"_s, u"--help"_s});
        QCOMPARE(help.exitCode, 0);
        for (const QString& word : {u"add"_s, u"--again"_s, u"--video"_s, u"list"_s, u"--json"_s, u"retry"_s,
                 u"all-failed"_s, u"remove"_s, u"--files"_s, u"clear-completed"_s, u"pause-all"_s, u"resume-all"_s,
                 u"verify"_s, u"components"_s, u"components install"_s, u"diagnostics [PATH]"_s,
                 u"quit"_s, u"--headless"_s, u"--version"_s})
            QVERIFY2(help.text().contains(word), qPrintable(word));
        QCOMPARE(instancePid(), 0);
    }

    // The archive is written by the instance, relative to where the command was typed;
    // the link's query never reaches it.
    void diagnosticsFromTheCommandLine()
    {
        TestEnvironment environment;
        FixtureServer files;
        QVERIFY2(files.start(u"fileserver.py"_s), qPrintable(files.errorString()));
        Instance instance;
        QVERIFY(instance.start());
        const QString link = files.url(u"/gen/diag/report.bin?size=1000&token=LEAK"_s).toString();
        QCOMPARE(run({u"add"_s, link}).exitCode, 0);

        const QString reports = environment.root() + u"/reports"_s;
        QVERIFY(QDir().mkpath(reports));
        const QString dated = reports + u"/Vexlo-Diagnostics-"_s + QDate::currentDate().toString(u"yyyy-MM-dd"_s)
            + u".zip"_s;
        const QString named = reports + u"/named.zip"_s;
        const QList<std::pair<QStringList, QString>> cases {
            {{u"diagnostics"_s}, dated},
            {{u"diagnostics"_s, u"."_s}, dated},
            {{u"diagnostics"_s, u"named.zip"_s}, named},
        };
        for (const auto& [arguments, written] : cases) {
            QFile::remove(written);
            const Result saved = run(arguments, reports);
            QCOMPARE(saved.exitCode, 0);
            QCOMPARE(saved.text(), u"saved: "_s + written);
            QProcess bsdtar;
            bsdtar.start(u"bsdtar"_s, {u"-xOf"_s, written, u"*/summary.txt"_s});
            QVERIFY(bsdtar.waitForFinished());
            const QString summary = QString::fromUtf8(bsdtar.readAllStandardOutput());
            QVERIFY2(summary.contains(u"\nTasks (1):\n- ["_s), qPrintable(summary));
            QVERIFY2(summary.contains(u" http · "_s + link.left(link.indexOf(u'?')) + u" · "_s), qPrintable(summary));
            QVERIFY2(!summary.contains(u"LEAK"_s) && !summary.contains(u"size="_s), qPrintable(summary));
        }

        const Result failed = run({u"diagnostics"_s, u"missing/report.zip"_s}, reports);
        QCOMPARE(failed.exitCode, 1);
        QVERIFY2(failed.errors.startsWith("Could not create the diagnostics file: "), failed.errors.constData());
    }

    // A link alone on the command line is added; text is searched for links, with
    // its batch patterns expanded; --video sends an unknown site's page to yt-dlp.
    void addTakesLinksFromTextAndPatterns()
    {
        TestEnvironment environment;
        FixtureServer files;
        QVERIFY2(files.start(u"fileserver.py"_s), qPrintable(files.errorString()));
        const auto cleanup = qScopeGuard([] { stopInstance(); });

        const QString pattern = files.url(u"/gen/batch/file[1-3].zip"_s).toString() + u"?size=1000"_s;
        const Result batch = run({pattern});
        QCOMPARE(batch.exitCode, 0);
        QCOMPARE(batch.text(), u"added: file1.zip\nadded: file2.zip\nadded: file3.zip"_s);

        const QString pasted = u"Mirrors: '"_s + files.url(u"/gen/quoted/a.bin?size=10"_s).toString() + u"','"_s
            + files.url(u"/gen/quoted/b.bin?size=10"_s).toString() + u"' and MAGNET:?xt=urn:btih:"_s
            + QString(40, u'a');
        const Result text = run({u"add"_s, pasted});
        QCOMPARE(text.exitCode, 0);
        QCOMPARE(text.text(), u"added: Magnet link\nadded: a.bin\nadded: b.bin"_s);
        std::optional<QList<DownloadTask>> saved;
        QVERIFY(waitFor([&] {
            saved = savedTasks();
            return saved && saved->size() == 6;
        }, 5000));
        const auto magnet = std::find_if(saved->cbegin(), saved->cend(),
            [](const DownloadTask& task) { return task.kind == DownloadKind::magnet; });
        QVERIFY(magnet != saved->cend());
        QVERIFY2(magnet->source.startsWith(u"magnet:?xt="_s), qPrintable(magnet->source));

        const QString page = files.url(u"/gen/site/watch?size=400"_s).toString();
        const Result video = run({u"add"_s, u"--video"_s, page});
        QCOMPARE(video.exitCode, 0);
        QVERIFY(waitFor([&] {
            const auto tasks = savedTasks();
            return tasks && std::any_of(tasks->cbegin(), tasks->cend(), [&](const DownloadTask& task) {
                return task.source == page && task.kind == DownloadKind::video;
            });
        }, 5000));

        const Result mixed = run({u"add"_s, u"https://h.example/ok.zip mailto:x@y.example"_s,
            u"ftp://127.0.0.1:1/f.bin"_s, u"--video"_s});
        QCOMPARE(mixed.exitCode, 0);
        QCOMPARE(mixed.text(), u"added: h.example\nadded: 127.0.0.1"_s);
    }

    // The list says what each download is doing and why it waits or failed, and its
    // ids name downloads for retry and remove. The stored speeds are from before the
    // quit: a task that is not running shows none.
    void listRetryRemoveAndClear()
    {
        TestEnvironment environment;
        FixtureServer files;
        QVERIFY2(files.start(u"fileserver.py"_s), qPrintable(files.errorString()));
        const QString kept = environment.root() + u"/old.iso"_s;
        QFile keptFile(kept);
        QVERIFY(keptFile.open(QIODevice::WriteOnly) && keptFile.write("old") == 3);
        keptFile.close();
        const auto stored = [&](const char* id, const QString& title, DownloadStatus status) {
            DownloadTask task;
            task.id = QUuid::fromString(QLatin1StringView(id));
            task.title = title;
            task.source = files.url(u"/gen/list/"_s + title + u"?size=5000"_s).toString();
            task.status = status;
            task.createdAt = QDateTime::currentDateTimeUtc();
            task.downloadSpeed = 250000;
            return task;
        };
        DownloadTask failed = stored("aaaa1111-0000-4000-8000-000000000001", u"gone.bin"_s, DownloadStatus::failed);
        failed.errorMessage = u"404 Not Found"_s;
        DownloadTask finished = stored("aaaa2222-0000-4000-8000-000000000002", u"old.iso"_s, DownloadStatus::completed);
        finished.filePath = kept;
        finished.completedBytes = finished.totalBytes = 3;
        DownloadTask held = stored("bbbb3333-0000-4000-8000-000000000003", u"held.zip"_s, DownloadStatus::paused);
        held.userPaused = true;
        held.completedBytes = 500;
        held.totalBytes = 1000;
        held.etaSeconds = 10;
        QDir().mkpath(supportFolder());
        QFile list(tasksPath());
        QVERIFY(list.open(QIODevice::WriteOnly));
        list.write(encodeTaskList({failed, finished, held}));
        list.close();

        Instance vexlo;
        QVERIFY(vexlo.start());
        const QString listing = run({u"list"_s}).text();
        const QStringList lines = listing.split(u'\n');
        const qsizetype failedLine = lines.indexOf(QRegularExpression(u"^aaaa1111 .*  gone\\.bin$"_s));
        QVERIFY2(failedLine > 0, qPrintable(listing));
        QVERIFY2(listRow(listing, u"gone.bin"_s).startsWith(u"Failed"_s), qPrintable(listing));
        QVERIFY2(lines.value(failedLine + 1).trimmed() == u"\u21B3 404 Not Found"_s, qPrintable(listing));
        QVERIFY2(listRow(listing, u"held.zip"_s).contains(u"500 bytes / 1 KB"_s), qPrintable(listing));
        QVERIFY2(!listing.contains(u"/s "_s), qPrintable(listing));

        const QJsonArray json = QJsonDocument::fromJson(run({u"list"_s, u"--json"_s}).output).array();
        QCOMPARE(json.size(), 3);
        for (const QJsonValue& value : json) {
            const QJsonObject task = value.toObject();
            QCOMPARE(task.value(u"downloadSpeed"_s).toInteger(), 0);
            QVERIFY(task.value(u"etaSeconds"_s).isNull());
            QCOMPARE(task.value(u"shortId"_s).toString(), task.value(u"id"_s).toString().left(8));
        }
        QCOMPARE(json.at(0).toObject().value(u"reason"_s).toString(), u"404 Not Found"_s);
        QCOMPARE(json.at(0).toObject().value(u"status"_s).toString(), u"failed"_s);

        const Result ambiguous = run({u"remove"_s, u"aaaa"_s});
        QCOMPARE(ambiguous.exitCode, 1);
        QVERIFY2(ambiguous.errors.contains("aaaa is the start of 2 download ids"), ambiguous.errors.constData());
        const Result unknown = run({u"retry"_s, u"cccc"_s});
        QCOMPARE(unknown.exitCode, 1);
        QVERIFY2(unknown.errors.contains("no download has the id cccc"), unknown.errors.constData());
        const Result notFailed = run({u"retry"_s, u"aaaa2222"_s});
        QCOMPARE(notFailed.exitCode, 1);
        QCOMPARE(savedTasks()->size(), 3);

        const Result retried = run({u"retry"_s, u"all-failed"_s});
        QCOMPARE(retried.exitCode, 0);
        QCOMPARE(retried.text(), u"retrying: gone.bin"_s);
        QVERIFY(waitFor([] { return listRow(run({u"list"_s}).text(), u"gone.bin"_s).startsWith(u"Completed"_s); },
                        30000, 300));

        const Result removed = run({u"remove"_s, u"--files"_s, u"{BBBB3333-0000-4000-8000-000000000003}"_s});
        QCOMPARE(removed.exitCode, 0);
        QCOMPARE(removed.text(), u"removed with its files: held.zip"_s);

        const Result cleared = run({u"clear-completed"_s});
        QCOMPARE(cleared.exitCode, 0);
        QCOMPARE(cleared.text(), u"cleared 2 completed download(s); their files stay"_s);
        QCOMPARE(run({u"list"_s}).text(), u"no downloads"_s);
        QVERIFY(QFile::exists(kept));
    }

    // A checksum as it is published, not only as bare digits; text without one is
    // said to be no checksum, never a mismatch.
    void verifyReadsPublishedChecksums_data()
    {
        QTest::addColumn<QStringList>("checksum");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("message");
        const QString digest = u"ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"_s;
        QTest::newRow("sha256:DIGITS") << QStringList {u"sha256:"_s + digest} << 0 << u"Checksum matches"_s;
        QTest::newRow("a pasted sha256sum line") << QStringList {digest + u"  abc.txt"_s} << 0
                                                 << u"Checksum matches"_s;
        QTest::newRow("sha256sum output as words") << QStringList {digest, u"abc.txt"_s} << 0
                                                   << u"Checksum matches"_s;
        QTest::newRow("another digest") << QStringList {QString(64, u'0')} << 1 << u"Checksum does NOT match"_s;
        QTest::newRow("no checksum") << QStringList {u"hello world"_s} << 2 << u"Not a checksum"_s;
        QTest::newRow("none: the SHA-256") << QStringList() << 0 << digest;
    }

    void verifyReadsPublishedChecksums()
    {
        QFETCH(QStringList, checksum);
        QFETCH(int, exitCode);
        QFETCH(QString, message);
        TestEnvironment environment;
        QFile file(environment.root() + u"/abc.txt"_s);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("abc") == 3);
        file.close();
        Instance vexlo;
        QVERIFY(vexlo.start());
        const Result result = run(QStringList {u"verify"_s, u"abc.txt"_s} + checksum, environment.root());
        QCOMPARE(result.exitCode, exitCode);
        const QString shown = QString::fromUtf8(exitCode == 0 ? result.output : result.errors);
        QVERIFY2(shown.contains(message), qPrintable(shown));
    }

    void componentsAreListed()
    {
        TestEnvironment environment;
        Instance vexlo;
        QVERIFY(vexlo.start());
        const Result components = run({u"components"_s});
        QCOMPARE(components.exitCode, 0);
        const QStringList lines = components.text().split(u'\n');
        QVERIFY2(lines.value(0).startsWith(u"yt-dlp"_s) && lines.value(0).contains(u"installed"_s),
            qPrintable(components.text()));
        QVERIFY2(lines.value(1).startsWith(u"ffmpeg"_s) && lines.value(1).contains(u"installed"_s),
            qPrintable(components.text()));
        // Debian's copies are there, so nothing is fetched.
        const Result install = run({u"components"_s, u"install"_s});
        QCOMPARE(install.exitCode, 0);
        QCOMPARE(install.text(), u"yt-dlp and ffmpeg are installed"_s);
    }

    void pauseAllResumeAllAndQuit()
    {
        TestEnvironment environment;
        FixtureServer files;
        QVERIFY2(files.start(u"fileserver.py"_s), qPrintable(files.errorString()));
        Instance vexlo;
        QVERIFY(vexlo.start());

        // About a minute at this rate, so it is mid-way whenever we look.
        const QString path = u"/gen/pause/slow.iso"_s;
        const QString link = files.url(path + u"?size=20000000&rate=300000"_s).toString();
        QCOMPARE(run({u"add"_s, link}).text(), u"added: slow.iso"_s);
        QVERIFY(waitFor([] { return listRow(run({u"list"_s}).text(), u"slow.iso"_s).startsWith(u"Downloading"_s); },
                        15000, 300));
        QTest::qWait(1500);

        const Result paused = run({u"pause-all"_s});
        QCOMPARE(paused.exitCode, 0);
        QCOMPARE(paused.text(), u"paused all downloads"_s);
        QVERIFY(listRow(run({u"list"_s}).text(), u"slow.iso"_s).startsWith(u"Paused"_s));
        QVERIFY(waitFor([] {
            const auto tasks = savedTasks();
            return tasks && tasks->size() == 1 && tasks->first().status == DownloadStatus::paused
                && tasks->first().userPaused;
        }, 5000));
        const qsizetype requestsBeforeResume = files.requestLog().size();

        const Result resumed = run({u"resume-all"_s});
        QCOMPARE(resumed.exitCode, 0);
        QCOMPARE(resumed.text(), u"resumed all downloads"_s);
        QVERIFY(waitFor([] { return listRow(run({u"list"_s}).text(), u"slow.iso"_s).startsWith(u"Downloading"_s); },
                        10000, 300));
        // aria2 really stopped and started again: the transfer went on where it was.
        QJsonArray resumedRequests;
        QVERIFY(waitFor([&] {
            resumedRequests = files.requestLog();
            return resumedRequests.size() > requestsBeforeResume;
        }, 10000));
        for (qsizetype i = requestsBeforeResume; i < resumedRequests.size(); ++i) {
            const QJsonObject request = resumedRequests.at(i).toObject();
            QVERIFY(request.value(u"path"_s).toString().startsWith(path));
            const auto start = rangeStart(request.value(u"range"_s));
            QVERIFY2(start && *start > 0, qPrintable(request.value(u"range"_s).toString()));
        }

        const QString id = savedTasks()->first().id.toString();
        const Result quit = run({u"quit"_s});
        QCOMPARE(quit.exitCode, 0);
        QCOMPARE(quit.text(), u"Vexlo is quitting"_s);
        QVERIFY(vexlo.process().waitForFinished(10000));
        QCOMPARE(vexlo.process().exitStatus(), QProcess::NormalExit);
        QCOMPARE(vexlo.process().exitCode(), 0);
        const auto saved = savedTasks();
        QVERIFY(saved);
        QCOMPARE(saved->size(), 1);
        QCOMPARE(saved->first().id.toString(), id);
        QVERIFY(!socketAnswers());
    }

    void commandsWithoutAnInstance_data()
    {
        QTest::addColumn<QString>("command");
        for (const QString& command : {u"list"_s, u"pause-all"_s, u"resume-all"_s, u"quit"_s})
            QTest::newRow(qPrintable(command)) << command;
    }

    void commandsWithoutAnInstance()
    {
        QFETCH(QString, command);
        TestEnvironment environment;
        const Result result = run({command}, {}, 15000);
        QVERIFY(result.finished);
        QCOMPARE(result.exitCode, 1);
        QCOMPARE(result.output, QByteArray());
        QCOMPARE(QString::fromUtf8(result.errors).trimmed(), u"Vexlo is not running"_s);
        // Only adding and opening start Vexlo.
        QCOMPARE(instancePid(), 0);
        QVERIFY(!socketAnswers());
    }

    // With nobody at a screen the countdown still lasts its 30 seconds, and the command
    // line can call the action off.
    void cancelWhenDoneCallsOffTheCountdown()
    {
        TestEnvironment environment;
        FixtureServer files;
        QVERIFY2(files.start(u"fileserver.py"_s), qPrintable(files.errorString()));
        {
            QSettings stored(environment.configHome() + u"/Vexlo/Vexlo.conf"_s, QSettings::IniFormat);
            stored.setValue(u"whenDone"_s, u"quit"_s);
        }
        Instance instance;
        QVERIFY(instance.start());
        const Result nothing = run({u"cancel-when-done"_s});
        QCOMPARE(nothing.exitCode, 1);
        QCOMPARE(QString::fromUtf8(nothing.errors).trimmed(), u"no when-done action is counting down"_s);

        QCOMPARE(run({u"add"_s, files.url(u"/gen/cli/last.pdf?size=1000"_s).toString()}).exitCode, 0);
        QVERIFY(waitFor([&] { return listRow(run({u"list"_s}).text(), u"last.pdf"_s).startsWith(u"Completed"_s); },
            30000, 100));
        const Result cancelled = run({u"cancel-when-done"_s});
        QCOMPARE(cancelled.exitCode, 0);
        QCOMPARE(cancelled.text(), u"the when-done action is cancelled"_s);
        const QString logged = u"when-done quit: cancelled with vexlo cancel-when-done"_s;
        QVERIFY2(waitFor([&] { return readFile(supportFolder() + u"/vexlo.log"_s).contains(logged.toUtf8()); }, 10000),
            readFile(supportFolder() + u"/vexlo.log"_s).constData());
        QVERIFY(isAlive(instance.processId()));
        QCOMPARE(run({u"cancel-when-done"_s}).exitCode, 1);
    }

    void secondHeadlessStartHandsOverAndLeaves()
    {
        TestEnvironment environment;
        Instance first;
        QVERIFY(first.start());
        const qint64 firstPid = first.processId();
        QCOMPARE(instancePid(), firstPid);

        QProcess second;
        second.setProcessEnvironment(VexloHarness::environment());
        second.start(program(), {u"--headless"_s});
        QVERIFY(second.waitForFinished(15000));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);

        // The first keeps the lock and the socket; the second never booted a manager.
        QCOMPARE(first.process().state(), QProcess::Running);
        QCOMPARE(instancePid(), firstPid);
        QVERIFY(socketAnswers());
        QCOMPARE(QString::fromUtf8(readFile(supportFolder() + u"/vexlo.log"_s)).count(u" launch "_s), 1);
        QCOMPARE(run({u"list"_s}).text(), u"no downloads"_s);
    }
};

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_cli.moc"
