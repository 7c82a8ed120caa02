// The drop zone's phases on a virtual clock, with the desktop played by the test:
// hovering at the top edge, drags anywhere, announcements and the quality question,
// each delay to the millisecond, and what cancels what.
#include "NotchFakes.h"
#include "core/ManagerHarness.h"
#include "intake/NotchGeometry.h"

#include <QSignalSpy>
#include <QtTest>

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;
using Phase = NotchDropController::Phase;

// Registering Phase as a meta-type lets it serve as a QTest data column and be compared by
// QCOMPARE.
Q_DECLARE_METATYPE(Phase)

namespace {

// Drag types the controller takes as links, shared by tests that only need an accepted drag.
const QStringList linkTypes {u"text/uri-list"_s, u"text/plain"_s};
// A web link whose host, example.org, becomes the drag hint.
const QUrl pageLink(u"https://example.org/file.zip"_s);

} // namespace

class TestNotchDropController : public QObject
{
    Q_OBJECT

    std::unique_ptr<ManagerHarness> m_h;
    // The test's desktop: tests move the pointer and start and release drags on it, and read back
    // the hot strip the controller gave it.
    std::unique_ptr<FakeDragMonitor> m_monitor;
    std::unique_ptr<NotchDropController> m_notch;
    // Set by the panel factory in init while the controller keeps ownership, so it is valid only
    // while m_notch lives; cleanup clears it.
    FakeNotchPanel* m_panel = nullptr;
    // The callback the controller handed to the panel factory; calling it plays a change of the
    // panel's screen.
    std::function<void()> m_screenChanged;

    // The hot strip's middle, and a point well below the island.
    QPoint inStrip() const { return m_monitor->strip.center(); }
    // Below the 260-high panel and 201-high status area of a screen at the top, so the pointer
    // here is outside all of them.
    static QPoint away() { return {960, 700}; }

    // Time moves only when a test advances the harness clock, so each delay can be checked to the
    // millisecond.
    void pass(Clock::Duration time) { m_h->clock.advance(time); }

    // Rests in the hot strip until the list of downloads is open.
    void openStatus()
    {
        m_monitor->moveTo(inStrip());
        // hoverDelay is exactly the rest needed: hoverOpensTheList shows 179 ms is not enough and
        // 180 ms is.
        pass(NotchDropController::hoverDelay);
        QCOMPARE(m_notch->phase(), Phase::Status);
    }

private slots:
    void init()
    {
        // A fresh harness for each test keeps clock and settings from carrying over between cases.
        m_h = std::make_unique<ManagerHarness>();
        // Nothing here reaches the engines: the manager need not boot.
        m_h->manager = std::make_unique<DownloadManager>(m_h->settings, m_h->paths, m_h->clock,
            DownloadManager::Desktop {m_h->prompter, m_h->fileManager, m_h->notifier, m_h->sleepInhibitor,
                                      m_h->network});
        m_monitor = std::make_unique<FakeDragMonitor>();
        // The factory lambda is the test's only view of the panel: it keeps a raw pointer and the
        // screen-change callback before handing the panel's ownership over.
        m_notch = std::make_unique<NotchDropController>(
            *m_monitor,
            [this](std::function<void()> screenChanged) {
                auto panel = std::make_unique<FakeNotchPanel>();
                m_panel = panel.get();
                m_screenChanged = std::move(screenChanged);
                return panel;
            },
            *m_h->manager, m_h->clock);
        // The pointer starts away from the strip so that start() begins no hover.
        m_monitor->at = away();
        m_notch->start();
        QVERIFY(m_notch->isStarted());
    }

    void cleanup()
    {
        // The controller holds references to the monitor and the manager, so it is destroyed
        // before either of them.
        m_notch.reset();
        m_monitor.reset();
        m_h.reset();
        m_panel = nullptr;
    }

    void geometryAtTheTopCentre_data()
    {
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QRect>("panel");
        QTest::addColumn<QRect>("strip");
        QTest::addColumn<QRect>("status");
        // Every rectangle touches the screen's top and is centred across it: for 1920 wide the
        // panel starts at (1920 − 520) / 2 = 700, the strip at (1920 − 190) / 2 = 865 and the
        // status area at (1920 − 420) / 2 = 750.
        QTest::newRow("full HD") << QRect(0, 0, 1920, 1080) << QRect(700, 0, 520, 260) << QRect(865, 0, 190, 4)
                                 << QRect(750, 0, 420, 201);
        // A screen starting at x 1280 shifts each rectangle by that origin: 1280 + (1366 − 520) /
        // 2 = 1703 for the panel.
        QTest::newRow("right of another screen") << QRect(1280, 0, 1366, 768) << QRect(1703, 0, 520, 260)
                                                 << QRect(1868, 0, 190, 4) << QRect(1753, 0, 420, 201);
    }

    void geometryAtTheTopCentre()
    {
        QFETCH(QRect, screen);
        QFETCH(QRect, panel);
        QFETCH(QRect, strip);
        QFETCH(QRect, status);
        QCOMPARE(NotchGeometry::panel(screen), panel);
        QCOMPARE(NotchGeometry::hotStrip(screen), strip);
        QCOMPARE(NotchGeometry::statusArea(screen), status);
    }

    void startAndStop()
    {
        QVERIFY(m_monitor->started);
        // The strip given to the monitor is the full HD row's hot strip.
        QCOMPARE(m_monitor->strip, QRect(865, 0, 190, 4));
        // Started but idle, the panel is hidden and lets input pass through.
        QVERIFY(!m_panel->visible);
        QVERIFY(!m_panel->takesInput);

        // Starting twice keeps the one panel.
        FakeNotchPanel* first = m_panel;
        m_notch->start();
        QCOMPARE(m_panel, first);

        // Stopping mid-question collapses at once, and the question's timeout dies with it.
        QVERIFY(m_notch->askQuality(QUuid::createUuid(), u"clip"_s, VideoQuality::best));
        QSignalSpy phases(m_notch.get(), &NotchDropController::phaseChanged);
        m_notch->stop();
        QCOMPARE(m_notch->phase(), Phase::Collapsed);
        // Stop emits exactly one phase change, from Quality to Collapsed.
        QCOMPARE(phases.size(), 1);
        QVERIFY(!m_notch->isStarted());
        QVERIFY(!m_monitor->started);
        // Left running, the question's timeout would turn Quality into Success, as
        // qualityLeftUnanswered shows; here the phase stays Collapsed.
        pass(NotchDropController::qualityTimeout);
        QCOMPARE(m_notch->phase(), Phase::Collapsed);

        // Stopped, nothing shows and nothing is asked.
        m_notch->announce(u"Link added"_s, u"From clipboard"_s);
        QVERIFY(!m_notch->askQuality(QUuid::createUuid(), u"clip"_s, VideoQuality::best));
        QCOMPARE(m_notch->phase(), Phase::Collapsed);
        QCOMPARE(phases.size(), 1);
    }

    void unavailableDesktopStartsNothing()
    {
        m_notch->stop();
        m_monitor->available = false;
        // ignoreMessage also requires the warning: the test fails unless start logs exactly this
        // text.
        QTest::ignoreMessage(QtWarningMsg, "Vexlo: drop zone unavailable: no desktop in this test");
        m_notch->start();
        QVERIFY(!m_notch->isStarted());
        QVERIFY(!m_monitor->started);
    }

    // How long the pointer stays in the strip, and whether that opens the list.
    void hoverOpensTheList_data()
    {
        QTest::addColumn<int>("restMs");
        QTest::addColumn<Phase>("expected");
        // 179 ms falls one millisecond short of the hover delay; 180 ms reaches it.
        QTest::newRow("passing through") << 179 << Phase::Collapsed;
        QTest::newRow("resting") << 180 << Phase::Status;
    }

    void hoverOpensTheList()
    {
        QFETCH(int, restMs);
        QFETCH(Phase, expected);
        m_monitor->moveTo(inStrip());
        pass(Clock::Duration(restMs));
        m_monitor->moveTo(away());
        QCOMPARE(m_notch->phase(), expected);
        // Whatever opened closes once the pointer has gone.
        pass(1s);
        QCOMPARE(m_notch->phase(), Phase::Collapsed);
    }

    void hoverLeftEarlyIsForgotten()
    {
        // In, out, and in again: the second stay counts from its own start.
        m_monitor->moveTo(inStrip());
        pass(100ms);
        m_monitor->moveTo(away());
        m_monitor->moveTo(inStrip());
        // Leaving resets the wait: 100 ms plus 179 ms would pass the delay if the first stay
        // counted, yet the phase stays Collapsed until the second stay alone reaches 180 ms.
        pass(179ms);
        QCOMPARE(m_notch->phase(), Phase::Collapsed);
        pass(1ms);
        QCOMPARE(m_notch->phase(), Phase::Status);
        // The open list shows the panel and makes it take input so the list can be used.
        QVERIFY(m_panel->visible);
        QVERIFY(m_panel->takesInput);
    }

    void listStaysWhileThePointerIsOverIt()
    {
        openStatus();
        // Down over the list: it stays, checked every 0.3 s.
        m_monitor->moveTo({960, 150});
        // 3 s is ten whole 0.3 s checks, so the next check falls 300 ms later.
        pass(3s);
        QCOMPARE(m_notch->phase(), Phase::Status);
        // Away: collapsed at the next check, not before.
        pass(100ms);
        m_monitor->moveTo(away());
        // 100 ms plus 199 ms comes to 299 ms since the last check, still short; the next
        // millisecond reaches 300 ms and that check collapses the list.
        pass(199ms);
        QCOMPARE(m_notch->phase(), Phase::Status);
        pass(1ms);
        QCOMPARE(m_notch->phase(), Phase::Collapsed);
        // Input passes through at once; the panel goes 0.5 s later.
        QVERIFY(!m_panel->takesInput);
        QVERIFY(m_panel->visible);
        pass(499ms);
        QVERIFY(m_panel->visible);
        pass(1ms);
        QVERIFY(!m_panel->visible);
    }

    void panelStaysWhenReopenedBeforeItGoes()
    {
        openStatus();
        m_notch->collapse();
        pass(300ms);
        m_notch->announce(u"Link added"_s, {});
        // 600 ms after collapse is past the 0.5 s hide delay, so a still visible panel shows the
        // announcement cancelled the pending hide.
        pass(300ms);
        QVERIFY(m_panel->visible);
        QCOMPARE(m_notch->phase(), Phase::Success);
    }

    void withoutAScreenNothingHovers()
    {
        // With no screen the monitor gets an empty strip, so no pointer position can start a
        // hover.
        m_panel->screenRect.reset();
        m_screenChanged();
        QVERIFY(m_monitor->strip.isEmpty());
        m_panel->screenRect = QRect(1920, 0, 1280, 1024);
        m_screenChanged();
        // 1920 + (1280 − 190) / 2 = 2465: the strip follows the new screen's origin and width.
        QCOMPARE(m_monitor->strip, QRect(2465, 0, 190, 4));
    }

    void listClosesWhenItsScreenGoes()
    {
        openStatus();
        m_panel->screenRect.reset();
        // At the next status check the missing screen closes the list although the pointer has not
        // moved.
        pass(NotchDropController::statusCheckInterval);
        QCOMPARE(m_notch->phase(), Phase::Collapsed);
    }

    void dragsOfLinksAndTextMakeADropTarget_data()
    {
        QTest::addColumn<QStringList>("types");
        QTest::addColumn<bool>("target");
        QTest::newRow("file or web links") << QStringList {u"text/uri-list"_s} << true;
        QTest::newRow("browser link") << QStringList {u"text/x-moz-url"_s, u"text/html"_s} << true;
        QTest::newRow("text with charset") << QStringList {u"text/plain;charset=utf-8"_s} << true;
        QTest::newRow("X text") << QStringList {u"UTF8_STRING"_s} << true;
        // Colours and images are neither links nor text, so no drop target opens.
        QTest::newRow("a colour") << QStringList {u"application/x-color"_s} << false;
        QTest::newRow("an image") << QStringList {u"image/png"_s} << false;
        // A drag that reports no types is still taken as a possible link.
        QTest::newRow("types not told") << QStringList {} << true;
    }

    void dragsOfLinksAndTextMakeADropTarget()
    {
        QFETCH(QStringList, types);
        QFETCH(bool, target);
        m_monitor->drag(types);
        QCOMPARE(m_notch->phase(), target ? Phase::Ready : Phase::Collapsed);
        QCOMPARE(m_panel->visible, target);
        QCOMPARE(m_panel->takesInput, target);
    }

    void describingADrag_data()
    {
        QTest::addColumn<QList<QUrl>>("urls");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<QString>("symbol");
        QTest::newRow("text only") << QList<QUrl> {} << u"Link"_s << u"link"_s;
        QTest::newRow("two links") << QList<QUrl> {pageLink, QUrl::fromLocalFile(u"/tmp/a.iso"_s)} << u"2 items"_s
                                   << u"square.stack.3d.up"_s;
        // Matching the extension ignores case, so .TORRENT counts as a torrent file.
        QTest::newRow("torrent in capitals") << QList<QUrl> {QUrl::fromLocalFile(u"/tmp/Show.TORRENT"_s)}
                                             << u"Torrent file"_s << u"arrow.triangle.2.circlepath"_s;
        // Any other local file is described by its file name, spaces kept.
        QTest::newRow("another file") << QList<QUrl> {QUrl::fromLocalFile(u"/home/me/list of links.txt"_s)}
                                      << u"list of links.txt"_s << u"doc"_s;
        QTest::newRow("magnet") << QList<QUrl> {QUrl(u"magnet:?xt=urn:btih:0123456789abcdef0123456789abcdef01234567"_s)}
                                << u"Magnet link"_s << u"link"_s;
        QTest::newRow("web file") << QList<QUrl> {pageLink} << u"example.org"_s << u"link"_s;
        QTest::newRow("video page") << QList<QUrl> {QUrl(u"https://www.youtube.com/watch?v=abc"_s)}
                                    << u"www.youtube.com"_s << u"play.rectangle"_s;
        // A URL with no host falls back to the same hint and symbol as a drag of text alone.
        QTest::newRow("no host") << QList<QUrl> {QUrl(u"about:blank"_s)} << u"Link"_s << u"link"_s;
    }

    void describingADrag()
    {
        QFETCH(QList<QUrl>, urls);
        QFETCH(QString, hint);
        QFETCH(QString, symbol);
        m_monitor->drag(linkTypes, urls);
        QCOMPARE(m_notch->dragHint(), hint);
        QCOMPARE(m_notch->dragSymbol(), symbol);
    }

    void dragEndsWithoutADrop()
    {
        QSignalSpy hints(m_notch.get(), &NotchDropController::dragChanged);
        m_monitor->drag(linkTypes, {pageLink});
        QCOMPARE(m_notch->phase(), Phase::Ready);
        QCOMPARE(m_notch->dragHint(), u"example.org"_s);
        QCOMPARE(m_notch->dragSymbol(), u"link"_s);
        // dragChanged fired once, carrying the new drag's description.
        QCOMPARE(hints.size(), 1);

        m_notch->setTargeted(true);
        QCOMPARE(m_notch->phase(), Phase::Targeted);
        m_notch->setTargeted(false);
        QCOMPARE(m_notch->phase(), Phase::Ready);
        // A drag that stays on keeps the target however long it takes.
        pass(1min);
        QCOMPARE(m_notch->phase(), Phase::Ready);

        m_monitor->release();
        // After release the target holds for 349 ms and collapses at 350 ms.
        pass(349ms);
        QCOMPARE(m_notch->phase(), Phase::Ready);
        pass(1ms);
        QCOMPARE(m_notch->phase(), Phase::Collapsed);
        pass(NotchDropController::hideDelay);
        QVERIFY(!m_panel->visible);
    }

    void targetingOnlyDuringADrag()
    {
        // Outside a drag, setTargeted changes nothing, whether the island is Collapsed or showing
        // the list.
        m_notch->setTargeted(true);
        QCOMPARE(m_notch->phase(), Phase::Collapsed);
        openStatus();
        m_notch->setTargeted(true);
        QCOMPARE(m_notch->phase(), Phase::Status);
    }

    void aDragOpensTheTargetFromTheList()
    {
        openStatus();
        m_monitor->drag(linkTypes);
        QCOMPARE(m_notch->phase(), Phase::Ready);
        QCOMPARE(m_notch->dragHint(), u"Link"_s);
        // The list's check no longer runs.
        m_monitor->moveTo(away());
        pass(1s);
        // A second past the list's 0.3 s check with the pointer away, the drag keeps Ready.
        QCOMPARE(m_notch->phase(), Phase::Ready);
    }

    void aDragCancelsAPendingHover()
    {
        m_monitor->moveTo(inStrip());
        pass(100ms);
        m_monitor->drag(linkTypes);
        m_monitor->release();
        pass(NotchDropController::dragEndDelay);
        // Release and its delay end the drag only; the hover's 100 ms must not resume afterwards.
        QCOMPARE(m_notch->phase(), Phase::Collapsed);
        // The pointer never left, but the hover it began before the drag is gone.
        pass(1s);
        QCOMPARE(m_notch->phase(), Phase::Collapsed);
    }

    void aDragDuringAConfirmationWaitsForIt()
    {
        m_notch->announce(u"Link added"_s, u"From clipboard"_s);
        m_monitor->drag(linkTypes, {QUrl::fromLocalFile(u"/tmp/Some.Show.TORRENT"_s)});
        // The confirmation keeps the island: the drag's Ready waits rather than replacing Success.
        QCOMPARE(m_notch->phase(), Phase::Success);
        // The confirmation runs its time; the drag, still held, then takes the island.
        pass(NotchDropController::announcementTime - 1ms);
        QCOMPARE(m_notch->phase(), Phase::Success);
        pass(1ms);
        QCOMPARE(m_notch->phase(), Phase::Ready);
        QCOMPARE(m_notch->dragHint(), u"Torrent file"_s);
        m_monitor->release();
        pass(NotchDropController::dragEndDelay);
        QCOMPARE(m_notch->phase(), Phase::Collapsed);
    }

    void aDragLetGoDuringAConfirmationIsOver()
    {
        m_notch->announce(u"Link added"_s, u"From clipboard"_s);
        m_monitor->drag(linkTypes);
        m_monitor->release();
        pass(NotchDropController::announcementTime);
        // The drag ended before the confirmation's time was up, so nothing takes the island and it
        // collapses.
        QCOMPARE(m_notch->phase(), Phase::Collapsed);
    }

    void announcements()
    {
        QSignalSpy phases(m_notch.get(), &NotchDropController::phaseChanged);
        m_notch->announce(u"Link added"_s, u"From clipboard · Ctrl+Alt+D"_s);
        QCOMPARE(m_notch->phase(), Phase::Success);
        QCOMPARE(m_notch->title(), u"Link added"_s);
        QCOMPARE(m_notch->detail(), u"From clipboard · Ctrl+Alt+D"_s);
        QVERIFY(m_panel->visible);
        // A second one replaces the first and has its own full time.
        pass(1s);
        // Replacing after 1 s restarts the full announcementTime, so the collapse falls at 1 s
        // plus announcementTime, not at announcementTime.
        m_notch->announce(u"2 links added"_s, u"From clipboard"_s);
        QCOMPARE(m_notch->title(), u"2 links added"_s);
        pass(NotchDropController::announcementTime - 1ms);
        QCOMPARE(m_notch->phase(), Phase::Success);
        pass(1ms);
        QCOMPARE(m_notch->phase(), Phase::Collapsed);
        // Three changes: the first announcement, the second one even though the phase stays
        // Success, and the collapse.
        QCOMPARE(phases.size(), 3);
    }

    void announcementsNeverInterrupt_data()
    {
        QTest::addColumn<Phase>("busy");
        QTest::newRow("a drag") << Phase::Ready;
        QTest::newRow("a drag over the island") << Phase::Targeted;
        QTest::newRow("a quality question") << Phase::Quality;
    }

    void announcementsNeverInterrupt()
    {
        QFETCH(Phase, busy);
        if (busy == Phase::Quality) {
            QVERIFY(m_notch->askQuality(QUuid::createUuid(), u"clip"_s, VideoQuality::best));
        } else {
            m_monitor->drag(linkTypes);
            // The Ready row sets targeting off, so the drag stays Ready rather than Targeted.
            m_notch->setTargeted(busy == Phase::Targeted);
        }
        QSignalSpy phases(m_notch.get(), &NotchDropController::phaseChanged);
        m_notch->announce(u"Link added"_s, {});
        // While busy, a second question is refused as well, and the announcement is dropped
        // without any phase change.
        QVERIFY(!m_notch->askQuality(QUuid::createUuid(), u"other"_s, VideoQuality::best));
        QCOMPARE(m_notch->phase(), busy);
        QCOMPARE(phases.size(), 0);
    }

    void qualityChosen_data()
    {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QString>("detail");
        QTest::newRow("720p") << u"p720"_s << u"720p"_s;
        QTest::newRow("MP3") << u"audioMP3"_s << displayName(VideoQuality::audioMP3);
        // An empty choice answers with the quality asked with, here p1080, shown as 1080p.
        QTest::newRow("default keeps the current") << QString() << u"1080p"_s;
    }

    void qualityChosen()
    {
        QFETCH(QString, choice);
        QFETCH(QString, detail);
        const QUuid id = QUuid::createUuid();
        // The pointer rests in the strip so a hover is pending when the question arrives; the end
        // of the test checks it was cancelled.
        m_monitor->moveTo(inStrip());
        QVERIFY(m_notch->askQuality(id, u"A clip"_s, VideoQuality::p1080));
        QCOMPARE(m_notch->phase(), Phase::Quality);
        QCOMPARE(m_notch->taskId(), id);
        QCOMPARE(m_notch->title(), u"A clip"_s);
        // current() gives the asked quality's key, p1080, while detail later shows a display name.
        QCOMPARE(m_notch->current(), u"p1080"_s);
        QVERIFY(m_panel->takesInput);

        // An unknown key is ignored and the question stays open.
        m_notch->pickQuality(u"no such quality"_s);
        QCOMPARE(m_notch->phase(), Phase::Quality);
        m_notch->pickQuality(choice);
        QCOMPARE(m_notch->phase(), Phase::Success);
        QCOMPARE(m_notch->title(), u"A clip"_s);
        QCOMPARE(m_notch->detail(), detail);
        // Once answered, no current quality is left, which is also why the later answer finds
        // nothing.
        QCOMPARE(m_notch->current(), QString());
        // A second answer finds no question.
        m_notch->pickQuality(u"p480"_s);
        QCOMPARE(m_notch->detail(), detail);
        pass(NotchDropController::qualityResultTime - 1ms);
        QCOMPARE(m_notch->phase(), Phase::Success);
        pass(1ms);
        QCOMPARE(m_notch->phase(), Phase::Collapsed);
        // The hover that was pending when the question came does not open the list.
        pass(1s);
        QCOMPARE(m_notch->phase(), Phase::Collapsed);
    }

    void qualityLeftUnanswered()
    {
        QVERIFY(m_notch->askQuality(QUuid::createUuid(), u"A clip"_s, VideoQuality::p720));
        pass(NotchDropController::qualityTimeout - 1ms);
        QCOMPARE(m_notch->phase(), Phase::Quality);
        pass(1ms);
        // Left unanswered, the question times out into Success with the quality it was asked with,
        // shown as 720p.
        QCOMPARE(m_notch->phase(), Phase::Success);
        QCOMPARE(m_notch->detail(), u"720p"_s);
        pass(NotchDropController::qualityResultTime);
        QCOMPARE(m_notch->phase(), Phase::Collapsed);
    }

    void aQuestionTakesOverTheList()
    {
        openStatus();
        QVERIFY(m_notch->askQuality(QUuid::createUuid(), u"A clip"_s, VideoQuality::best));
        m_monitor->moveTo(away());
        pass(1s);
        QCOMPARE(m_notch->phase(), Phase::Quality);
    }

    void emptyDropFails()
    {
        m_monitor->drag(linkTypes);
        m_notch->setTargeted(true);
        // Empty URLs and blank text give nothing to add: handleDrop returns false and shows the
        // failure message.
        QVERIFY(!m_notch->handleDrop({}, u"  "_s));
        QCOMPARE(m_notch->phase(), Phase::Failure);
        QCOMPARE(m_notch->message(), u"Link not recognized"_s);
        m_monitor->release();
        // The failure stays for dropResultTime whether or not the drag is released.
        pass(NotchDropController::dropResultTime - 1ms);
        QCOMPARE(m_notch->phase(), Phase::Failure);
        pass(1ms);
        QCOMPARE(m_notch->phase(), Phase::Collapsed);
    }
};

QTEST_GUILESS_MAIN(TestNotchDropController)
#include "tst_notchdropcontroller.moc"
