#include "core/DownloadTask.h"
#include "support/TestEnvironment.h"

#include <QProcess>
#include <QtTest>

#include <csignal>

using namespace Qt::Literals::StringLiterals;

namespace {

QList<DownloadTask> twoTasks()
{
    QList<DownloadTask> tasks;
    for (const QString& title : {u"b.iso"_s, u"a.zip"_s}) {
        DownloadTask task;
        task.id = QUuid::createUuid();
        task.source = u"https://example.org/"_s + title;
        task.title = title;
        task.status = DownloadStatus::paused;
        task.userPaused = true;
        task.createdAt = QDateTime(QDate(2025, 3, 7), QTime(9, 15, 2), Qt::UTC);
        tasks << task;
    }
    return tasks;
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestHeadless : public QObject
{
    Q_OBJECT

private slots:
    void runsUntilStoppedAndKeepsTheList_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("stopSignal");
        QTest::newRow("--headless, SIGTERM") << QStringList {u"--headless"_s} << SIGTERM;
        QTest::newRow("--headless, SIGINT") << QStringList {u"--headless"_s} << SIGINT;
        QTest::newRow("no display, SIGTERM") << QStringList() << SIGTERM;
    }

    void runsUntilStoppedAndKeepsTheList()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, stopSignal);
        TestEnvironment environment;
        QDir().mkpath(environment.supportFolder());
        const QList<DownloadTask> tasks = twoTasks();
        {
            QFile file(environment.supportFolder() + u"/tasks.json"_s);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(encodeTaskList(tasks));
        }

        QProcess vexlo;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(u"DISPLAY"_s);
        env.remove(u"WAYLAND_DISPLAY"_s);
        vexlo.setProcessEnvironment(env);
        vexlo.setProcessChannelMode(QProcess::ForwardedChannels);
        vexlo.start(QStringLiteral(VEXLO_BIN_DIR "/vexlo"), arguments);
        QVERIFY(vexlo.waitForStarted());

        const QString log = environment.supportFolder() + u"/vexlo.log"_s;
        QTRY_VERIFY_WITH_TIMEOUT(readFile(log).contains(" launch 0."), 10000);
        QCOMPARE(vexlo.state(), QProcess::Running);
        // The category folders come with the download manager's start, just after the launch line.
        QTRY_VERIFY(QFileInfo(environment.home() + u"/Documents/Vexlo/Torrents"_s).isDir());

        ::kill(pid_t(vexlo.processId()), stopSignal);
        QVERIFY(vexlo.waitForFinished(10000));
        QCOMPARE(vexlo.exitStatus(), QProcess::NormalExit);
        QCOMPARE(vexlo.exitCode(), 0);

        const auto saved = decodeTaskList(readFile(environment.supportFolder() + u"/tasks.json"_s));
        QVERIFY(saved);
        QCOMPARE(*saved, tasks);
        QCOMPARE(QDir(environment.supportFolder()).entryList({u"*tasks*"_s}, QDir::Files | QDir::Hidden),
                 QStringList {u"tasks.json"_s});
    }
};

QTEST_GUILESS_MAIN(TestHeadless)
#include "tst_headless.moc"
