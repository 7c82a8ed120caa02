// What happens when a person or the system acts on a download while aria2c is still
// answering about it: a second start, a pause, a removal or a lost network during the
// call that creates its job, and a status answer that was asked for before the task was
// told to wait. aria2c is real; to hold an answer back it is stopped (SIGSTOP) for a
// moment and let go again.
#include "ManagerExtras.h"
#include "ServedManagerTest.h"

#include <QtTest>

#include <csignal>

using namespace std::chrono_literals;
using namespace Qt::Literals::StringLiterals;

class TestDownloadManagerRaces : public ServedManagerTest
{
    Q_OBJECT

public:
    TestDownloadManagerRaces()
        : ServedManagerTest(u"r"_s)
    {
    }

private:
    bool bootWithProbe()
    {
        if (!Aria2Probe::install() || !m_h->boot())
            return false;
        m_probe = std::make_unique<Aria2Probe>(*m_h->manager);
        return true;
    }

    // aria2c takes no calls until let go; what the manager sends meanwhile waits for it.
    void holdAria2() { ::kill(pid_t(m_h->manager->aria2().processId()), SIGSTOP); }
    void releaseAria2() { ::kill(pid_t(m_h->manager->aria2().processId()), SIGCONT); }

    void goOffline()
    {
        m_h->reachability.report(false);
        m_h->pass(NetworkMonitor::offlineDelay + 100ms);
    }
    void goOnline()
    {
        m_h->reachability.report(true);
        m_h->pass(NetworkMonitor::onlineDelay + 100ms);
    }

    QString aria2Status(const QString& gid) { return ::aria2Status(*m_h, gid); }

    std::unique_ptr<Aria2Probe> m_probe;

private slots:
    void cleanup()
    {
        m_probe.reset();
        ServedManagerTest::cleanup();
    }

    void interruptedEngineStart_data()
    {
        QTest::addColumn<QString>("meanwhile");
        QTest::addColumn<QString>("ends");

        QTest::newRow("resumed again: one job") << u"resume"_s << u"completed"_s;
        QTest::newRow("paused: the job is paused") << u"pause"_s << u"paused"_s;
        QTest::newRow("network lost: the job waits for it") << u"offline"_s << u"waitingNetwork"_s;
        QTest::newRow("removed: no job left behind") << u"remove"_s << u"gone"_s;
    }

    void interruptedEngineStart()
    {
        QFETCH(QString, meanwhile);
        QFETCH(QString, ends);
        QVERIFY(bootWithProbe());
        const QString path = genPath(u"raced.bin"_s);
        const QUuid id = added(link(path + u"?size=400000&rate=200000"_s), true);
        QVERIFY(!id.isNull());

        // The job is being created while the second start, the pause or the removal comes.
        holdAria2();
        m_h->manager->resume(id);
        if (meanwhile == u"resume"_s)
            m_h->manager->resume(id);
        else if (meanwhile == u"pause"_s)
            m_h->manager->pause(id);
        else if (meanwhile == u"offline"_s)
            goOffline();
        else if (meanwhile == u"remove"_s)
            m_h->manager->remove(id, false);
        ManagerHarness::settle(50);
        releaseAria2();
        ManagerHarness::settle(300);
        m_h->pass(2s);
        ManagerHarness::settle(200);

        const QStringList jobs = m_probe->jobs();
        if (ends == u"gone"_s) {
            QVERIFY(!m_h->task(id));
            QCOMPARE(jobs, QStringList());
            return;
        }
        const DownloadTask task = *m_h->task(id);
        QVERIFY(task.gid);
        if (ends == u"completed"_s) {
            QCOMPARE(jobs, QStringList {*task.gid});
            QVERIFY(m_h->reaches(id, DownloadStatus::completed));
            QCOMPARE(rangesRequested(m_server, path), QStringList {QString()});
            QVERIFY(ManagerHarness::read(*m_h->task(id)->filePath) == content(path, 400000));
            return;
        }
        QCOMPARE(rawValue(task.status), ends);
        QCOMPARE(jobs, QStringList {*task.gid});
        QCOMPARE(aria2Status(*task.gid), u"paused"_s);
        if (meanwhile == u"offline"_s) {
            goOnline();
            QVERIFY(m_h->reaches(id, DownloadStatus::completed));
            QCOMPARE(m_h->task(id)->gid, task.gid);
        }
    }

    // A poll sent while the download ran is answered after the network dropped: "active"
    // from before the drop must not take the task out of its wait, or the next poll finds
    // the job paused and leaves the task paused for good.
    void answerFromBeforeTheNetworkDroppedIsIgnored()
    {
        QVERIFY(bootWithProbe());
        const QString path = genPath(u"late.bin"_s);
        const QUuid id = added(link(path + u"?size=600000&rate=100000"_s));
        QVERIFY(m_h->reaches(id, DownloadStatus::downloading));

        holdAria2();
        // Polls go out and wait for aria2c, then the network drops.
        m_h->pass(2s);
        goOffline();
        QCOMPARE(m_h->task(id)->status, DownloadStatus::waitingNetwork);
        releaseAria2();
        ManagerHarness::settle(300);
        m_h->pass(3s);
        ManagerHarness::settle(200);
        QCOMPARE(m_h->task(id)->status, DownloadStatus::waitingNetwork);
        QCOMPARE(aria2Status(*m_h->task(id)->gid), u"paused"_s);

        goOnline();
        QVERIFY(m_h->reaches(id, DownloadStatus::completed));
        QVERIFY(ManagerHarness::read(*m_h->task(id)->filePath) == content(path, 600000));
    }
};

QTEST_GUILESS_MAIN(TestDownloadManagerRaces)
#include "tst_downloadmanager_races.moc"
