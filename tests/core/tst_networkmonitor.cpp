// Reachability reports count only once they have held, two seconds for coming back and
// three for going away, so a flapping connection does not shake every download; and a
// wake-up is passed on five seconds later, once the network has had time to return.
#include "core/NetworkMonitor.h"

#include "support/FakeDesktop.h"
#include "support/VirtualClock.h"

#include <QtTest>

using namespace std::chrono_literals;
using namespace Qt::Literals::StringLiterals;

namespace {

// "1500 off" etc.: a report (or a change heard) at a time in milliseconds.
struct Mark
{
    qint64 atMs;
    bool online;
};

QList<Mark> parseMarks(const QString& text)
{
    QList<Mark> marks;
    for (const QString& piece : text.split(u',', Qt::SkipEmptyParts)) {
        const QStringList parts = piece.simplified().split(u' ');
        marks << Mark {parts.at(0).toLongLong(), parts.at(1) == u"on"_s};
    }
    return marks;
}

QString marksText(const QList<Mark>& marks)
{
    QStringList pieces;
    for (const Mark& mark : marks)
        pieces << QString::number(mark.atMs) + (mark.online ? u" on"_s : u" off"_s);
    return pieces.join(u", "_s);
}

} // namespace

class TestNetworkMonitor : public QObject
{
    Q_OBJECT

private slots:
    void debounce_data()
    {
        QTest::addColumn<QString>("reports");
        QTest::addColumn<QString>("heard");

        QTest::newRow("drop that holds is heard after 3 s") << u"0 off"_s << u"3000 off"_s;
        QTest::newRow("drop of 2 s is never heard") << u"0 off, 2000 on"_s << QString();
        QTest::newRow("drop of 10 s: down after 3 s, up 2 s after the return")
            << u"0 off, 10000 on"_s << u"3000 off, 12000 on"_s;
        QTest::newRow("flapping settles offline, 3 s after the last report")
            << u"0 off, 1000 on, 1500 off, 2500 on, 4000 off"_s << u"7000 off"_s;
        QTest::newRow("flapping settles online: nothing changed")
            << u"0 off, 1000 on, 2000 off, 2900 on"_s << QString();
        QTest::newRow("a repeated drop report restarts the wait") << u"0 off, 2000 off"_s << u"5000 off"_s;
        QTest::newRow("online while online is no change") << u"0 on, 4000 on"_s << QString();
        QTest::newRow("short return inside a long drop is not heard") << u"0 off, 5000 on, 6000 off"_s << u"3000 off"_s;
    }

    void debounce()
    {
        QFETCH(QString, reports);
        QFETCH(QString, heard);

        VirtualClock clock;
        const QDateTime start = clock.now();
        FakeReachability reachability;
        NetworkMonitor monitor(reachability, clock);
        QList<Mark> changes;
        connect(&monitor, &NetworkMonitor::onlineChanged, this, [&](bool online) {
            QCOMPARE(monitor.isOnline(), online);
            changes << Mark {start.msecsTo(clock.now()), online};
        });
        monitor.start();
        QVERIFY(reachability.started);
        QVERIFY(monitor.isOnline());

        qint64 at = 0;
        for (const Mark& report : parseMarks(reports)) {
            clock.advance(std::chrono::milliseconds(report.atMs - at));
            at = report.atMs;
            reachability.report(report.online);
        }
        clock.advance(30s);

        QCOMPARE(marksText(changes), marksText(parseMarks(heard)));
        const QList<Mark> expected = parseMarks(heard);
        QCOMPARE(monitor.isOnline(), expected.isEmpty() ? true : expected.last().online);
    }

    void wakeIsPassedOnFiveSecondsLater()
    {
        VirtualClock clock;
        FakeReachability reachability;
        NetworkMonitor monitor(reachability, clock);
        QSignalSpy woke(&monitor, &NetworkMonitor::woke);
        monitor.start();

        reachability.wake();
        clock.advance(4999ms);
        QCOMPARE(woke.count(), 0);
        clock.advance(1ms);
        QCOMPARE(woke.count(), 1);

        // A later wake is passed on as well, and a wake says nothing about reachability.
        clock.advance(60s);
        reachability.wake();
        clock.advance(5s);
        QCOMPARE(woke.count(), 2);
        QVERIFY(monitor.isOnline());

        // Wakes less than five seconds apart are one, passed on five seconds after the last.
        clock.advance(60s);
        reachability.wake();
        clock.advance(4s);
        reachability.wake();
        clock.advance(4999ms);
        QCOMPARE(woke.count(), 2);
        clock.advance(1ms);
        QCOMPARE(woke.count(), 3);
        clock.advance(60s);
        QCOMPARE(woke.count(), 3);
    }
};

QTEST_GUILESS_MAIN(TestNetworkMonitor)
#include "tst_networkmonitor.moc"
