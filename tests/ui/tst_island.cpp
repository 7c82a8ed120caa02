// The drop zone's island offscreen, drawn from a real controller on a real download
// manager with a virtual clock: what each phase shows and offers, what a click or a
// choice does, where announcements and the quality question go, and pictures of the
// phases for a person to look at (VEXLO_ISLAND_PICTURES=DIR).
#include "QuickFinder.h"
#include "UiHarness.h"
#include "app/IslandQualityAsker.h"
#include "app/PromptedQualityAsker.h"
#include "core/DemoMode.h"
#include "core/ManagerExtras.h"
#include "engines/tools/BinaryManager.h"
#include "intake/IntakeFakes.h"
#include "intake/IslandAnnouncer.h"
#include "intake/NotchFakes.h"
#include "ui/IslandStatus.h"
#include "ui/QmlFiles.h"
#include "ui/QmlPrompter.h"
#include "ui/UiModule.h"

#include <QAccessible>
#include <QPainter>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QSignalSpy>
#include <QtTest>

using namespace Qt::Literals::StringLiterals;
using namespace QuickFinder;
using namespace std::chrono_literals;

using Phase = NotchDropController::Phase;

namespace {

QString accessibleName(QQuickItem* item)
{
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(item);
    return node ? node->text(QAccessible::Name) : QString();
}

} // namespace

class TestIsland : public QObject
{
    Q_OBJECT

    FixtureServer m_videos;
    std::unique_ptr<UiHarness> m_ui;
    std::unique_ptr<FakeDragMonitor> m_monitor;
    std::unique_ptr<QQmlEngine> m_engine;
    QmlPrompter m_dialogs;
    std::unique_ptr<PromptedQualityAsker> m_window;
    std::unique_ptr<IslandQualityAsker> m_asker;
    std::unique_ptr<NotchDropController> m_notch;
    std::unique_ptr<QQuickWindow> m_panel;
    QQuickItem* m_view = nullptr;

    // A booted manager on `seeded` whose videos ask their quality through the island,
    // the controller started, and the island drawn in a window of the panel's size.
    bool start(const QList<DownloadTask>& seeded = {})
    {
        stop();
        m_ui = std::make_unique<UiHarness>();
        m_engine = std::make_unique<QQmlEngine>();
        UiModule::prepare(*m_engine);
        m_dialogs.attach(*m_engine, m_ui->h.clock);
        m_window = std::make_unique<PromptedQualityAsker>(m_dialogs);
        m_asker = std::make_unique<IslandQualityAsker>(*m_window);
        if (!m_ui->seed(seeded) || !m_ui->boot(ManagerExtras {.qualityAsker = m_asker.get()}))
            return false;
        m_window->answerTo(*m_ui->h.manager);
        m_monitor = std::make_unique<FakeDragMonitor>();
        m_notch = std::make_unique<NotchDropController>(
            *m_monitor, [](auto) { return std::make_unique<FakeNotchPanel>(); }, *m_ui->h.manager, m_ui->h.clock);
        m_asker->showIn(*m_notch);
        m_notch->start();

        m_panel = std::make_unique<QQuickWindow>();
        m_panel->resize(520, 260);
        m_panel->setColor(Qt::transparent);
        QQmlComponent component(m_engine.get(), QmlFiles::url(u"Island/IslandView.qml"_s));
        if (component.isError()) {
            qWarning() << component.errors();
            return false;
        }
        QObject* made = component.createWithInitialProperties({{u"notch"_s, QVariant::fromValue(m_notch.get())}});
        m_view = qobject_cast<QQuickItem*>(made);
        if (!m_view) {
            qWarning() << component.errors();
            return false;
        }
        m_view->setParent(m_panel.get());
        m_view->setParentItem(m_panel->contentItem());
        m_panel->show();
        return QTest::qWaitForWindowExposed(m_panel.get());
    }

    void stop()
    {
        for (QQuickWindow* open : promptDialogs())
            open->close();
        m_panel.reset();
        m_view = nullptr;
        m_notch.reset();
        m_monitor.reset();
        m_ui.reset();
        m_asker.reset();
        m_window.reset();
        m_engine.reset();
    }

    QQuickWindow* panel() const { return m_panel.get(); }
    QQuickItem* island() const { return find(m_panel.get(), u"island"_s); }

    // The island at rest: every spring and fade of the last change has settled.
    bool settled(qreal width, qreal height)
    {
        return QTest::qWaitFor([&] {
            QQuickItem* shape = island();
            return shape && qAbs(shape->width() - width) < 0.5 && qAbs(shape->height() - height) < 0.5;
        }, 5000);
    }

    // The shown item with `name` whose text is `text`.
    bool shows(const QString& name, const QString& text)
    {
        return QTest::qWaitFor([&] { return textOf(panel(), name) == text; }, 3000);
    }

    void openStatus()
    {
        m_monitor->moveTo(m_monitor->strip.center());
        m_ui->h.clock.advance(NotchDropController::hoverDelay);
    }

    // A picture of the panel for the person who wants to look, named after the phase.
    void picture(const QString& name)
    {
        const QString folder = qEnvironmentVariable("VEXLO_ISLAND_PICTURES");
        if (folder.isEmpty())
            return;
        QTest::qWait(700);
        // Over a desktop's grey, as the see-through panel shows it.
        QImage picture(m_panel->size(), QImage::Format_ARGB32);
        picture.fill(QColor(200, 200, 204));
        QPainter painter(&picture);
        painter.drawImage(0, 0, m_panel->grabWindow());
        painter.end();
        QVERIFY(picture.save(folder + u"/island-"_s + name + u".png"_s));
    }

    QUuid addedVideo(const QString& name)
    {
        AddRequest request;
        request.url = m_videos.url(u"/watch/"_s + name).toString();
        request.forceVideo = true;
        const auto outcome = m_ui->h.result(m_ui->h.manager->add(request), 10s, Clock::Duration(0));
        return outcome && outcome->task ? outcome->task->id : QUuid();
    }

private slots:
    void initTestCase()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QQuickStyle::setStyle(u"Fusion"_s);
        for (const char* name : {"http_proxy", "https_proxy", "all_proxy", "HTTP_PROXY", "HTTPS_PROXY", "ALL_PROXY"})
            qunsetenv(name);
        QVERIFY2(BinaryManager::path(BinaryManager::Tool::ytdlp), "needs yt-dlp");
        QVERIFY2(m_videos.start(u"videosite.py"_s, {u"--duration"_s, u"1"_s}, 60000), qPrintable(m_videos.errorString()));
    }

    void cleanup() { stop(); }

    void speedLine_data()
    {
        QTest::addColumn<qint64>("download");
        QTest::addColumn<qint64>("upload");
        QTest::addColumn<QString>("line");
        QTest::newRow("nothing moves yet") << qint64(0) << qint64(0) << u"Starting…"_s;
        QTest::newRow("down only") << qint64(1'500'000) << qint64(0) << u"↓ 1.5 MB/s"_s;
        QTest::newRow("up only") << qint64(0) << qint64(80'000) << u"↑ 80 KB/s"_s;
        QTest::newRow("both") << qint64(1'500'000) << qint64(1) << u"↓ 1.5 MB/s  ↑ 1 byte/s"_s;
    }

    void speedLine()
    {
        QFETCH(qint64, download);
        QFETCH(qint64, upload);
        QFETCH(QString, line);
        QCOMPARE(IslandStatus::speedLine(download, upload), line);
    }

    // Collapsed on a screen without a housing, the island is not there at all.
    void collapsedIsInvisible()
    {
        QVERIFY(start());
        QCOMPARE(m_notch->phase(), Phase::Collapsed);
        QVERIFY(!island());
        picture(u"collapsed"_s);
    }

    // Three move: the header counts them all, only two have rows, and the body is
    // 62 + 2 × 34 high. A click collapses the island and opens the main window.
    void statusWithThreeRunning()
    {
        QVERIFY(start());
        m_ui->h.manager->loadDemo(DemoMode::state(m_ui->h.clock.now()));
        openStatus();
        QCOMPARE(m_notch->phase(), Phase::Status);
        QVERIFY(settled(360 + 20, 130 + 8));
        QVERIFY(shows(u"islandStatusTitle"_s, u"3 downloading"_s));
        QVERIFY(textOf(panel(), u"islandStatusSubtitle"_s).startsWith(u"↓ "_s));
        QList<QQuickItem*> rows;
        for (QQuickItem* row : all(panel(), u"islandTaskRow"_s)) {
            if (row->isVisible())
                rows << row;
        }
        QCOMPARE(rows.size(), 2);
        const QList<DownloadTask>& tasks = m_ui->h.manager->tasks();
        const auto firstRunning = std::find_if(tasks.cbegin(), tasks.cend(),
            [](const DownloadTask& task) { return task.status == DownloadStatus::downloading; });
        QCOMPARE(accessibleName(rows.first()), firstRunning->title);
        picture(u"status"_s);

        QSignalSpy windows(m_ui->context.get(), &AppContext::windowRequested);
        QCOMPARE(accessibleName(island()), u"Vexlo drop zone"_s);
        click(panel(), island());
        QCOMPARE(m_notch->phase(), Phase::Collapsed);
        QCOMPARE(windows.size(), 1);
        QCOMPARE(windows.first().first().toString(), u"main"_s);
    }

    // A paused download alone moves nothing: the island says what to do instead.
    void statusWithNothingRunning()
    {
        QVERIFY(start({UiHarness::task(u"held.bin"_s, DownloadStatus::paused, FileCategory::others)}));
        openStatus();
        QVERIFY(settled(360 + 20, 62 + 8));
        QVERIFY(shows(u"islandStatusTitle"_s, u"No active downloads"_s));
        QCOMPARE(textOf(panel(), u"islandStatusSubtitle"_s), u"Drag a link or .torrent here"_s);
        QVERIFY(!find(panel(), u"islandTaskRow"_s));
        picture(u"status-empty"_s);
    }

    // A drag somewhere makes the island a drop target; over it, the dashes march.
    // Clicks do nothing here.
    void dropTarget()
    {
        QVERIFY(start());
        m_monitor->drag({u"text/uri-list"_s}, {QUrl(u"https://files.example.org/kit.zip"_s)});
        QCOMPARE(m_notch->phase(), Phase::Ready);
        QVERIFY(settled(300 + 20, 66 + 8));
        QVERIFY(shows(u"islandReadyHint"_s, u"files.example.org"_s));
        QVERIFY(find(panel(), u"islandDropArea"_s));
        picture(u"ready"_s);
        click(panel(), island());
        QCOMPARE(m_notch->phase(), Phase::Ready);

        m_notch->setTargeted(true);
        QVERIFY(settled(380 + 20, 112 + 8));
        QVERIFY(shows(u"islandTargetedHint"_s, u"files.example.org"_s));
        QTRY_VERIFY(m_view->property("dashPhase").toReal() < -1);
        picture(u"targeted"_s);
        m_notch->setTargeted(false);
        QCOMPARE(m_notch->phase(), Phase::Ready);
    }

    void qualityChoices_data()
    {
        QTest::addColumn<VideoQuality>("current");
        QTest::addColumn<QStringList>("lit");
        QTest::newRow("best: only Default") << VideoQuality::best << QStringList {u"Default"_s};
        QTest::newRow("1080p: Default and 1080p") << VideoQuality::p1080 << QStringList {u"Default"_s, u"1080p"_s};
        QTest::newRow("MP3: Default and MP3") << VideoQuality::audioMP3 << QStringList {u"Default"_s, u"MP3"_s};
    }

    // The five choices with the video's quality lit; a click answers through the
    // controller, which confirms the choice.
    void qualityChoices()
    {
        QFETCH(VideoQuality, current);
        QFETCH(QStringList, lit);
        QVERIFY(start());
        const QUuid id = QUuid::createUuid();
        QVERIFY(m_notch->askQuality(id, u"Northern Lights over Lofoten"_s, current));
        QVERIFY(settled(400 + 20, 96 + 8));
        QVERIFY(shows(u"islandQualityTitle"_s, u"Northern Lights over Lofoten"_s));
        QStringList names;
        QStringList highlighted;
        for (const QString& quality : {u"default"_s, u"p2160"_s, u"p1080"_s, u"p720"_s, u"audioMP3"_s}) {
            QQuickItem* chip = find(panel(), u"islandQuality_"_s + quality);
            QVERIFY2(chip, qPrintable(quality));
            names << accessibleName(chip);
            if (chip->property("highlighted").toBool())
                highlighted << accessibleName(chip);
        }
        QCOMPARE(names, (QStringList {u"Default"_s, u"4K"_s, u"1080p"_s, u"720p"_s, u"MP3"_s}));
        QCOMPARE(highlighted, lit);
        if (current == VideoQuality::p1080)
            picture(u"quality"_s);
        // Nothing happens on a click beside the choices.
        click(panel(), find(panel(), u"islandQualityTitle"_s));
        QCOMPARE(m_notch->phase(), Phase::Quality);

        click(panel(), find(panel(), u"islandQuality_p720"_s));
        QCOMPARE(m_notch->phase(), Phase::Success);
        QVERIFY(shows(u"islandSuccessTitle"_s, u"Northern Lights over Lofoten"_s));
        QCOMPARE(textOf(panel(), u"islandSuccessDetail"_s), u"720p"_s);
    }

    // Announcements go to the island while it is there, and stay notifications
    // while it is not; one that comes during a drag is let go.
    void announcements()
    {
        QVERIFY(start());
        RecordingAnnouncer notifications;
        IslandAnnouncer announcer(notifications);
        announcer.announce(u"Link added"_s, u"before the island is there"_s);
        QCOMPARE(notifications.announced.size(), 1);
        QCOMPARE(m_notch->phase(), Phase::Collapsed);
        notifications.announced.clear();
        announcer.showIn(*m_notch);

        announcer.announce(u"Link added"_s, u"From clipboard · Ctrl+Alt+D"_s);
        QCOMPARE(m_notch->phase(), Phase::Success);
        QVERIFY(settled(330 + 20, 62 + 8));
        QVERIFY(shows(u"islandSuccessTitle"_s, u"Link added"_s));
        QCOMPARE(textOf(panel(), u"islandSuccessDetail"_s), u"From clipboard · Ctrl+Alt+D"_s);
        QTRY_COMPARE(m_view->property("ring").toReal(), 1.0);
        picture(u"success"_s);
        QVERIFY(notifications.announced.isEmpty());

        m_ui->h.clock.advance(NotchDropController::announcementTime);
        QCOMPARE(m_notch->phase(), Phase::Collapsed);
        m_monitor->drag({u"text/plain"_s});
        announcer.announce(u"2 links captured"_s, u"Copied link · downloading"_s);
        QCOMPARE(m_notch->phase(), Phase::Ready);
        QVERIFY(notifications.announced.isEmpty());
        m_monitor->release();

        m_notch->stop();
        announcer.announce(u"3 links added"_s, u"From clipboard · Ctrl+Alt+D"_s);
        QCOMPARE(notifications.announced.size(), 1);
        QCOMPARE(notifications.announced.first().title, u"3 links added"_s);
        QCOMPARE(m_notch->phase(), Phase::Collapsed);
    }

    // A drop with nothing to take: the message, the hint, a red ring and one shake.
    void failure()
    {
        QVERIFY(start());
        m_monitor->drag({u"text/plain"_s});
        m_notch->handleDrop({}, u"no link in here"_s);
        QTRY_COMPARE(m_notch->phase(), Phase::Failure);
        QVERIFY(shows(u"islandFailureTitle"_s, u"Link not recognized"_s));
        QCOMPARE(textOf(panel(), u"islandFailureDetail"_s), u"Try a file link, video page, magnet or .torrent"_s);
        QTRY_VERIFY(m_view->property("shake").toReal() > 4);
        QTRY_COMPARE(m_view->property("shake").toReal(), 0.0);
        QTRY_COMPARE(m_view->property("ring").toReal(), 1.0);
        picture(u"failure"_s);
    }

    // Two videos: the first asks in the island and keeps its question while the
    // second queues up; left alone for 12 s it keeps its quality, then the second asks.
    void qualityQuestionInTheIsland()
    {
        QVERIFY(start());
        m_ui->h.settings.setDefaultVideoQuality(VideoQuality::p1080);
        const QUuid first = addedVideo(u"first"_s);
        QTRY_COMPARE(m_notch->phase(), Phase::Quality);
        QCOMPARE(m_notch->taskId(), first);
        const QUuid second = addedVideo(u"second"_s);
        QVERIFY(!first.isNull() && !second.isNull());
        QCOMPARE(m_notch->taskId(), first);
        QCOMPARE(m_ui->h.manager->qualityPrompts(), (QList<QUuid> {first, second}));
        QCOMPARE(m_ui->h.status(first), DownloadStatus::queued);
        QVERIFY(promptDialogs().isEmpty());
        QVERIFY(shows(u"islandQualityTitle"_s, m_ui->h.task(first)->title));
        QVERIFY(find(panel(), u"islandQuality_p1080"_s)->property("highlighted").toBool());

        m_ui->h.clock.advance(NotchDropController::qualityTimeout - 1s);
        QCOMPARE(m_notch->phase(), Phase::Quality);
        m_ui->h.clock.advance(1s);
        QTRY_VERIFY(m_ui->h.status(first) != DownloadStatus::queued);
        QCOMPARE(m_ui->h.task(first)->video->quality, VideoQuality::p1080);
        QTRY_COMPARE(m_notch->taskId(), second);
        QCOMPARE(m_notch->phase(), Phase::Quality);
        // The first answer's confirmation was replaced by the next question, which stays.
        m_ui->h.clock.advance(NotchDropController::qualityResultTime);
        QCOMPARE(m_notch->phase(), Phase::Quality);

        QVERIFY(settled(400 + 20, 96 + 8));
        click(panel(), find(panel(), u"islandQuality_audioMP3"_s));
        QCOMPARE(m_notch->phase(), Phase::Success);
        QTRY_COMPARE(m_ui->h.task(second)->video->quality, VideoQuality::audioMP3);
        QCOMPARE(m_ui->h.task(second)->category, FileCategory::music);
        QVERIFY(m_ui->h.manager->qualityPrompts().isEmpty());
        QVERIFY(promptDialogs().isEmpty());
    }

    // While a drag is on, or with the island switched off, a video asks in a window,
    // and its question stays there when the island is free again.
    void qualityQuestionInAWindow_data()
    {
        QTest::addColumn<bool>("dragging");
        QTest::newRow("island busy with a drag") << true;
        QTest::newRow("island off") << false;
    }

    void qualityQuestionInAWindow()
    {
        QFETCH(bool, dragging);
        QVERIFY(start());
        if (dragging)
            m_monitor->drag({u"text/plain"_s});
        else
            m_notch->stop();
        const QUuid id = addedVideo(u"windowed"_s);
        QTRY_COMPARE(promptDialogs().size(), 1);
        QCOMPARE(m_notch->phase(), dragging ? Phase::Ready : Phase::Collapsed);
        if (dragging) {
            m_monitor->release();
            m_ui->h.clock.advance(NotchDropController::dragEndDelay);
            QCOMPARE(m_notch->phase(), Phase::Collapsed);
        }
        // Asked again as another video queues up, it stays one question in one place.
        addedVideo(u"another"_s);
        QTest::qWait(50);
        QCOMPARE(promptDialogs().size(), 1);
        QCOMPARE(m_notch->phase(), Phase::Collapsed);
        QCOMPARE(m_ui->h.manager->qualityPrompts().first(), id);
        QCOMPARE(m_ui->h.status(id), DownloadStatus::queued);
    }
};

QTEST_MAIN(TestIsland)
#include "tst_island.moc"
