// Quitting in the middle of downloads and starting again: every download goes on
// from the bytes it had, none starts over and none is lost.
#include "VexloHarness.h"
#include "support/FixtureServer.h"
#include "support/TestEnvironment.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QScopeGuard>
#include <QtTest>

using namespace Qt::Literals::StringLiterals;
using namespace VexloHarness;

class TestQuitResume : public QObject
{
    Q_OBJECT

private slots:
    void quitMidwayAndStartAgain()
    {
        TestEnvironment environment;
        FixtureServer files;
        QVERIFY2(files.start(u"fileserver.py"_s), qPrintable(files.errorString()));
        const qint64 size = 3'000'000;
        const QStringList names {u"first.bin"_s, u"second.bin"_s};
        QStringList links;
        for (const QString& name : names)
            links << files.url(u"/gen/resume/%1?size=%2&rate=150000"_s.arg(name).arg(size)).toString();

        Instance vexlo;
        QVERIFY(vexlo.start());
        QCOMPARE(run({u"add"_s, links[0], links[1]}).text(), u"added: first.bin\nadded: second.bin"_s);
        // Both under way, with a good part of each still to come.
        QString listing;
        QVERIFY2(waitFor([&] {
            listing = run({u"list"_s}).text();
            for (const QString& name : names) {
                const QString row = listRow(listing, name);
                if (!row.startsWith(u"Downloading"_s) || row.contains(u"   0%"_s))
                    return false;
            }
            return true;
        }, 30000, 300), qPrintable(listing));
        QTest::qWait(1000);

        QCOMPARE(run({u"quit"_s}).text(), u"Vexlo is quitting"_s);
        QVERIFY(vexlo.process().waitForFinished(10000));
        QCOMPARE(vexlo.process().exitCode(), 0);
        const auto beforeRestart = savedTasks();
        QVERIFY(beforeRestart);
        QCOMPARE(beforeRestart->size(), 2);
        QSet<QUuid> ids;
        for (const DownloadTask& task : *beforeRestart) {
            ids.insert(task.id);
            QVERIFY2(task.completedBytes > 0 && task.completedBytes < size, qPrintable(task.title));
            QVERIFY(task.status != DownloadStatus::completed);
            // aria2 kept track of which parts it has.
            QVERIFY2(task.directory && QFile::exists(*task.directory + u'/' + task.title + u".aria2"_s), qPrintable(task.title));
        }
        const qsizetype requestsBeforeRestart = files.requestLog().size();

        QProcess restarted;
        QVERIFY(startInstance(restarted));
        QVERIFY(waitFor([&] {
            const QString listing = run({u"list"_s}).text();
            return listRow(listing, names[0]).startsWith(u"Completed"_s)
                && listRow(listing, names[1]).startsWith(u"Completed"_s);
        }, 40000, 300));

        // aria2 first asks for the whole file to learn its length and drops that request as
        // soon as its control file says what it has; then it asks only for what is missing.
        // Those ranges must start past zero and add up to no more than what was left at the
        // quit (give or take the blocks aria2 had not finished writing).
        const QJsonArray log = files.requestLog();
        for (const DownloadTask& task : *beforeRestart) {
            const QString name = task.title;
            QVERIFY2(task.completedBytes >= 512 * 1024, qPrintable(name));
            qint64 fetchedAgain = 0;
            for (qsizetype i = requestsBeforeRestart; i < log.size(); ++i) {
                const QJsonObject request = log.at(i).toObject();
                if (!request.value(u"path"_s).toString().startsWith(u"/gen/resume/"_s + name)
                    || request.value(u"method"_s) != u"GET"_s || request.value(u"range"_s).isNull())
                    continue;
                const QString range = request.value(u"range"_s).toString();
                const auto start = rangeStart(range);
                QVERIFY2(start && *start > 0, qPrintable(name + u": "_s + range));
                const QString end = range.section(u'-', 1);
                fetchedAgain += (end.isEmpty() ? size - 1 : end.toLongLong()) - *start + 1;
            }
            QVERIFY2(fetchedAgain > 0, qPrintable(name));
            QVERIFY2(fetchedAgain <= size - task.completedBytes + 256 * 1024,
                     qPrintable(u"%1: %2 bytes fetched after the restart, %3 were done before"_s.arg(name)
                                    .arg(fetchedAgain)
                                    .arg(task.completedBytes)));
            QCOMPARE(readFile(baseFolder() + u"/Programs/"_s + name),
                     FixtureServer::generatedContent(u"resume/"_s + name, size));
        }

        // The same two tasks, nothing lost and nothing doubled.
        QVERIFY(waitFor([] {
            const auto tasks = savedTasks();
            return tasks && tasks->size() == 2 && tasks->at(0).status == DownloadStatus::completed
                && tasks->at(1).status == DownloadStatus::completed;
        }, 5000));
        const QList<DownloadTask> after = *savedTasks();
        QSet<QUuid> idsAfter;
        for (const DownloadTask& task : after)
            idsAfter.insert(task.id);
        QCOMPARE(idsAfter, ids);
    }
};

QTEST_GUILESS_MAIN(TestQuitResume)
#include "tst_quitresume.moc"
