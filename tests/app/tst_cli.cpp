// `vexlo add/list/pause-all/resume-all/quit` as a person types them: every command is
// a separate process, the instance is the real program with a real aria2c, and the
// links point at the loopback file server.
#include "VexloHarness.h"
#include "support/FixtureServer.h"
#include "support/TestEnvironment.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QScopeGuard>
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
        QVERIFY(!QFile::exists(baseFolder() + u"/.Incomplete/report.pdf"_s));

        // Nobody can answer the "already downloaded" question here, so it is cancelled.
        const Result again = run({u"add"_s, link});
        QCOMPARE(again.exitCode, 0);
        QCOMPARE(again.text(), u"already downloaded: "_s + landed);

        const Result refused = run({u"add"_s, u"not a link"_s});
        QCOMPARE(refused.exitCode, 0);
        QVERIFY2(refused.text().startsWith(u"refused: not a link ("_s), qPrintable(refused.text()));

        // Neither repeat made a task, and the one instance served every command.
        QVERIFY(waitFor([] {
            const auto tasks = savedTasks();
            return tasks && tasks->size() == 1 && tasks->first().status == DownloadStatus::completed;
        }, 5000));
        QCOMPARE(instancePid(), pid);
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
