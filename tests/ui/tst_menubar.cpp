// The tray item and its panel on a real download manager, offscreen: where the
// panel goes, the icon and tooltip that follow the speed, the menu's entries, the
// ways the panel opens and closes, and what the panel lists and does, driven
// through its accessibility tree as a screen reader would.
#include "QuickFinder.h"
#include "UiHarness.h"
#include "app/MenuBarPresenter.h"
#include "app/PanelPlacement.h"
#include "engines/updates/UpdaterController.h"
#include "intake/ClipboardWatcher.h"
#include "intake/IntakeFakes.h"
#include "platform/desktop/Compositing.h"
#include "ui/Fmt.h"
#include "ui/MenuBarModel.h"
#include "ui/UiModule.h"

#include <QAbstractItemModelTester>
#include <QAccessible>
#include <QCursor>
#include <QPainter>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QScreen>
#include <QSignalSpy>
#include <QtTest>

using namespace Qt::Literals::StringLiterals;
using namespace QuickFinder;

namespace {

// Depth-first, pre-order search of the accessible tree: a matching node wins over its descendants,
// and invisible nodes are never returned. A null node yields null.
QAccessibleInterface* findAccessible(QAccessibleInterface* node, QAccessible::Role role, const QString& name)
{
    if (!node)
        return nullptr;
    if (node->role() == role && node->text(QAccessible::Name) == name && !node->state().invisible)
        return node;
    for (int i = 0; i < node->childCount(); ++i) {
        if (QAccessibleInterface* found = findAccessible(node->child(i), role, name))
            return found;
    }
    return nullptr;
}

// The button's press action, as a screen reader triggers it; false when no shown
// button has that name.
bool press(QQuickWindow* window, const QString& name)
{
    // The search starts from the window's root accessible interface, so anything in the window can
    // be reached.
    QAccessibleInterface* button =
        findAccessible(QAccessible::queryAccessibleInterface(window), QAccessible::Button, name);
    if (!button || !button->actionInterface())
        return false;
    // The press goes through the accessibility action, not a mouse event, so it works whatever the
    // button's position on screen.
    button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    return true;
}

// How many pixels of the icon stand out from a panel of `background`.
int standingOut(const QIcon& icon, const QColor& background)
{
    // A 22×22 canvas filled with the background, with the icon painted over it.
    QImage panel(22, 22, QImage::Format_ARGB32);
    panel.fill(background);
    QPainter painter(&panel);
    icon.paint(&painter, panel.rect());
    painter.end();
    int count = 0;
    for (int y = 0; y < panel.height(); ++y) {
        for (int x = 0; x < panel.width(); ++x) {
            const QColor pixel = panel.pixelColor(x, y);
            // Counts pixels whose HSL lightness, on a 0–255 scale, is more than 100 away from the
            // background's. On white (255), only pixels darker than 155 count.
            if (std::abs(pixel.lightness() - background.lightness()) > 100)
                ++count;
        }
    }
    return count;
}

// A compositor that starts and stops when the test says.
class SwitchedCompositing final : public Compositing
{
public:
    using Compositing::setActive;
};

// The panel's pixel at `point`, as the window itself draws it.
QColor pixelOf(QQuickWindow* window, QPoint point)
{
    // Reads from a fresh render of the scene, not from the screen.
    return window->grabWindow().pixelColor(point);
}

// Paused unfinished tasks come first, then completed ones, each numbered from 1. For example,
// seeded(2, 1) gives running1.bin, running2.bin and done1.zip.
QList<DownloadTask> seeded(int unfinished, int completed)
{
    QList<DownloadTask> tasks;
    for (int i = 1; i <= unfinished; ++i)
        tasks << UiHarness::task(u"running%1.bin"_s.arg(i), DownloadStatus::paused, FileCategory::others);
    for (int i = 1; i <= completed; ++i)
        tasks << UiHarness::task(u"done%1.zip"_s.arg(i), DownloadStatus::completed, FileCategory::archives);
    return tasks;
}

} // namespace

// Each test that needs a manager calls start itself, since there is no init; cleanup tears
// everything down. The compositor is a member that lives across tests and is reset in stop.
class TestMenuBar : public QObject
{
    Q_OBJECT

    QTemporaryDir m_served;
    FixtureServer m_server;
    std::unique_ptr<UiHarness> m_ui;
    // Fake clipboard input for the watcher; m_target records what the watcher hands on.
    FakeClipboardSource m_copied;
    RecordingTarget m_target;
    RecordingAnnouncer m_announcer;
    std::unique_ptr<ClipboardWatcher> m_watcher;
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<UpdaterController> m_updater;
    std::unique_ptr<MenuBarModel> m_model;
    // Declared before m_presenter so it outlives the presenter that refers to it.
    SwitchedCompositing m_compositing;
    std::unique_ptr<MenuBarPresenter> m_presenter;

    QString link(const QString& pathAndQuery) const { return m_server.url(pathAndQuery).toString(); }

    bool start(const QList<DownloadTask>& tasks = {})
    {
        stop();
        m_ui = std::make_unique<UiHarness>();
        // Tasks are stored before boot so the manager starts with them.
        if (!m_ui->seed(tasks) || !m_ui->boot())
            return false;
        attach();
        return true;
    }

    // The tray item and its panel on the harness's manager.
    void attach()
    {
        // The watcher reads the fake clipboard and gives accepted links to m_target.
        m_watcher = std::make_unique<ClipboardWatcher>(m_copied, m_ui->h.settings, m_target, m_announcer, m_ui->h.clock);
        m_engine = std::make_unique<QQmlEngine>();
        UiModule::prepare(*m_engine);
        // Built on the harness's scripted prompter, which records what it is told.
        m_updater = std::make_unique<UpdaterController>(m_ui->h.prompter);
        m_model = std::make_unique<MenuBarModel>(*m_ui->context, m_watcher.get(), nullptr);
        // Made last, because it takes references to the engine, context, model, updater and
        // compositor.
        m_presenter = std::make_unique<MenuBarPresenter>(*m_engine, *m_ui->context, *m_model, *m_updater,
                                                         m_compositing);
    }

    void stop()
    {
        // The presenter goes first, since it refers to everything reset after it.
        m_presenter.reset();
        m_model.reset();
        m_updater.reset();
        m_engine.reset();
        m_watcher.reset();
        m_ui.reset();
        // The next test starts with no compositor, whatever this one set.
        m_compositing.setActive(false);
    }

    QQuickWindow* openPanel()
    {
        // Calls show, then waits for the panel to be exposed; the presenter hands back the same
        // panel object across openings.
        m_presenter->show();
        QQuickWindow* panel = m_presenter->panel();
        return panel && QTest::qWaitForWindowExposed(panel) ? panel : nullptr;
    }

    QStringList rowTitles() const
    {
        QStringList titles;
        // Hidden rows are left out, so a delegate kept but not shown does not count.
        for (QQuickItem* row : all(m_presenter->panel(), u"panelRow"_s)) {
            if (row->isVisible())
                titles << row->property("title").toString();
        }
        return titles;
    }

    QString shownText(const QString& name) const
    {
        QQuickItem* item = find(m_presenter->panel(), name);
        // Empty when the item is absent; that is why a missing panelMore compares equal to an
        // empty string in listOfThePanel.
        return item ? item->property("text").toString() : QString();
    }

    QString status(const QString& source) const
    {
        // Reads the manager's own state rather than the panel's, as a raw string such as paused.
        for (const DownloadTask& task : m_ui->h.manager->tasks()) {
            if (task.source == source)
                return rawValue(task.status);
        }
        return {};
    }

private slots:
    void initTestCase()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QQuickStyle::setStyle(u"Fusion"_s);
        // Accessibility must be active for press to find any interface.
        QAccessible::setActive(true);
        QVERIFY(m_served.isValid());
        QVERIFY2(m_server.start(u"fileserver.py"_s, {u"--root"_s, m_served.path()}), qPrintable(m_server.errorString()));
    }

    void cleanup() { stop(); }

    void placement_data()
    {
        QTest::addColumn<QRect>("anchor");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<int>("height");
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<bool>("below");

        const QRect underTopBar(0, 28, 1280, 772);
        const QRect overBottomBar(0, 0, 1280, 772);
        // Centred: the icon's centre x is 611, and 611 − 272 / 2 = 475.
        QTest::newRow("icon in the middle of a top bar: centred under it")
            << QRect(600, 3, 22, 22) << underTopBar << 200 << QRect(475, 31, 272, 200) << true;
        // Right edge: 1000 + 272 = 1272, which is 8 inside the available right edge at 1280.
        QTest::newRow("icon near the right edge: 8 inside the screen")
            << QRect(1250, 3, 22, 22) << underTopBar << 200 << QRect(1000, 31, 272, 200) << true;
        QTest::newRow("icon at the left edge: 8 inside the screen")
            << QRect(2, 3, 22, 22) << underTopBar << 200 << QRect(8, 31, 272, 200) << true;
        // Bottom bar: the panel ends at 470 + 300 = 770, above the icon at y 776, and `below` is
        // false.
        QTest::newRow("icon on a bottom bar: the panel stands above it")
            << QRect(1200, 776, 22, 22) << overBottomBar << 300 << QRect(1000, 470, 272, 300) << false;
        // Tall panel: 360 + 440 = 800, the screen's bottom; x is 600 − 136 = 464.
        QTest::newRow("pointer mid-screen, tall panel: kept inside")
            << QRect(600, 390, 1, 1) << QRect(0, 0, 1280, 800) << 440 << QRect(464, 360, 272, 440) << true;
        // 280 wide: keeping 8 free on the right puts x at 280 − 8 − 272 = 0, so the left margin is
        // lost.
        QTest::newRow("narrow screen: the right margin wins over the left")
            << QRect(250, 3, 22, 22) << QRect(0, 28, 280, 772) << 200 << QRect(0, 31, 272, 200) << true;
    }

    void placement()
    {
        QFETCH(QRect, anchor);
        QFETCH(QRect, available);
        QFETCH(int, height);
        QFETCH(QRect, frame);
        QFETCH(bool, below);
        const PanelPlacement::Placement placed = PanelPlacement::place(anchor, available, height);
        QCOMPARE(placed.frame, frame);
        QCOMPARE(placed.below, below);
    }

    // fittedHeight clamps to the range 110–440 and rounds a fraction up: 0, −3 and 80 give 110,
    // 250.2 gives 251, and 1200 gives 440.
    void heightsAndRefitting()
    {
        QCOMPARE(PanelPlacement::fittedHeight(0), 110);
        QCOMPARE(PanelPlacement::fittedHeight(-3), 110);
        QCOMPARE(PanelPlacement::fittedHeight(80), 110);
        QCOMPARE(PanelPlacement::fittedHeight(250.2), 251);
        QCOMPARE(PanelPlacement::fittedHeight(1200), 440);

        const QRect screen(0, 28, 1280, 772);
        // Under a top bar the top edge stays; over a bottom bar the bottom edge does.
        const PanelPlacement::Placement under {QRect(1000, 31, 272, 200), true};
        // Top edge 31 kept: 31 + 440 = 471 still fits above the screen's bottom at 800.
        QCOMPARE(PanelPlacement::refit(under, screen, 440), QRect(1000, 31, 272, 440));
        const PanelPlacement::Placement over {QRect(1000, 570, 272, 200), false};
        // Bottom edge 770 kept: 570 + 200 = 770 = 470 + 300.
        QCOMPARE(PanelPlacement::refit(over, QRect(0, 0, 1280, 772), 300), QRect(1000, 470, 272, 300));
        // Growing past the screen's end moves the panel back inside.
        const PanelPlacement::Placement low {QRect(10, 600, 272, 110), true};
        // 600 + 300 = 900 would pass 800, so the panel moves up to 500.
        QCOMPARE(PanelPlacement::refit(low, screen, 300), QRect(10, 500, 272, 300));
    }

    void ownIconsReadOnLightAndDarkPanels()
    {
        QVERIFY(start());
        for (const bool active : {false, true}) {
            const QIcon& icon = m_presenter->icon(active);
            QVERIFY(!icon.isNull());
            // More than 25 contrasting pixels out of 484 count as readable.
            QVERIFY2(standingOut(icon, Qt::white) > 25, active ? "active on white" : "idle on white");
            QVERIFY2(standingOut(icon, QColor(0x20, 0x20, 0x20)) > 25, active ? "active on dark" : "idle on dark");
        }
        const QImage idle = m_presenter->icon(false).pixmap(22, 22).toImage();
        const QImage active = m_presenter->icon(true).pixmap(22, 22).toImage();
        // The active icon must look different from the idle one, not just be another object.
        QVERIFY(idle != active);
    }

    void itemFollowsTheSpeedAndItsMenuActs()
    {
        QVERIFY(start());
        QSystemTrayIcon& tray = m_presenter->trayIcon();
        // Equal cache keys mean the tray shows the very icon the presenter made.
        QCOMPARE(tray.icon().cacheKey(), m_presenter->icon(false).cacheKey());
        QCOMPARE(tray.toolTip(), u"Vexlo"_s);

        QMenu& menu = m_presenter->menu();
        QStringList entries;
        for (const QAction* action : menu.actions())
            entries << (action->isSeparator() ? u"—"_s : action->text());
        QCOMPARE(entries, (QStringList {u"Open Vexlo"_s, u"Open Downloads Folder"_s, u"—"_s, u"Pause All"_s,
                                        u"Resume All"_s, u"—"_s, u"Check for Updates…"_s, u"Settings…"_s, u"—"_s,
                                        u"Quit Vexlo"_s}));
        const auto action = [&](const QString& text) {
            for (QAction* entry : menu.actions()) {
                if (entry->text() == text)
                    return entry;
            }
            return static_cast<QAction*>(nullptr);
        };
        // PortableText gives the same spelling on every platform.
        QCOMPARE(action(u"Settings…"_s)->shortcut().toString(QKeySequence::PortableText), u"Ctrl+,"_s);
        QCOMPARE(action(u"Quit Vexlo"_s)->shortcut().toString(QKeySequence::PortableText), u"Ctrl+Q"_s);

        // A download with a measurable speed: active icon, the speed in the tooltip.
        const QString slow = link(u"/gen/tray/slow.iso?size=8000000&rate=150000"_s);
        QVERIFY(m_ui->h.add(slow).hasTask());
        // Waits until a nonzero speed has been measured, since the icon and tooltip switch on it.
        QVERIFY(m_ui->h.until([&] { return m_ui->h.manager->totalDownloadSpeed() > 0; }));
        QCOMPARE(tray.icon().cacheKey(), m_presenter->icon(true).cacheKey());
        // The tooltip appends the formatted total speed after a middle dot.
        QCOMPARE(tray.toolTip(), u"Vexlo · "_s + Fmt::speed(m_ui->h.manager->totalDownloadSpeed()));

        // Pause All and Resume All act on the real download; the icon goes idle meanwhile.
        action(u"Pause All"_s)->trigger();
        QVERIFY(m_ui->h.until([&] { return status(slow) == u"paused"_s; }));
        QVERIFY(m_ui->h.until([&] { return m_ui->h.manager->totalDownloadSpeed() == 0; }));
        QCOMPARE(tray.icon().cacheKey(), m_presenter->icon(false).cacheKey());
        QCOMPARE(tray.toolTip(), u"Vexlo"_s);
        action(u"Resume All"_s)->trigger();
        QVERIFY(m_ui->h.until([&] { return status(slow) == u"downloading"_s; }));

        QSignalSpy windows(m_ui->context.get(), &AppContext::windowRequested);
        action(u"Open Vexlo"_s)->trigger();
        action(u"Settings…"_s)->trigger();
        // Both entries go through the context's windowRequested, with ids main and settings.
        QCOMPARE(windows.size(), 2);
        QCOMPARE(windows.at(0).first().toString(), u"main"_s);
        QCOMPARE(windows.at(1).first().toString(), u"settings"_s);

        action(u"Open Downloads Folder"_s)->trigger();
        // The fake file manager records each folder it was asked to open.
        QCOMPARE(m_ui->h.fileManager.opened, QStringList {m_ui->h.settings.baseFolderPath()});

        action(u"Check for Updates…"_s)->trigger();
        // The updater tells the user through the harness prompter, which records the message.
        QCOMPARE(m_ui->h.prompter.informed, QStringList {u"Updates are off in test builds"_s});

        QSignalSpy quit(m_presenter.get(), &MenuBarPresenter::quitRequested);
        action(u"Quit Vexlo"_s)->trigger();
        // Quit only emits quitRequested; nothing quits the test process.
        QCOMPARE(quit.size(), 1);
    }

    void panelOpensClosesAndFits()
    {
        QVERIFY(start());
        QSystemTrayIcon& tray = m_presenter->trayIcon();
        // The offscreen tray gives no icon geometry: the panel goes by the pointer.
        QCursor::setPos(600, 12);
        // Emitting activated directly stands for a click on the tray icon.
        emit tray.activated(QSystemTrayIcon::Trigger);
        QQuickWindow* panel = m_presenter->panel();
        QVERIFY(panel);
        QVERIFY(QTest::qWaitForWindowExposed(panel));
        QVERIFY(m_presenter->isPanelOpen());
        // The expected frame repeats the presenter's sum: the content's fittingHeight is fitted,
        // then placed against a 1×1 anchor at the pointer.
        const int height = PanelPlacement::fittedHeight(panel->property("fittingHeight").toReal());
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        QCOMPARE(panel->geometry(),
                 PanelPlacement::place(QRect(QCursor::pos(), QSize(1, 1)), available, height).frame);
        QVERIFY(panel->height() > 110);
        QVERIFY(panel->height() < 440);
        // The panel fades in, so opacity reaches 1 only after a while.
        QTRY_COMPARE(panel->opacity(), 1.0);

        // A second click on the icon closes it.
        emit tray.activated(QSystemTrayIcon::Trigger);
        // The open flag drops at once, while the window hides later.
        QVERIFY(!m_presenter->isPanelOpen());
        QTRY_VERIFY(!panel->isVisible());

        // Escape.
        QVERIFY(openPanel());
        QTest::keyClick(panel, Qt::Key_Escape);
        QTRY_VERIFY(!panel->isVisible());

        // A right click on the icon: the tray shows the menu and the panel goes.
        QVERIFY(openPanel());
        emit tray.activated(QSystemTrayIcon::Context);
        QTRY_VERIFY(!panel->isVisible());

        // A click elsewhere closes it, and a click on the icon that did so does not
        // open it again.
        QVERIFY(openPanel());
        // A press outside the panel, followed by the tray activation the same click produces, must
        // not open it again.
        QTest::mousePress(panel, Qt::LeftButton, {}, QPoint(-30, 40));
        emit tray.activated(QSystemTrayIcon::Trigger);
        QTRY_VERIFY(!panel->isVisible());
        QVERIFY(!m_presenter->isPanelOpen());
        // Later clicks on the icon open it as usual.
        QTest::qWait(400);
        emit tray.activated(QSystemTrayIcon::Trigger);
        QVERIFY(m_presenter->isPanelOpen());

        // Another window taking the focus closes it.
        QVERIFY(QTest::qWaitForWindowActive(panel));
        QWindow elsewhere;
        elsewhere.resize(100, 100);
        elsewhere.show();
        elsewhere.requestActivate();
        QTRY_VERIFY(!panel->isVisible());

        // Content that grows while the panel is open grows it downwards from its top edge.
        QVERIFY(openPanel());
        const QRect before = panel->geometry();
        // Two pending links bring up the clipboard banner and make the content taller.
        m_watcher->setPendingLinks({link(u"/gen/tray/one.zip"_s), link(u"/gen/tray/two.zip"_s)});
        QTRY_VERIFY(panel->height() > before.height());
        // The top edge is kept while the height grows.
        QCOMPARE(panel->y(), before.y());
        QCOMPARE(panel->height(), PanelPlacement::fittedHeight(panel->property("fittingHeight").toReal()));
    }

    void panelFormFollowsTheCompositor()
    {
        QVERIFY(start());
        // A compositor already running when the panel is first made.
        m_compositing.setActive(true);
        QQuickWindow* panel = openPanel();
        QVERIFY(panel);
        QVERIFY(panel->requestedFormat().alphaBufferSize() >= 8);
        // The window's picture has no alpha channel: what is transparent comes out
        // black, what is see-through darker than the opaque colour.
        const QColor black(Qt::black);
        const QColor window = QGuiApplication::palette().color(QPalette::Window);
        const QPoint corner(1, 1);
        // A point in the middle, 30 pixels above the bottom edge.
        const QPoint inside(panel->width() / 2, panel->height() - 30);
        QCOMPARE(pixelOf(panel, corner), black);
        const QColor seeThrough = pixelOf(panel, inside);
        // See-through paint is darker than the window colour but keeps over three quarters of its
        // lightness: with a lightness of 200, it must fall between 150 and 199.
        QVERIFY2(seeThrough.lightness() < window.lightness() && seeThrough.lightness() > window.lightness() * 3 / 4,
                 qPrintable(seeThrough.name()));

        // It stops while the panel is open: the panel turns square and opaque,
        // with a frame to the edge.
        m_compositing.setActive(false);
        // Without a compositor the interior and the former corner both show the plain window
        // colour.
        QTRY_COMPARE(pixelOf(panel, inside), window);
        QCOMPARE(pixelOf(panel, corner), window);
        const QColor frame = pixelOf(panel, QPoint(0, 0));
        // The outermost pixel is the frame, which is neither the window colour nor transparent
        // black.
        QVERIFY2(frame != window && frame != black, qPrintable(frame.name()));

        // And back, without the panel being made again.
        QQuickWindow* same = panel;
        m_compositing.setActive(true);
        QTRY_COMPARE(pixelOf(panel, corner), black);
        // Switching back changes the same panel object rather than making a new one.
        QCOMPARE(m_presenter->panel(), same);
    }

    void listOfThePanel_data()
    {
        QTest::addColumn<int>("unfinished");
        QTest::addColumn<int>("completed");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("more");

        // Two unfinished tasks leave room for one finished row, up to three rows in all.
        QTest::newRow("little runs: finished ones fill up to three rows")
            << 2 << 4 << QStringList {u"running1.bin"_s, u"running2.bin"_s, u"done1.zip"_s} << QString();
        // Four unfinished already pass three, so no finished task is shown.
        QTest::newRow("four running: no finished one")
            << 4 << 2
            << QStringList {u"running1.bin"_s, u"running2.bin"_s, u"running3.bin"_s, u"running4.bin"_s} << QString();
        // At most five rows; the other two are counted in the overflow button.
        QTest::newRow("seven running: five, and the rest in the main window")
            << 7 << 1
            << QStringList {u"running1.bin"_s, u"running2.bin"_s, u"running3.bin"_s, u"running4.bin"_s,
                            u"running5.bin"_s}
            << u"2 more in Vexlo"_s;
        QTest::newRow("nothing at all: the empty state") << 0 << 0 << QStringList() << QString();
    }

    void listOfThePanel()
    {
        QFETCH(int, unfinished);
        QFETCH(int, completed);
        QFETCH(QStringList, rows);
        QFETCH(QString, more);

        QVERIFY(start(seeded(unfinished, completed)));
        QQuickWindow* panel = openPanel();
        QVERIFY(panel);
        QTRY_COMPARE(rowTitles(), rows);
        // The empty marker exists exactly when no row is listed.
        QCOMPARE(find(panel, u"panelEmpty"_s) != nullptr, rows.isEmpty());
        QCOMPARE(shownText(u"panelMore"_s), more);
        // Without an overflow button there is nothing more to press.
        if (more.isEmpty())
            return;
        // The rest are in the main window.
        QSignalSpy windows(m_ui->context.get(), &AppContext::windowRequested);
        // The overflow button is found by its shown text, which is its accessible name.
        QVERIFY(press(panel, more));
        QCOMPARE(windows.size(), 1);
        QCOMPARE(windows.first().first().toString(), u"main"_s);
        QTRY_VERIFY(!panel->isVisible());
    }

    void listFollowsTheDownloads()
    {
        QVERIFY(start(seeded(2, 2)));
        // The proxy's own bookkeeping stays sound through inserts, status changes and removals.
        QAbstractItemModelTester tester(m_model->tasks(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QQuickWindow* panel = openPanel();
        QVERIFY(panel);
        QTRY_COMPARE(rowTitles(), (QStringList {u"running1.bin"_s, u"running2.bin"_s, u"done1.zip"_s}));
        // A new download comes first and takes the finished one's row, even once it
        // has finished itself.
        const QString fresh = link(u"/gen/tray/fresh.bin?size=300000"_s);
        const AddOutcome added = m_ui->h.add(fresh);
        QVERIFY(added.hasTask());
        QTRY_COMPARE(rowTitles(), (QStringList {u"fresh.bin"_s, u"running1.bin"_s, u"running2.bin"_s}));
        QVERIFY(m_ui->h.until([&] { return status(fresh) == u"completed"_s; }));
        QTRY_COMPARE(rowTitles(), (QStringList {u"fresh.bin"_s, u"running1.bin"_s, u"running2.bin"_s}));
        // Once it leaves the list, the older finished one is back.
        m_ui->context->actions()->remove(m_ui->h.manager->tasks().first().id.toString(), false);
        QTRY_COMPARE(rowTitles(), (QStringList {u"running1.bin"_s, u"running2.bin"_s, u"done1.zip"_s}));
    }

    void statusLineAndClipboardBanner()
    {
        QVERIFY(start());
        QQuickWindow* panel = openPanel();
        QVERIFY(panel);
        // With nothing running and no links pending, the status line reads Ready and no banner
        // shows.
        QCOMPARE(shownText(u"panelStatus"_s), u"Ready"_s);
        QVERIFY(!find(panel, u"clipboardBanner"_s));

        const QString first = link(u"/gen/tray/copied1.zip?size=1000"_s);
        m_watcher->setPendingLinks({first});
        QTRY_VERIFY(find(panel, u"clipboardBanner"_s));
        QCOMPARE(shownText(u"clipboardPrompt"_s), u"Download the copied link?"_s);
        m_watcher->setPendingLinks({first, link(u"/gen/tray/copied2.zip?size=1000"_s)});
        // The prompt changes with the count of pending links.
        QCOMPARE(shownText(u"clipboardPrompt"_s), u"Download 2 copied links?"_s);

        // Dismiss lets them go without a download.
        QVERIFY(press(panel, u"Dismiss"_s));
        QVERIFY(m_watcher->pendingLinks().isEmpty());
        QTRY_VERIFY(!find(panel, u"clipboardBanner"_s));
        QVERIFY(m_target.added.isEmpty());

        // Download hands them to the watcher's target.
        m_watcher->setPendingLinks({first});
        QTRY_VERIFY(find(panel, u"clipboardBanner"_s));
        QVERIFY(press(panel, u"Download"_s));
        // Download passes the pending links to the watcher's target.
        QTRY_COMPARE(m_target.addedUrls(), QStringList {first});
        QTRY_VERIFY(!find(panel, u"clipboardBanner"_s));

        // Two downloads that have stopped sending: active, with no speed to show.
        const QString stalledA = link(u"/gen/tray/stalledA.bin?size=400000&stall=60"_s);
        const QString stalledB = link(u"/gen/tray/stalledB.bin?size=400000&stall=60"_s);
        QVERIFY(m_ui->h.add(stalledA).hasTask());
        QVERIFY(m_ui->h.add(stalledB).hasTask());
        // Polls every 100 ms for up to 40 s. With no speed measured, the text after the middle dot
        // stays empty.
        QVERIFY2(m_ui->h.until([&] { return shownText(u"panelStatus"_s) == u"2 active · "_s; },
                               std::chrono::milliseconds(100), std::chrono::seconds(40)),
                 qPrintable(shownText(u"panelStatus"_s)));
    }

    void engineTroubleShowsInItsBanner()
    {
        // Tears down by hand, since this test builds the harness itself.
        stop();
        // No aria2c to be found: the engine cannot start.
        QTemporaryDir nothing;
        const QByteArray path = qgetenv("PATH");
        // PATH points at an empty folder, so no engine binary can be found.
        qputenv("PATH", QFile::encodeName(nothing.path()));
        m_ui = std::make_unique<UiHarness>();
        const bool booted = m_ui->h.boot();
        // PATH is restored before any check, so a failing QVERIFY cannot leave it changed for
        // later tests.
        qputenv("PATH", path);
        QVERIFY(!booted);
        const QString error = m_ui->h.manager->engineError();
        QVERIFY(!error.isEmpty());
        // The context is built here because the harness's usual start path was not taken.
        m_ui->context = std::make_unique<AppContext>(UiServices {*m_ui->h.manager, m_ui->h.settings, m_ui->h.paths,
                                                                 m_ui->h.prompter, m_ui->clipboard,
                                                                 m_ui->h.fileManager, m_ui->h.clock});
        attach();
        QQuickWindow* panel = openPanel();
        QVERIFY(panel);
        QVERIFY(find(panel, u"engineBanner"_s));
        // The banner shows the manager's error text unchanged.
        QCOMPARE(shownText(u"engineError"_s), error);
    }

    void quickAddField()
    {
        QVERIFY(start());
        QQuickWindow* panel = openPanel();
        QVERIFY(panel);
        QQuickItem* field = find(panel, u"quickLinkField"_s);
        QVERIFY(field);
        // Focus in the field makes the later key clicks type into it.
        field->forceActiveFocus();

        // Return in an empty field adds nothing.
        QTest::keyClick(panel, Qt::Key_Return);
        // Gives any add time to reach the manager before the check.
        QTest::qWait(50);
        QVERIFY(m_ui->h.manager->tasks().isEmpty());

        // Text with no link stays for correction.
        for (const char key : QByteArrayView("not a link"))
            QTest::keyClick(panel, key);
        // The model's quickLink follows what is typed.
        QCOMPARE(m_model->quickLink(), u"not a link"_s);
        QVERIFY(find(panel, u"quickDownload"_s));
        // Return on text that is not a link keeps the text and adds no task.
        QTest::keyClick(panel, Qt::Key_Return);
        QTest::qWait(200);
        QCOMPARE(field->property("text").toString(), u"not a link"_s);
        QVERIFY(m_ui->h.manager->tasks().isEmpty());

        // "Paste from clipboard" replaces the text; an empty clipboard changes nothing.
        field->setProperty("text", QString());
        m_model->setQuickLink({});
        QVERIFY(find(panel, u"quickPaste"_s));
        // With an empty clipboard the paste leaves the link empty.
        QVERIFY(press(panel, u"Paste from clipboard"_s));
        QCOMPARE(m_model->quickLink(), QString());
        const QString copied = link(u"/gen/tray/pasted.bin?size=2000"_s);
        m_ui->clipboard.content = copied;
        QVERIFY(press(panel, u"Paste from clipboard"_s));
        // The pasted link replaces the field's text.
        QCOMPARE(field->property("text").toString(), copied);

        // A link is added; the field empties.
        QTest::keyClick(panel, Qt::Key_Return);
        // Return on a link adds it as a task.
        QVERIFY(m_ui->h.until([&] { return m_ui->h.manager->tasks().size() == 1; }));
        QCOMPARE(m_ui->h.manager->tasks().first().source, copied);
        // The field empties after a successful add, and the model's quickLink with it.
        QTRY_COMPARE(field->property("text").toString(), QString());
        QCOMPARE(m_model->quickLink(), QString());
    }

    void panelButtonsThroughTheAccessibleTree()
    {
        const QString slow = link(u"/gen/tray/held.iso?size=8000000&rate=100000"_s);
        QList<DownloadTask> tasks = seeded(0, 0);
        // A paused task whose source is the slow link, so Resume All has something real to start.
        DownloadTask held = UiHarness::task(u"held.iso"_s, DownloadStatus::paused, FileCategory::programs, slow);
        held.kind = DownloadKind::http;
        tasks << held;
        QVERIFY(start(tasks));
        QQuickWindow* panel = openPanel();
        QVERIFY(panel);

        QVERIFY(press(panel, u"Resume All"_s));
        QVERIFY(m_ui->h.until([&] { return status(slow) == u"downloading"_s; }));
        QVERIFY(press(panel, u"Pause All"_s));
        QVERIFY(m_ui->h.until([&] { return status(slow) == u"paused"_s; }));
        // Folder opens the base folder and leaves the panel open.
        QVERIFY(press(panel, u"Folder"_s));
        QCOMPARE(m_ui->h.fileManager.opened, QStringList {m_ui->h.settings.baseFolderPath()});
        QVERIFY(m_presenter->isPanelOpen());

        // Buttons that lead to a window close the panel on their way.
        const QList<std::pair<QString, QString>> leading {
            {u"Add Link"_s, u"add"_s}, {u"Open Vexlo"_s, u"main"_s}, {u"Settings"_s, u"settings"_s}};
        for (const auto& [button, windowId] : leading) {
            QVERIFY(openPanel());
            QSignalSpy windows(m_ui->context.get(), &AppContext::windowRequested);
            QVERIFY2(press(panel, button), qPrintable(button));
            QCOMPARE(windows.size(), 1);
            QCOMPARE(windows.first().first().toString(), windowId);
            // The second argument of windowRequested is empty for all three buttons.
            QCOMPARE(windows.first().at(1).toString(), QString());
            QTRY_VERIFY(!panel->isVisible());
        }

        QVERIFY(openPanel());
        // The panel's Quit is expected to reach the engine's quit signal, which QML's Qt.quit()
        // emits.
        QSignalSpy quit(m_engine.get(), &QQmlEngine::quit);
        QVERIFY(press(panel, u"Quit Vexlo"_s));
        QCOMPARE(quit.size(), 1);
    }
};

// Runs every private slot in order, with cleanup after each.
QTEST_MAIN(TestMenuBar)
#include "tst_menubar.moc"
