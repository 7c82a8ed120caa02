// The drop zone on a private Xvfb, as a person uses it: another program drags a
// link (a real XDND drag) that xdotool moves across the screen and lets go
// elsewhere; the pointer rests at the top edge and moves away. The controller
// watches through X11 alone.
#include "ClipboardOwner.h"
#include "XvfbTestMain.h"
#include "app/DropZone.h"
#include "app/IslandPanel.h"
#include "platform/desktop/X11DragMonitor.h"
#include "ui/UiHarness.h"
#include "ui/UiModule.h"

#include <QQmlEngine>
#include <QMimeData>
#include <QQuickWindow>
#include <QRasterWindow>
#include <QtTest>

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;
using Phase = NotchDropController::Phase;

namespace {

bool pointer(const QStringList& steps)
{
    return runX(u"xdotool"_s, steps);
}

// Another program that starts a drag of `links` when pressed, and says whether
// the drop was taken.
class DragSource
{
public:
    ~DragSource()
    {
        m_process.kill();
        m_process.waitForFinished(1000);
    }

    bool start(const QStringList& links)
    {
        m_process.setProgram(QStringLiteral(VEXLO_DRAG_SOURCE));
        m_process.setArguments(links);
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start();
        return nextLine() == "ready";
    }

    QByteArray nextLine()
    {
        if (!QTest::qWaitFor([&] { return m_process.canReadLine() || m_process.state() == QProcess::NotRunning; },
                             20000))
            return {};
        return m_process.readLine().trimmed();
    }

private:
    QProcess m_process;
};

// A window of another kind that takes dropped links.
class DropTarget final : public QRasterWindow
{
public:
    QList<QUrl> dropped;

protected:
    bool event(QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove:
            static_cast<QDropEvent*>(event)->acceptProposedAction();
            return true;
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            dropped = drop->mimeData()->urls();
            drop->acceptProposedAction();
            return true;
        }
        default:
            return QRasterWindow::event(event);
        }
    }
};

} // namespace

class TestDropZone : public QObject
{
    Q_OBJECT

    FixtureServer m_files;
    QTemporaryDir m_folder;
    QString m_torrent;
    std::unique_ptr<UiHarness> m_ui;
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<X11DragMonitor> m_monitor;
    std::unique_ptr<NotchDropController> m_notch;
    IslandPanel* m_panel = nullptr;

    ManagerHarness& h() { return m_ui->h; }
    Phase phase() const { return m_notch->phase(); }
    // Presses on the drag source and moves across the screen to `to`, in steps.
    bool dragTo(QPoint to)
    {
        if (!pointer({u"mousemove"_s, u"60"_s, u"40"_s, u"mousedown"_s, u"1"_s}))
            return false;
        for (int step = 1; step <= 4; ++step) {
            const QPoint at = QPoint(60, 40) + (to - QPoint(60, 40)) * step / 4;
            QTest::qWait(40);
            if (!pointer({u"mousemove"_s, QString::number(at.x()), QString::number(at.y())}))
                return false;
        }
        return true;
    }

    bool release() { return pointer({u"mouseup"_s, u"1"_s}); }

private slots:
    void initTestCase()
    {
        QVERIFY2(m_files.start(u"fileserver.py"_s), qPrintable(m_files.errorString()));
        QVERIFY(m_folder.isValid());
        const QString payload = m_folder.filePath(u"payload.bin"_s);
        QVERIFY(ManagerHarness::write(payload, FixtureServer::generatedContent(u"payload.bin"_s, 4096)));
        m_torrent = m_folder.filePath(u"Payload.torrent"_s);
        QString error;
        QVERIFY2(FixtureServer::run(u"torrentkit.py"_s,
                                    {u"make"_s, u"--file"_s, payload, u"--tracker"_s,
                                     u"http://127.0.0.1:9/announce"_s, u"--out"_s, m_torrent},
                                    nullptr, &error),
                 qPrintable(error));
    }

    void init()
    {
        m_ui = std::make_unique<UiHarness>();
        QVERIFY(m_ui->boot());
        m_engine = std::make_unique<QQmlEngine>();
        UiModule::prepare(*m_engine);
        m_monitor = std::make_unique<X11DragMonitor>();
        QVERIFY2(m_monitor->isAvailable(), qPrintable(m_monitor->unavailableReason()));
        m_notch = std::make_unique<NotchDropController>(
            *m_monitor,
            [this](std::function<void()> screenChanged) {
                auto panel = std::make_unique<IslandPanel>(*m_engine, *m_notch, std::move(screenChanged));
                m_panel = panel.get();
                return panel;
            },
            *h().manager, h().clock);
        m_notch->start();
        QVERIFY(m_panel && m_panel->window());
        QCOMPARE(m_panel->screen(), std::optional(QRect(0, 0, 800, 600)));
    }

    void cleanup()
    {
        pointer({u"mouseup"_s, u"1"_s});
        m_notch.reset();
        m_monitor.reset();
        m_engine.reset();
        m_ui.reset();
    }

    void aDragElsewhereLeavesTheIslandAsItWas()
    {
        DragSource source;
        QVERIFY(source.start({m_files.url(u"/gen/elsewhere.bin?size=1000"_s).toString()}));
        QVERIFY(dragTo({600, 450}));
        QTRY_COMPARE(phase(), Phase::Ready);
        QVERIFY(release());
        QCOMPARE(source.nextLine(), "refused");
        // The release reaches the zone however the dragging program holds the pointer.
        QVERIFY(h().until([&] { return phase() == Phase::Collapsed; }, 50ms, 10s));
        h().clock.advance(NotchDropController::hideDelay);
        QTRY_VERIFY(!m_panel->isVisible());
        QVERIFY(h().manager->tasks().isEmpty());
    }

    // A link and a .torrent file, dragged from another program onto the island.
    void aDropOnTheIslandIsAdded_data()
    {
        QTest::addColumn<bool>("torrent");
        QTest::addColumn<QString>("detail");
        QTest::newRow("a link") << false << u"Documents"_s;
        QTest::newRow("a torrent file") << true << u"Torrent"_s;
    }

    void aDropOnTheIslandIsAdded()
    {
        QFETCH(bool, torrent);
        QFETCH(QString, detail);
        const QUrl dragged = torrent ? QUrl::fromLocalFile(m_torrent) : m_files.url(u"/gen/dropped.pdf?size=2000"_s);
        DragSource source;
        QVERIFY(source.start({dragged.toString()}));
        QVERIFY(dragTo({400, 300}));
        QTRY_COMPARE(phase(), Phase::Ready);
        QVERIFY(pointer({u"mousemove"_s, u"400"_s, u"30"_s}));
        QTest::qWait(40);
        QVERIFY(pointer({u"mousemove"_s, u"402"_s, u"32"_s}));
        QTRY_COMPARE(phase(), Phase::Targeted);
        QVERIFY(release());
        QCOMPARE(source.nextLine(), "dropped");
        QTRY_COMPARE(phase(), Phase::Success);
        QCOMPARE(m_notch->detail(), detail);
        QCOMPARE(h().manager->tasks().size(), 1);
        if (!torrent) {
            const QUuid id = h().manager->tasks().first().id;
            QVERIFY(h().until([&] { return h().task(id)->status == DownloadStatus::completed; }, 50ms, 20s));
        }
    }

    // The panel is far larger than the island in it; around the island, drops reach
    // the window below as if the panel were not there.
    void aDropBesideTheIslandReachesTheWindowBelow()
    {
        DropTarget below;
        below.setGeometry(0, 0, 800, 600);
        below.show();
        QVERIFY(QTest::qWaitForWindowExposed(&below));
        DragSource source;
        QVERIFY(source.start({m_files.url(u"/gen/beside.bin?size=2000"_s).toString()}));
        QVERIFY(dragTo({400, 300}));
        QTRY_COMPARE(phase(), Phase::Ready);
        QVERIFY(m_panel->isVisible());
        QCOMPARE(m_panel->window()->geometry(), QRect(140, 0, 520, 260));
        QVERIFY(pointer({u"mousemove"_s, u"400"_s, u"200"_s}));
        QTest::qWait(40);
        QVERIFY(pointer({u"mousemove"_s, u"402"_s, u"202"_s}));
        QTest::qWait(40);
        QCOMPARE(phase(), Phase::Ready);
        QVERIFY(release());
        QCOMPARE(source.nextLine(), "dropped");
        QCOMPARE(below.dropped, QList {m_files.url(u"/gen/beside.bin?size=2000"_s)});
        QVERIFY(h().manager->tasks().isEmpty());
    }

    void restingAtTheTopOpensTheList()
    {
        QVERIFY(pointer({u"mousemove"_s, u"400"_s, u"300"_s}));
        QVERIFY(pointer({u"mousemove"_s, u"400"_s, u"1"_s}));
        QVERIFY(h().until([&] { return phase() == Phase::Status; }, 20ms, 10s));
        QVERIFY(m_panel->isVisible());
        QVERIFY(!m_panel->window()->flags().testFlag(Qt::WindowTransparentForInput));
        QCOMPARE(m_panel->window()->geometry(), QRect(140, 0, 520, 260));

        // Over the list it stays; away from it, it goes.
        QVERIFY(pointer({u"mousemove"_s, u"420"_s, u"150"_s}));
        QTest::qWait(50);
        h().clock.advance(2s);
        QCOMPARE(phase(), Phase::Status);
        QVERIFY(pointer({u"mousemove"_s, u"400"_s, u"450"_s}));
        QTest::qWait(50);
        h().clock.advance(NotchDropController::statusCheckInterval);
        QCOMPARE(phase(), Phase::Collapsed);
        QVERIFY(m_panel->window()->flags().testFlag(Qt::WindowTransparentForInput));
        h().clock.advance(NotchDropController::hideDelay);
        QTRY_VERIFY(!m_panel->isVisible());
    }

    void theSettingTurnsItOnAndOff()
    {
        m_notch.reset();
        h().settings.setNotchDropEnabled(false);
        DropZone zone(h().settings, *h().manager, h().clock, *m_engine);
        zone.start();
        QVERIFY(!zone.controller().isStarted());
        h().settings.setNotchDropEnabled(true);
        QVERIFY(zone.controller().isStarted());
        QVERIFY(zone.controller().askQuality(QUuid::createUuid(), u"A clip"_s, VideoQuality::best));
        h().settings.setNotchDropEnabled(false);
        QVERIFY(!zone.controller().isStarted());
        QCOMPARE(zone.controller().phase(), Phase::Collapsed);
    }
};

VEXLO_XVFB_TEST_MAIN(TestDropZone)
#include "tst_dropzone.moc"
