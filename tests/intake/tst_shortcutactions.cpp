// The automation actions in virtual time: what they hand the download manager,
// and how long they wait for its engine.
#include "intake/ShortcutActions.h"

#include "IntakeFakes.h"
#include "support/VirtualClock.h"

#include <QtTest>

using namespace std::chrono_literals;
using namespace Qt::Literals::StringLiterals;

namespace {

// Keeps the outcome of a coroutine the test does not wait for.
template<class T> QCoro::Task<> keep(QCoro::Task<T> task, std::optional<T>* into)
{
    *into = co_await std::move(task);
}

QCoro::Task<> markDone(QCoro::Task<> task, bool* done)
{
    co_await std::move(task);
    *done = true;
}

} // namespace

class TestShortcutActions : public QObject
{
    Q_OBJECT

private slots:
    void downloadLinksCountsWhatTheManagerTook_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("refused");
        QTest::addColumn<int>("count");

        const QString three = u"https://a.example/1.zip magnet:?xt=urn:btih:abc https://a.example/2.iso"_s;
        QTest::newRow("three links") << three << QStringList() << 3;
        QTest::newRow("three links, one refused") << three << QStringList {u"magnet:?xt=urn:btih:abc"_s} << 2;
        QTest::newRow("batch pattern") << u"https://a.example/part[1-4].rar"_s << QStringList() << 4;
        QTest::newRow("no links") << u"nothing to see"_s << QStringList() << 0;
    }

    void downloadLinksCountsWhatTheManagerTook()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, refused);
        QFETCH(int, count);

        VirtualClock clock;
        RecordingTarget target;
        target.refused = QSet<QString>(refused.cbegin(), refused.cend());
        ShortcutActions actions(target, clock);
        std::optional<int> result;
        keep(actions.downloadLinks(text), &result);
        QCOMPARE(result, count);
        // Automatic requests: nobody is there to answer a duplicate question.
        QCOMPARE(target.addedUrls(), LinkClassifier::extractLinks(text));
        for (const AddRequest& request : std::as_const(target.added)) {
            AddRequest expected;
            expected.url = request.url;
            expected.automatic = true;
            QCOMPARE(request, expected);
        }
    }

    void actionsThatNeedTheEngineWaitForIt()
    {
        VirtualClock clock;
        RecordingTarget target;
        target.settled = false;
        ShortcutActions actions(target, clock);

        std::optional<int> added;
        bool resumed = false;
        keep(actions.downloadLinks(u"https://a.example/1.zip"_s), &added);
        markDone(actions.resumeAll(), &resumed);
        // Pausing needs no engine and does not wait.
        actions.pauseAll();
        QCOMPARE(target.pauseAllCalls, 1);

        clock.advance(3s);
        QVERIFY(target.added.isEmpty());
        QCOMPARE(target.resumeAllCalls, 0);

        // Ready (or failed for good) between two looks: the next look, 0.2 s later, goes on.
        clock.advance(100ms);
        target.settled = true;
        clock.advance(99ms);
        QVERIFY(!added);
        clock.advance(1ms);
        QCOMPARE(added, 1);
        QVERIFY(resumed);
        QCOMPARE(target.resumeAllCalls, 1);
    }

    void anEngineThatNeverAnswersDelaysActionsFifteenSeconds()
    {
        VirtualClock clock;
        RecordingTarget target;
        target.settled = false;
        ShortcutActions actions(target, clock);

        std::optional<int> added;
        bool resumed = false;
        keep(actions.downloadLinks(u"https://a.example/1.zip"_s), &added);
        markDone(actions.resumeAll(), &resumed);
        clock.advance(14'999ms);
        QVERIFY(!added);
        QVERIFY(!resumed);
        clock.advance(1ms);
        QCOMPARE(added, 1);
        QVERIFY(resumed);
        QCOMPARE(target.resumeAllCalls, 1);
    }

    void aSettledEngineMeansNoWait()
    {
        VirtualClock clock;
        RecordingTarget target;
        ShortcutActions actions(target, clock);
        bool resumed = false;
        markDone(actions.resumeAll(), &resumed);
        QVERIFY(resumed);
        QCOMPARE(clock.queued(), std::size_t(0));
    }

    void actionsOutlivedByTheirObjectStopQuietly()
    {
        VirtualClock clock;
        RecordingTarget target;
        target.settled = false;
        std::optional<int> added;
        {
            ShortcutActions actions(target, clock);
            keep(actions.downloadLinks(u"https://a.example/1.zip"_s), &added);
        }
        clock.advance(20s);
        QCOMPARE(added, 0);
        QVERIFY(target.added.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestShortcutActions)
#include "tst_shortcutactions.moc"
