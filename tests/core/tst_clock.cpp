#include "core/EventLoopClock.h"
#include "support/VirtualClock.h"

#include <QCoro/QCoroTask>
#include <QtTest>

using namespace std::chrono_literals;

class TestClock : public QObject
{
    Q_OBJECT

private slots:
    void workRunsInDueOrderWithItsOwnTime()
    {
        VirtualClock clock;
        const QDateTime start = clock.now();
        QStringList ran;
        QList<qint64> at;
        auto record = [&](const QString& name) {
            ran << name;
            at << start.msecsTo(clock.now());
        };
        auto late = clock.schedule(300ms, [&] { record(QStringLiteral("late")); });
        auto early = clock.schedule(100ms, [&] {
            record(QStringLiteral("early"));
            // Work scheduled while time advances still runs within the same advance.
            clock.schedule(50ms, [&] { record(QStringLiteral("nested")); }).detach();
        });
        clock.advance(99ms);
        QVERIFY(ran.isEmpty());
        clock.advance(1s);
        QCOMPARE(ran, (QStringList {QStringLiteral("early"), QStringLiteral("nested"), QStringLiteral("late")}));
        QCOMPARE(at, (QList<qint64> {100, 150, 300}));
        QCOMPARE(start.msecsTo(clock.now()), 1099);
        QVERIFY(!early.isPending());
    }

    void droppedOrCancelledWorkNeverRuns()
    {
        VirtualClock clock;
        int runs = 0;
        {
            auto dropped = clock.schedule(10ms, [&] { ++runs; });
        }
        auto cancelled = clock.schedule(10ms, [&] { ++runs; });
        QVERIFY(cancelled.isPending());
        cancelled.cancel();
        QVERIFY(!cancelled.isPending());
        auto replaced = clock.schedule(10ms, [&] { runs += 10; });
        replaced = clock.schedule(20ms, [&] { runs += 100; });
        clock.advance(1s);
        QCOMPARE(runs, 100);
    }

    void sleepResumesACoroutineAfterItsDelay()
    {
        VirtualClock clock;
        bool resumed = false;
        auto task = [&]() -> QCoro::Task<> {
            co_await clock.sleep(5s);
            resumed = true;
        }();
        clock.advance(4999ms);
        QVERIFY(!resumed);
        clock.advance(1ms);
        QVERIFY(resumed);
    }

    void eventLoopClockRunsOnTheEventLoop()
    {
        EventLoopClock clock;
        bool ran = false;
        auto work = clock.schedule(1ms, [&] { ran = true; });
        QVERIFY(!ran);
        QTRY_VERIFY(ran);
        QVERIFY(qAbs(clock.now().secsTo(QDateTime::currentDateTimeUtc())) <= 1);
    }

    // A server cancels a time-out per connection; the timers must not outlive them.
    void cancelledWorkFreesItsTimer()
    {
        EventLoopClock clock;
        std::vector<ScheduledWork> timeouts;
        for (int i = 0; i < 1000; ++i)
            timeouts.push_back(clock.schedule(1h, [] { QFAIL("cancelled work ran"); }));
        QCOMPARE(clock.pendingTimers(), 1000);
        timeouts.clear();
        QCOMPARE(clock.pendingTimers(), 0);

        // Work that cancels its own handle while running, and work that replaces itself.
        int runs = 0;
        ScheduledWork self;
        self = clock.schedule(1ms, [&] {
            ++runs;
            self.cancel();
        });
        ScheduledWork chain;
        chain = clock.schedule(1ms, [&] {
            ++runs;
            chain = clock.schedule(1ms, [&] { ++runs; });
        });
        QTRY_COMPARE(runs, 3);
        QTRY_COMPARE(clock.pendingTimers(), 0);
    }
};

QTEST_GUILESS_MAIN(TestClock)
#include "tst_clock.moc"
