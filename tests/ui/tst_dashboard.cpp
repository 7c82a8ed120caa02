// The dashboard over a real download manager: its model as downloads run, finish
// and the day ends, and its page in the main window, driven through its controls
// and read through the accessibility tree.
#include "DarkPalette.h"
#include "QuickFinder.h"
#include "UiHarness.h"
#include "app/WindowManager.h"
#include "ui/DashboardModel.h"
#include "ui/MainWindowModel.h"
#include "ui/QmlPrompter.h"
#include "ui/UiModule.h"

#include <QAbstractItemModelTester>
#include <QAccessible>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QSignalSpy>
#include <QtTest>

#include <ctime>
#include <vector>

using namespace Qt::Literals::StringLiterals;
using namespace QuickFinder;

namespace {

// Reads TitleRole from column 0 of each row in row order, so an empty model gives an empty list
// and the result can be compared whole against an expected list.
QStringList titles(const QAbstractItemModel& model)
{
    QStringList shown;
    for (int row = 0; row < model.rowCount(); ++row)
        shown << model.index(row, 0).data(TaskListModel::TitleRole).toString();
    return shown;
}

// A row past the end gives an invalid index, whose data is an invalid QVariant, so the result is
// then an empty string.
QString subtitle(const QAbstractItemModel& model, int row)
{
    return model.index(row, 0).data(RecentTaskModel::SubtitleRole).toString();
}

// The shown items of that name, in the order they are laid out.
QList<QQuickItem*> shown(QQuickWindow* window, const QString& name)
{
    // Invisible items are dropped before sorting, so rows a Repeater keeps hidden do not count.
    QList<QQuickItem*> items;
    for (QQuickItem* item : all(window, name)) {
        if (item->isVisible())
            items << item;
    }
    // Comparing top edges in scene coordinates puts items with different parents into one vertical
    // order; std::sort is not stable, so items at the same height come out in no fixed order.
    std::sort(items.begin(), items.end(),
        [](QQuickItem* a, QQuickItem* b) { return a->mapToScene(QPointF()).y() < b->mapToScene(QPointF()).y(); });
    return items;
}

// Reads each item's "title" property; an item without one adds an empty string.
QStringList shownTitles(QQuickWindow* window, const QString& name)
{
    QStringList found;
    for (QQuickItem* item : shown(window, name))
        found << item->property("title").toString();
    return found;
}

// A missing item gives an empty string, so a comparison against it fails instead of dereferencing
// null.
QString text(QQuickWindow* window, const QString& name)
{
    QQuickItem* item = find(window, name);
    return item ? item->property("text").toString() : QString();
}

// Depth-first search of the visual children for the first visible item with that object name; a
// matching but invisible item is not returned, though its own children are still searched. A null
// parent gives null.
QQuickItem* within(QQuickItem* parent, const QString& name)
{
    if (!parent)
        return nullptr;
    for (QQuickItem* child : parent->childItems()) {
        if (child->objectName() == name && child->isVisible())
            return child;
        if (QQuickItem* found = within(child, name))
            return found;
    }
    return nullptr;
}

// Scrolls the dashboard until `item` is on screen, as far as it goes.
void scrollTo(QQuickWindow* window, QQuickItem* item)
{
    // contentY is clamped to the range from zero to contentHeight minus the view's height. For
    // example, with content 1500 high in a 600-high view, an item 1200 down is scrolled only to
    // 900, the bottom of the page.
    QQuickItem* scroller = find(window, u"dashboardScroll"_s);
    // The item's offset is measured in the content item's coordinates, which is the distance from
    // the top of the scrollable page, whatever the current scroll position.
    auto* content = scroller->property("contentItem").value<QQuickItem*>();
    const qreal most = std::max(0.0, scroller->property("contentHeight").toReal() - scroller->height());
    scroller->setProperty("contentY", std::min(most, item->mapToItem(content, QPointF()).y()));
}

// Holds a copy of one node's role, name and description, so checks made after the walk work on
// plain values and not on live interfaces.
struct AccessibleNode
{
    QAccessible::Role role;
    QString name;
    QString description;
};

// Every shown node of the accessibility tree under `node`.
void walk(QAccessibleInterface* node, QList<AccessibleNode>& nodes)
{
    // An invisible node is skipped together with its whole subtree, so hidden parts of the page
    // never reach the lists checked by the tests.
    if (!node || node->state().invisible)
        return;
    nodes << AccessibleNode {node->role(), node->text(QAccessible::Name), node->text(QAccessible::Description)};
    for (int i = 0; i < node->childCount(); ++i)
        walk(node->child(i), nodes);
}

// Depth-first search for the first shown node whose role matches and whose name matches exactly;
// invisible subtrees are not entered, and null is returned when nothing matches.
QAccessibleInterface* findAccessible(QAccessibleInterface* node, QAccessible::Role role, const QString& name)
{
    if (!node || node->state().invisible)
        return nullptr;
    if (node->role() == role && node->text(QAccessible::Name) == name)
        return node;
    for (int i = 0; i < node->childCount(); ++i) {
        if (QAccessibleInterface* found = findAccessible(node->child(i), role, name))
            return found;
    }
    return nullptr;
}

// Total and completed bytes are both set to `size`, so the task reads as fully downloaded. `at`
// decides its place among the recent rows and its "ago" text.
DownloadTask finished(const QString& title, const QDateTime& at, qint64 size)
{
    DownloadTask task = UiHarness::task(title, DownloadStatus::completed, FileCategory::documents);
    task.completedAt = at;
    task.totalBytes = size;
    task.completedBytes = size;
    return task;
}

// Seven paused downloads, a failed one and six finished ones, the newest finished
// in the middle of the list.
QList<DownloadTask> crowd(const QDateTime& now)
{
    // Task i has i × 100,000,000 of 700,000,000 bytes, so paused-3 stands at 300,000,000.
    QList<DownloadTask> tasks;
    for (int i = 1; i <= 7; ++i) {
        DownloadTask task = UiHarness::task(u"paused-%1.iso"_s.arg(i), DownloadStatus::paused, FileCategory::programs);
        task.totalBytes = 700'000'000;
        task.completedBytes = 100'000'000LL * i;
        tasks << task;
    }
    // The failed download sits between the paused and the finished ones in list order, but it
    // counts as neither active nor finished in the checks below.
    DownloadTask broken = UiHarness::task(u"broken.zip"_s, DownloadStatus::failed, FileCategory::archives);
    broken.errorMessage = u"The server refused the connection"_s;
    tasks << broken;
    // List order is older, newest, hour-old, yesterday, last-week, last-month, so indices 0–6 are
    // paused, 7 is broken.zip and 9 is newest.pdf. The sizes give "5 KB", "1 GB", "1 byte", and 0
    // bytes, which drops the size from the subtitle.
    tasks << finished(u"older.pdf"_s, now.addDays(-3), 2'000'000) << finished(u"newest.pdf"_s, now.addSecs(-120), 5'000)
          << finished(u"hour-old.pdf"_s, now.addSecs(-3600), 1'000'000'000)
          << finished(u"yesterday.pdf"_s, now.addDays(-1), 40'000) << finished(u"last-week.pdf"_s, now.addDays(-8), 1)
          << finished(u"last-month.pdf"_s, now.addMonths(-1), 0);
    return tasks;
}

} // namespace

// Each test boots a new harness, engine and window manager through start(), and cleanup() tears
// them down. The file server and the prompter live for the whole run.
class TestDashboard : public QObject
{
    Q_OBJECT

    QTemporaryDir m_served;
    // Started once in initTestCase with m_served as its root, and shared by every test.
    FixtureServer m_server;
    std::unique_ptr<UiHarness> m_ui;
    std::unique_ptr<QQmlEngine> m_engine;
    // Outlives each engine and is attached again to every new engine that start() creates.
    QmlPrompter m_prompter;
    // Built on the current engine and settings, so it is reset before the engine in stop().
    std::unique_ptr<WindowManager> m_windows;

    // Gives a fixture-server URL as the string form that the harness's add() takes.
    QString link(const QString& pathAndQuery) const { return m_server.url(pathAndQuery).toString(); }

    // A booted manager on `seeded` and `activity`, with the clock at `now` when given.
    bool start(const QList<DownloadTask>& seeded = {}, const ActivityLog& activity = {},
        const std::optional<QDateTime>& now = {})
    {
        // Tears down whatever an earlier start() built, so a test can boot twice, as screenshots()
        // does.
        stop();
        m_ui = std::make_unique<UiHarness>();
        // The clock is set before seeding and boot, so everything the manager computes at boot
        // already sees `now`.
        if (now)
            m_ui->h.clock.setNow(*now);
        // The activity log is written into the support folder before boot() runs.
        const QString activityFile = m_ui->h.env.supportFolder() + u"/activity.json"_s;
        // On any failure this returns false with the engine and windows still reset, so the
        // caller's QVERIFY stops the test before a null is used.
        if (!m_ui->seed(seeded) || !ManagerHarness::write(activityFile, encodeActivity(activity)) || !m_ui->boot())
            return false;
        m_engine = std::make_unique<QQmlEngine>();
        // The module is prepared on the engine before the window manager is created on it.
        UiModule::prepare(*m_engine);
        m_prompter.attach(*m_engine, m_ui->h.clock);
        m_windows = std::make_unique<WindowManager>(
            *m_engine, m_ui->h.settings, m_ui->h.env.supportFolder() + u"/windows.ini"_s);
        return true;
    }

    // Destroys in reverse order of creation: the windows first, then the engine they use, then the
    // harness whose settings and context both rely on.
    void stop()
    {
        m_windows.reset();
        m_engine.reset();
        m_ui.reset();
    }

    // Returns null when no window is shown or it is not exposed within qWaitForWindowExposed's
    // default timeout, so callers only have to check for null.
    QQuickWindow* openMain()
    {
        QQuickWindow* window = m_windows->showMain();
        return window && QTest::qWaitForWindowExposed(window) ? window : nullptr;
    }

    // Returns false only when no item has that name; otherwise the click is sent to the item.
    bool clickNamed(QQuickWindow* window, const QString& name)
    {
        QQuickItem* item = find(window, name);
        if (!item)
            return false;
        click(window, item);
        return true;
    }

    // findChild searches recursively by object name and gives null when no such child exists.
    static QObject* mainModel(QQuickWindow* window) { return window->findChild<QObject*>(u"mainWindowModel"_s); }

private slots:
    void initTestCase()
    {
        // A fixed US English locale keeps formatted sizes, speeds and counts equal to the English
        // strings compared below.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        // A fixed style gives the same controls and layout on every platform.
        QQuickStyle::setStyle(u"Fusion"_s);
        // Accessibility is switched on before any window exists, so the windows expose the
        // interfaces that walk() and findAccessible() read.
        QAccessible::setActive(true);
        QVERIFY(m_served.isValid());
        // The server serves files from the temporary folder through the given script; on failure
        // its error text becomes the failure message.
        QVERIFY2(
            m_server.start(u"fileserver.py"_s, {u"--root"_s, m_served.path()}), qPrintable(m_server.errorString()));
    }

    // Runs after every test function, so each test begins with no harness, engine or window.
    void cleanup() { stop(); }

    void anIdleDashboardAnnouncesNothing()
    {
        QVERIFY(start());
        DashboardModel model;
        model.setContext(m_ui->context.get());
        QCOMPARE(model.engineTitle(), u"Ready"_s);
        QCOMPARE(model.engineTint(), u"green"_s);
        QCOMPARE(model.engineTooltip(), u"Download engine status"_s);
        QCOMPARE(model.speedMode(), u"smart"_s);
        QCOMPARE(model.speedModeText(), u"Smart · tuning automatically"_s);
        QCOMPARE(model.downloadValue(), u"0"_s);
        QCOMPARE(model.downloadUnit(), u"B/s"_s);
        // With nothing transferred, the upload history is a full window of historyLength zeros,
        // not an empty list.
        QCOMPARE(model.uploadHistory(), QList<double>(DownloadManager::historyLength, 0.0));
        // Every count, including the combined active count, is zero with no tasks.
        for (int count : {model.downloadingCount(), model.waitingCount(), model.pausedCount(), model.seedingCount(),
                 model.activeCount()})
            QCOMPARE(count, 0);
        QCOMPARE(model.activeTasks()->rowCount(), 0);
        QCOMPARE(model.recentTasks()->rowCount(), 0);
        QVERIFY(model.todaySummary().isEmpty());

        // Polls go on while nothing runs; neither the manager's totals nor the dashboard
        // have anything new to say.
        QSignalSpy polls(m_ui->h.manager.get(), &DownloadManager::ticked);
        QSignalSpy totals(m_ui->h.manager.get(), &DownloadManager::totalsChanged);
        // One spy for each change signal of the dashboard; every one must stay silent while
        // nothing changes.
        std::vector<std::unique_ptr<QSignalSpy>> spies;
        for (auto signal : {&DashboardModel::engineChanged, &DashboardModel::speedModeChanged,
                 &DashboardModel::speedsChanged, &DashboardModel::historiesChanged, &DashboardModel::countsChanged,
                 &DashboardModel::todaySummaryChanged})
            spies.push_back(std::make_unique<QSignalSpy>(&model, signal));
        QSignalSpy rows(model.recentTasks(), &QAbstractItemModel::dataChanged);
        // Five seconds of virtual time; at least three polls must run, while neither the totals,
        // the dashboard signals nor the recent rows change.
        m_ui->h.pass(std::chrono::seconds(5));
        QVERIFY(polls.size() >= 3);
        QCOMPARE(totals.size(), 0);
        for (const auto& spy : spies)
            QCOMPARE(spy->size(), 0);
        QCOMPARE(rows.size(), 0);

        // The engine's state follows the network.
        m_ui->h.reachability.report(false);
        QVERIFY(m_ui->h.until([&] { return model.engineTitle() == u"Offline"_s; }));
        QCOMPARE(model.engineTint(), u"orange"_s);
    }

    void runningAndFinishedDownloads()
    {
        QVERIFY(start());
        DashboardModel model;
        model.setContext(m_ui->context.get());
        // The testers check every row insertion, removal and change of both lists for the whole
        // test and report through QtTest.
        QAbstractItemModelTester activeTester(
            model.activeTasks(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QAbstractItemModelTester recentTester(
            model.recentTasks(), QAbstractItemModelTester::FailureReportingMode::QtTest);

        // At 200,000 bytes a second the 20,000,000-byte file needs about 100 seconds, so it is
        // still running during the checks below, while the 300,000-byte file finishes quickly.
        QVERIFY(m_ui->h.add(link(u"/gen/dash/slow.iso?size=20000000&rate=200000"_s)).hasTask());
        QVERIFY(m_ui->h.add(link(u"/gen/dash/notes.pdf?size=300000"_s)).hasTask());
        QVERIFY(m_ui->h.until([&] { return model.recentTasks()->rowCount() == 1; }));
        QCOMPARE(titles(*model.recentTasks()), QStringList {u"notes.pdf"_s});
        // 300,000 bytes is shown as "300 KB", so sizes are in units of 1000 bytes.
        QCOMPARE(subtitle(*model.recentTasks(), 0), u"Documents · 300 KB · now"_s);
        QVERIFY(m_ui->h.until([&] { return model.todaySummary() == u"Today: 1 file · 300 KB"_s; }));

        QVERIFY(m_ui->h.until([&] { return model.downloadingCount() == 1 && model.downloadValue() != u"0"_s; }));
        QCOMPARE(titles(*model.activeTasks()), QStringList {u"slow.iso"_s});
        // A rate of 200,000 bytes a second is shown in KB/s.
        QCOMPARE(model.downloadUnit(), u"KB/s"_s);
        QVERIFY(model.downloadHistory().last() > 0);

        // Time passes: the finished row says how long ago, as a change of that row.
        QSignalSpy changed(model.recentTasks(), &QAbstractItemModel::dataChanged);
        m_ui->h.pass(std::chrono::minutes(2), std::chrono::milliseconds(500));
        QCOMPARE(subtitle(*model.recentTasks(), 0), u"Documents · 300 KB · 2 minutes ago"_s);
        QVERIFY(!changed.isEmpty());
        // The third argument of dataChanged is the list of roles; only SubtitleRole may be named,
        // so the time passing changes the subtitle and nothing else in the row.
        QCOMPARE(changed.last().at(2).value<QList<int>>(), QList<int> {RecentTaskModel::SubtitleRole});

        // A paused download stays among the running ones and is counted as paused.
        m_ui->h.manager->pause(m_ui->h.manager->tasks().at(1).id);
        QVERIFY(m_ui->h.until([&] { return model.pausedCount() == 1; }));
        QCOMPARE(model.downloadingCount(), 0);
        QCOMPARE(titles(*model.activeTasks()), QStringList {u"slow.iso"_s});
        QVERIFY(m_ui->h.until([&] { return model.downloadValue() == u"0"_s; }));

        // The sparkline moves on until the download's last sample has passed out of it,
        // and then rests.
        m_ui->h.pass(std::chrono::seconds(DownloadManager::historyLength + 2));
        QCOMPARE(model.downloadHistory(), QList<double>(DownloadManager::historyLength, 0.0));
        QSignalSpy totals(m_ui->h.manager.get(), &DownloadManager::totalsChanged);
        m_ui->h.pass(std::chrono::seconds(5));
        QCOMPARE(totals.size(), 0);
    }

    void sevenRunningListSixAndOfferTheRest()
    {
        // The crowd's times come from a fresh VirtualClock and no time is passed to start(), so
        // the ages below assume the harness clock begins at that same instant.
        QVERIFY(start(crowd(VirtualClock().now())));
        DashboardModel model;
        model.setContext(m_ui->context.get());
        QAbstractItemModelTester activeTester(
            model.activeTasks(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QAbstractItemModelTester recentTester(
            model.recentTasks(), QAbstractItemModelTester::FailureReportingMode::QtTest);

        const QStringList firstSix {u"paused-1.iso"_s, u"paused-2.iso"_s, u"paused-3.iso"_s, u"paused-4.iso"_s,
            u"paused-5.iso"_s, u"paused-6.iso"_s};
        // Only the first six running tasks are listed, in list order; activeCount still counts all
        // seven, and moreActive says there are more.
        QCOMPARE(titles(*model.activeTasks()), firstSix);
        QCOMPARE(model.activeCount(), 7);
        QCOMPARE(model.pausedCount(), 7);
        QVERIFY(model.moreActive());
        // The recent rows are the five latest completions, newest first and not in list order;
        // last-month.pdf, the oldest, is left out.
        QCOMPARE(titles(*model.recentTasks()),
            (QStringList {u"newest.pdf"_s, u"hour-old.pdf"_s, u"yesterday.pdf"_s, u"older.pdf"_s, u"last-week.pdf"_s}));
        QCOMPARE(subtitle(*model.recentTasks(), 1), u"Documents · 1 GB · 1 hour ago"_s);
        // One byte is singular, and eight days back reads "last week".
        QCOMPARE(subtitle(*model.recentTasks(), 4), u"Documents · 1 byte · last week"_s);

        // One less running: six, and nothing more to offer.
        QSignalSpy counts(&model, &DashboardModel::countsChanged);
        // Removing paused-3 must announce the counts once; paused-7 then moves into the six shown
        // rows.
        m_ui->h.manager->remove(m_ui->h.manager->tasks().at(2).id, false);
        QCOMPARE(counts.size(), 1);
        QCOMPARE(model.activeCount(), 6);
        QVERIFY(!model.moreActive());
        QCOMPARE(titles(*model.activeTasks()),
            (QStringList {u"paused-1.iso"_s, u"paused-2.iso"_s, u"paused-4.iso"_s, u"paused-5.iso"_s, u"paused-6.iso"_s,
                u"paused-7.iso"_s}));

        // The newest finished one leaves; the next oldest joins at the end.
        m_ui->h.manager->remove(m_ui->h.manager->tasks().at(8).id, false);
        QCOMPARE(titles(*model.recentTasks()),
            (QStringList {
                u"hour-old.pdf"_s, u"yesterday.pdf"_s, u"older.pdf"_s, u"last-week.pdf"_s, u"last-month.pdf"_s}));
        // last-month.pdf has zero bytes, so its subtitle leaves the size out.
        QCOMPARE(subtitle(*model.recentTasks(), 4), u"Documents · last month"_s);
    }

    // A demo shows smart speed at work whatever the settings say.
    void aDemoTunesAutomatically()
    {
        QVERIFY(start());
        // Settings that would mean a fixed limit without smart speed; the demo state still reports
        // smart mode.
        m_ui->h.settings.setSmartSpeed(false);
        m_ui->h.settings.setSpeedLimitKB(300);
        m_ui->h.manager->loadDemo(DemoMode::state(m_ui->h.clock.now()));
        DashboardModel model;
        model.setContext(m_ui->context.get());
        QCOMPARE(model.speedMode(), u"smart"_s);
        QCOMPARE(model.speedModeText(), u"Smart · tuning automatically"_s);
        // The demo state has three downloads running.
        QCOMPARE(model.downloadingCount(), 3);
    }

    void todayIsTheLocalDayAndEndsAtMidnight()
    {
        // Half past midnight in Tokyo is still the day before in UTC.
        const QByteArray zone = qgetenv("TZ");
        // The C library reads TZ only when tzset() is called, so both the change and the guarded
        // restore call it; the guard restores the zone even when a check fails.
        qputenv("TZ", "Asia/Tokyo");
        tzset();
        const auto restore = qScopeGuard([&] {
            qputenv("TZ", zone);
            tzset();
        });
        // Two days of activity, keyed by their date strings: 5,000,000 bytes in two files on the
        // first day, and one file with no bytes on the next.
        const ActivityLog activity {{u"2025-03-07"_s, {5'000'000, 2}}, {u"2025-03-08"_s, {0, 1}}};
        // 14:59:30 UTC is 23:59:30 in Tokyo at UTC+9, thirty seconds before local midnight, so
        // "today" is the first entry's day.
        QVERIFY(start({}, activity, QDateTime(QDate(2025, 3, 7), QTime(14, 59, 30), Qt::UTC)));
        DashboardModel model;
        model.setContext(m_ui->context.get());
        QCOMPARE(model.todaySummary(), u"Today: 2 files · 5 MB"_s);

        QSignalSpy changed(&model, &DashboardModel::todaySummaryChanged);
        // Forty-five seconds later it is 00:00:15 on the next local day, so the summary moves to
        // the second entry; its zero bytes show as a dash, and the summary is announced only once
        // despite the many polls.
        m_ui->h.pass(std::chrono::seconds(45));
        QCOMPARE(model.todaySummary(), u"Today: 1 file · —"_s);
        QCOMPARE(changed.size(), 1);
    }

    void speedModeButtons()
    {
        QVERIFY(start());
        QQuickWindow* window = openMain();
        QVERIFY(window);
        AppSettings& settings = m_ui->h.settings;
        // Smart mode is the default for new settings.
        QVERIFY(find(window, u"modeSmart"_s)->property("selected").toBool());
        QCOMPARE(text(window, u"speedModeText"_s), u"Smart · tuning automatically"_s);

        // Limited with no limit ever set takes 1 MB/s.
        QVERIFY(clickNamed(window, u"modeLimited"_s));
        QCOMPARE(settings.smartSpeed(), false);
        QCOMPARE(settings.speedLimitKB(), 1024);
        QCOMPARE(text(window, u"speedModeText"_s), u"Limited · 1 MB/s"_s);
        QVERIFY(find(window, u"modeLimited"_s)->property("selected").toBool());
        QVERIFY(!find(window, u"modeSmart"_s)->property("selected").toBool());

        // Unlimited while smart is on turns both off.
        QVERIFY(clickNamed(window, u"modeSmart"_s));
        QVERIFY(settings.smartSpeed());
        QVERIFY(clickNamed(window, u"modeUnlimited"_s));
        QCOMPARE(settings.smartSpeed(), false);
        QCOMPARE(settings.speedLimitKB(), 0);
        QCOMPARE(text(window, u"speedModeText"_s), u"Unlimited"_s);
        QVERIFY(find(window, u"modeUnlimited"_s)->property("selected").toBool());

        // Limited again takes the last limit there was.
        settings.setSpeedLimitKB(300);
        settings.setSpeedLimitKB(0);
        QVERIFY(clickNamed(window, u"modeLimited"_s));
        QCOMPARE(settings.speedLimitKB(), 300);
        // 300 KB is 300 × 1024 = 307,200 bytes, shown as "307 KB/s".
        QCOMPARE(text(window, u"speedModeText"_s), u"Limited · 307 KB/s"_s);

        // Smart with limit hours that last all day: the scheduled limit is in force.
        settings.setSpeedLimitKB(512);
        QVERIFY(clickNamed(window, u"modeSmart"_s));
        // Equal start and end minutes make limit hours that last the whole day, as the expected
        // text shows; 512 × 1024 = 524,288 bytes reads as "524 KB/s", and the Smart button stays
        // selected.
        settings.setLimitStart(0);
        settings.setLimitEnd(0);
        settings.setLimitScheduleEnabled(true);
        QCOMPARE(text(window, u"speedModeText"_s), u"Scheduled limit · 524 KB/s"_s);
        QVERIFY(find(window, u"modeSmart"_s)->property("selected").toBool());

        // Limit hours that begin a minute from now: the text follows the clock.
        settings.setLimitScheduleEnabled(false);
        // Minutes since local midnight; for example 14:05 gives 845, so the limit hours run from
        // minute 846 to minute 875.
        const QTime local = m_ui->h.clock.now().toLocalTime().time();
        const int minute = local.hour() * 60 + local.minute();
        settings.setLimitStart(minute + 1);
        settings.setLimitEnd(minute + 30);
        settings.setLimitScheduleEnabled(true);
        QCOMPARE(text(window, u"speedModeText"_s), u"Smart · tuning automatically"_s);
        // The text changes once the harness clock reaches the start minute, with no change made to
        // the settings.
        QVERIFY(m_ui->h.until([&] { return text(window, u"speedModeText"_s) == u"Scheduled limit · 524 KB/s"_s; },
            std::chrono::seconds(1)));
    }

    void anEmptyDashboard()
    {
        QVERIFY(start());
        QQuickWindow* window = openMain();
        QVERIFY(window);
        // All five cards are built even with no downloads; the failure message names the missing
        // card.
        for (const QString& card :
            {u"speedLimitCard"_s, u"uploadCard"_s, u"downloadCard"_s, u"activeTasksCard"_s, u"recentCard"_s})
            QVERIFY2(find(window, card), qPrintable(card));
        for (const QString& cell : {u"countDownloading"_s, u"countWaiting"_s, u"countPaused"_s, u"countSeeding"_s})
            QCOMPARE(within(find(window, cell), u"countValue"_s)->property("text").toString(), u"0"_s);
        QCOMPARE(text(window, u"recentEmpty"_s), u"Finished downloads will show up here."_s);
        // With nothing to list, the two lists, the show-all link and the trailing summary are not
        // created.
        QVERIFY(!find(window, u"activeList"_s));
        QVERIFY(!find(window, u"recentList"_s));
        QVERIFY(!find(window, u"showAllActive"_s));
        QVERIFY(!find(window, u"cardTrailing"_s));
        QCOMPARE(text(window, u"engineTitle"_s), u"Ready"_s);
        QCOMPARE(within(find(window, u"downloadCard"_s), u"speedValue"_s)->property("text").toString(), u"0"_s);
        QCOMPARE(within(find(window, u"downloadCard"_s), u"speedUnit"_s)->property("text").toString(), u"B/s"_s);

        // What a screen reader finds: the page, its cards and figures, each control named.
        QList<AccessibleNode> nodes;
        // The walk starts from the window's own interface, so it covers the whole page.
        walk(QAccessible::queryAccessibleInterface(window), nodes);
        QStringList names;
        for (const AccessibleNode& node : std::as_const(nodes)) {
            names << node.name;
            // Buttons and links are the nodes a screen reader lets a person act on, so each of
            // them must have a name to be announced.
            const bool control = node.role == QAccessible::Button || node.role == QAccessible::Link;
            QVERIFY2(!control || !node.name.isEmpty(), "every control has a name");
        }
        for (const QString& name : {u"Dashboard"_s, u"Ready"_s, u"SPEED LIMIT"_s, u"Smart"_s, u"Unlimited"_s,
                 u"Limited"_s, u"UPLOAD"_s, u"DOWNLOAD"_s, u"ACTIVE TASKS"_s, u"DOWNLOADING"_s, u"WAITING"_s,
                 u"PAUSED"_s, u"SEEDING"_s, u"RECENT"_s, u"Finished downloads will show up here."_s})
            QVERIFY2(names.contains(name), qPrintable(name));
        // Gives the description of the first node with that name, or an empty string when no node
        // has it.
        const auto described = [&](const QString& name) {
            for (const AccessibleNode& node : std::as_const(nodes)) {
                if (node.name == name)
                    return node.description;
            }
            return QString();
        };
        // Figure cards carry their value in the description, here the speed value and its unit
        // joined by a space.
        QCOMPARE(described(u"DOWNLOAD"_s), u"0 B/s"_s);
        QCOMPARE(described(u"PAUSED"_s), u"0"_s);
        QCOMPARE(described(u"Ready"_s), u"Download engine status"_s);
        QCOMPARE(described(u"Smart"_s), u"Smart: Vexlo tunes speed automatically"_s);

        // A screen reader's press works the buttons.
        QAccessibleInterface* unlimited
            = findAccessible(QAccessible::queryAccessibleInterface(window), QAccessible::Button, u"Unlimited"_s);
        QVERIFY(unlimited && unlimited->actionInterface());
        unlimited->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(m_ui->h.settings.smartSpeed(), false);
        // After the press the button reports itself checked, as the selected mode.
        QVERIFY(unlimited->state().checked);
    }

    void aCrowdedDashboard()
    {
        const QDateTime now = VirtualClock().now();
        // Today's entry is keyed by the local date: 1,500,000,000 bytes and three files show as
        // "1.5 GB".
        const ActivityLog activity {{DayActivity::dayKey(now.toLocalTime().date()), {1'500'000'000, 3}}};
        QVERIFY(start(crowd(now), activity));
        QQuickWindow* window = openMain();
        QVERIFY(window);

        QCOMPARE(shownTitles(window, u"activeRow"_s),
            (QStringList {u"paused-1.iso"_s, u"paused-2.iso"_s, u"paused-3.iso"_s, u"paused-4.iso"_s, u"paused-5.iso"_s,
                u"paused-6.iso"_s}));
        // The paused cell counts all seven paused tasks, not just the six listed.
        QCOMPARE(within(find(window, u"countPaused"_s), u"countValue"_s)->property("text").toString(), u"7"_s);
        QCOMPARE(text(window, u"showAllActive"_s), u"Show all 7 active downloads"_s);
        QStringList recent;
        for (QQuickItem* row : shown(window, u"recentRow"_s))
            recent << within(row, u"recentTitle"_s)->property("text").toString();
        QCOMPARE(recent,
            (QStringList {u"newest.pdf"_s, u"hour-old.pdf"_s, u"yesterday.pdf"_s, u"older.pdf"_s, u"last-week.pdf"_s}));
        // newest.pdf, 5,000 bytes finished 120 seconds before now, reads "5 KB" and "2 minutes
        // ago".
        QCOMPARE(within(shown(window, u"recentRow"_s).first(), u"recentSubtitle"_s)->property("text").toString(),
            u"Documents · 5 KB · 2 minutes ago"_s);
        QCOMPARE(text(window, u"cardTrailing"_s), u"Today: 3 files · 1.5 GB"_s);

        auto* dashboard = window->findChild<DashboardModel*>(u"dashboardModel"_s);
        QVERIFY(dashboard);

        // A click picks a running row, a second click lets it go; modifiers change nothing.
        QQuickItem* second = shown(window, u"activeRow"_s).at(1);
        click(window, second, Qt::LeftButton, Qt::ShiftModifier);
        QVERIFY(second->property("selected").toBool());
        click(window, shown(window, u"activeRow"_s).at(2));
        QVERIFY(!second->property("selected").toBool());
        QVERIFY(shown(window, u"activeRow"_s).at(2)->property("selected").toBool());
        click(window, shown(window, u"activeRow"_s).at(2), Qt::LeftButton, Qt::ControlModifier);
        QVERIFY(!shown(window, u"activeRow"_s).at(2)->property("selected").toBool());

        // A finished download without its file is shown by its folder, by either button.
        FakeFileManager& files = m_ui->h.fileManager;
        const QString folder = m_ui->h.paths.folder(FileCategory::documents);
        // Scrolling first brings the buttons into view before they are clicked.
        scrollTo(window, find(window, u"recentCard"_s));
        QVERIFY(clickNamed(window, u"recentOpen"_s));
        QCOMPARE(files.opened, QStringList {folder});
        QVERIFY(clickNamed(window, u"recentReveal"_s));
        QCOMPARE(files.opened, (QStringList {folder, folder}));
        QVERIFY(files.revealed.isEmpty());

        // The row's menu is the download's menu.
        click(window, shown(window, u"recentRow"_s).first(), Qt::RightButton);
        QList<QObject*> menus;
        QSet<QObject*> seen;
        // Gathers every object named recentMenu under the content item, using `seen` to avoid
        // repeats.
        collect(window->contentItem(), u"recentMenu"_s, menus, seen);
        QVERIFY(!menus.isEmpty());
        // The menu may open after the click returns, so this retries until it is open.
        QTRY_VERIFY(menus.first()->property("opened").toBool());
        // Index 9 is newest.pdf, the first recent row, so the menu belongs to the row that was
        // right-clicked.
        QCOMPARE(menus.first()->property("taskId").toString(),
            m_ui->h.manager->tasks().at(9).id.toString(QUuid::WithoutBraces));
        // Closing the menu keeps it from covering the controls clicked next.
        QMetaObject::invokeMethod(menus.first(), "close");

        // The way to all of them: the list, filtered to the active ones; the pick is let go.
        scrollTo(window, find(window, u"activeTasksCard"_s));
        click(window, shown(window, u"activeRow"_s).first());
        // A running row is picked first so that leaving the page can be seen to let it go.
        QVERIFY(dashboard->selectedTask().size() > 0);
        scrollTo(window, find(window, u"showAllActive"_s));
        QVERIFY(clickNamed(window, u"showAllActive"_s));
        QCOMPARE(mainModel(window)->property("page").toString(), u"downloads"_s);
        QCOMPARE(mainModel(window)->property("filterKey").toString(), u"active"_s);
        QVERIFY(dashboard->selectedTask().isEmpty());
    }

    // Pictures of the dashboard for a person to look at: empty and crowded, light and dark.
    void screenshots()
    {
        // Writes nothing, and skips, unless a folder is named in the environment.
        const QString folder = qEnvironmentVariable("VEXLO_SCREENSHOT_DIR");
        if (folder.isEmpty())
            QSKIP("set VEXLO_SCREENSHOT_DIR to write pictures of the dashboard");
        QDir().mkpath(folder);
        const auto grab = [&](QQuickWindow* window, const QString& name) {
            QVERIFY(saveLightAndDark(window, folder, name));
        };
        QVERIFY(start());
        QQuickWindow* window = openMain();
        grab(window, u"dashboard-empty.png"_s);

        const QDateTime now = VirtualClock().now();
        // The second start() tears down the empty dashboard before booting the crowded one.
        QVERIFY(start(crowd(now), {{DayActivity::dayKey(now.toLocalTime().date()), {1'500'000'000, 3}}}));
        window = openMain();
        // Two 50,000,000-byte downloads at 150,000 and 300,000 bytes a second need about 333 and
        // 167 seconds, so both are still running in the pictures.
        for (int i = 0; i < 2; ++i)
            QVERIFY(m_ui->h.add(link(u"/gen/shot/running-%1.iso?size=50000000&rate=%2"_s.arg(i).arg(150000 * (i + 1))))
                        .hasTask());
        // Twenty seconds of virtual time fill the speed histories before the pictures are taken.
        m_ui->h.pass(std::chrono::seconds(20), std::chrono::milliseconds(250));
        click(window, shown(window, u"activeRow"_s).at(1));
        grab(window, u"dashboard-crowded.png"_s);
        scrollTo(window, find(window, u"recentCard"_s));
        grab(window, u"dashboard-crowded-end.png"_s);
        // Shrinking the window to its minimum and scrolling back to the top gives the narrow
        // layout.
        window->resize(window->minimumSize());
        find(window, u"dashboardScroll"_s)->setProperty("contentY", 0);
        grab(window, u"dashboard-narrow.png"_s);
        // Pausing every download leaves nothing transferring when cleanup tears the manager down.
        m_ui->h.manager->pauseAll();
    }
};

// Creates the application and runs each private slot in turn, with initTestCase first and cleanup
// after each test.
QTEST_MAIN(TestDashboard)
#include "tst_dashboard.moc"
