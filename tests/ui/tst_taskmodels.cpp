// The list models over a real download manager: what a list shows for a filter
// and a search, the counts, the folder counts, and that a poll reaches the views
// as changes of single rows.
#include "UiHarness.h"
#include "ui/FolderCounter.h"
#include "ui/MainWindowModel.h"
#include "ui/TaskFilterModel.h"
#include "ui/TaskListModel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

using namespace Qt::Literals::StringLiterals;

namespace {

QStringList titles(const QAbstractItemModel& model)
{
    QStringList shown;
    for (int row = 0; row < model.rowCount(); ++row)
        shown << model.index(row, 0).data(TaskListModel::TitleRole).toString();
    return shown;
}

// The list of the filter tests, newest first as the manager keeps it.
QList<DownloadTask> mixedList()
{
    return {
        UiHarness::task(u"movie.mkv"_s, DownloadStatus::paused, FileCategory::videos),
        UiHarness::task(u"song.mp3"_s, DownloadStatus::completed, FileCategory::music),
        UiHarness::task(u"report.pdf"_s, DownloadStatus::failed, FileCategory::documents),
        UiHarness::task(u"Holiday photos"_s, DownloadStatus::completed, FileCategory::images,
                        u"https://pictures.example.net/album.zip"_s),
        UiHarness::task(u"ubuntu.iso"_s, DownloadStatus::paused, FileCategory::programs),
    };
}

} // namespace

class TestTaskModels : public QObject
{
    Q_OBJECT

    FixtureServer m_server;
    QTemporaryDir m_served;

private slots:
    void initTestCase()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QVERIFY(m_served.isValid());
        QVERIFY2(m_server.start(u"fileserver.py"_s, {u"--root"_s, m_served.path()}), qPrintable(m_server.errorString()));
    }

    void filtersAndSearch_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("search");
        QTest::addColumn<QStringList>("shown");

        const QStringList all {u"movie.mkv"_s, u"song.mp3"_s, u"report.pdf"_s, u"Holiday photos"_s, u"ubuntu.iso"_s};
        QTest::newRow("all keeps the stored order") << u"all"_s << QString() << all;
        QTest::newRow("active is everything unfinished")
            << u"active"_s << QString() << QStringList {u"movie.mkv"_s, u"ubuntu.iso"_s};
        QTest::newRow("completed") << u"completed"_s << QString()
                                   << QStringList {u"song.mp3"_s, u"Holiday photos"_s};
        QTest::newRow("failed") << u"failed"_s << QString() << QStringList {u"report.pdf"_s};
        QTest::newRow("a category whatever the state")
            << u"Videos"_s << QString() << QStringList {u"movie.mkv"_s};
        QTest::newRow("search ignores case") << u"all"_s << u"SONG"_s << QStringList {u"song.mp3"_s};
        QTest::newRow("search finds the link when the title does not match")
            << u"all"_s << u"pictures.example"_s << QStringList {u"Holiday photos"_s};
        QTest::newRow("search within a filter") << u"completed"_s << u"o"_s
                                                << QStringList {u"song.mp3"_s, u"Holiday photos"_s};
        QTest::newRow("nothing found") << u"all"_s << u"nothing like this"_s << QStringList();
        QTest::newRow("an unknown filter leaves the list as it was") << u"bogus"_s << QString() << all;
    }

    void filtersAndSearch()
    {
        QFETCH(QString, filter);
        QFETCH(QString, search);
        QFETCH(QStringList, shown);

        UiHarness ui;
        QVERIFY(ui.seed(mixedList()));
        QVERIFY(ui.boot());
        TaskFilterModel model(*ui.context->tasks());
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setFilterKey(filter);
        model.setSearch(search);
        QCOMPARE(titles(model), shown);
    }

    void countsIgnoreTheSearchAndFollowStates()
    {
        UiHarness ui;
        QVERIFY(ui.seed(mixedList()));
        QVERIFY(ui.boot());
        TaskListModel& tasks = *ui.context->tasks();
        QVariantMap counts = tasks.counts();
        QCOMPARE(counts.value(u"all"_s).toInt(), 5);
        QCOMPARE(counts.value(u"active"_s).toInt(), 2);
        QCOMPARE(counts.value(u"completed"_s).toInt(), 2);
        QCOMPARE(counts.value(u"failed"_s).toInt(), 1);
        QCOMPARE(counts.value(u"Videos"_s).toInt(), 1);
        QCOMPARE(counts.value(u"Torrents"_s).toInt(), 0);

        // Removing a completed task moves its counts and reaches the list as one row.
        QSignalSpy removed(&tasks, &QAbstractItemModel::rowsRemoved);
        QSignalSpy reset(&tasks, &QAbstractItemModel::modelReset);
        ui.h.manager->remove(tasks.taskAt(1).id, false);
        QCOMPARE(removed.size(), 1);
        QCOMPARE(removed.first().at(1).toInt(), 1);
        QCOMPARE(reset.size(), 0);
        counts = tasks.counts();
        QCOMPARE(counts.value(u"all"_s).toInt(), 4);
        QCOMPARE(counts.value(u"completed"_s).toInt(), 1);
        QCOMPARE(counts.value(u"Music"_s).toInt(), 0);
    }

    // Fifty downloads running beside a long finished list: each poll reaches the
    // model as changes of single rows, only of running tasks, naming the roles
    // that changed, and never as a reset.
    void aPollChangesSingleRows()
    {
        UiHarness ui;
        QList<DownloadTask> finished;
        for (int i = 0; i < 300; ++i)
            finished << UiHarness::task(u"old %1.bin"_s.arg(i), DownloadStatus::completed, FileCategory::others);
        QVERIFY(ui.seed(finished));
        ui.h.settings.setMaxConcurrent(50);
        QVERIFY(ui.boot());
        TaskListModel& tasks = *ui.context->tasks();
        QAbstractItemModelTester tester(&tasks, QAbstractItemModelTester::FailureReportingMode::QtTest);
        TaskFilterModel active(tasks);
        active.setFilterKey(u"active"_s);

        QSet<QUuid> running;
        for (int i = 0; i < 50; ++i) {
            const auto outcome = ui.h.add(m_server.url(u"/gen/poll%1.bin?size=4000000&rate=200000"_s.arg(i)).toString());
            QVERIFY(outcome.hasTask());
            running.insert(outcome.task->id);
        }
        QCOMPARE(tasks.rowCount(), 350);
        QCOMPARE(active.rowCount(), 50);

        QSignalSpy changed(&tasks, &QAbstractItemModel::dataChanged);
        QSignalSpy reset(&tasks, &QAbstractItemModel::modelReset);
        QSignalSpy proxyChanged(&active, &QAbstractItemModel::dataChanged);
        QSignalSpy proxyReset(&active, &QAbstractItemModel::modelReset);
        QVERIFY(ui.h.run(ui.h.manager->poll()));
        QVERIFY(ui.h.until([&] {
            return std::any_of(changed.cbegin(), changed.cend(), [](const QList<QVariant>& args) {
                return args.at(2).value<QList<int>>().contains(TaskListModel::ProgressRole);
            });
        }));
        QCOMPARE(reset.size(), 0);
        QCOMPARE(proxyReset.size(), 0);
        QVERIFY(!proxyChanged.isEmpty());
        for (const QList<QVariant>& args : std::as_const(changed)) {
            const QModelIndex from = args.at(0).toModelIndex();
            const QModelIndex to = args.at(1).toModelIndex();
            QCOMPARE(from.row(), to.row());
            QVERIFY2(running.contains(tasks.taskAt(from.row()).id), "a finished row was announced");
            const QList<int> roles = args.at(2).value<QList<int>>();
            QVERIFY(!roles.isEmpty());
            // What a poll cannot change is not announced.
            QVERIFY(!roles.contains(TaskListModel::IdRole));
            QVERIFY(!roles.contains(TaskListModel::SourceRole));
        }
        ui.h.manager->pauseAll();
    }

    void folderCounts()
    {
        UiHarness ui;
        QVERIFY(ui.boot());
        const QString music = ui.h.folder(FileCategory::music);
        QVERIFY(ManagerHarness::write(music + u"/song.mp3"_s, "x"));
        QVERIFY(ManagerHarness::write(music + u"/next.mp3.part"_s, "x"));
        QVERIFY(ManagerHarness::write(music + u"/next.mp3.aria2"_s, "x"));
        QVERIFY(ManagerHarness::write(music + u"/.hidden"_s, "x"));
        QCOMPARE(FolderCounter::countFolder(music), 1);
        QCOMPARE(FolderCounter::countFolder(ui.h.base() + u"/No such folder"_s), 0);

        MainWindowModel view;
        QSignalSpy counted(&view, &MainWindowModel::folderCountsChanged);
        view.setContext(ui.context.get());
        QVERIFY(counted.wait(5000));
        QCOMPARE(view.folderCounts().value(u"Music"_s).toInt(), 1);
        QCOMPARE(view.folderCounts().value(u"Videos"_s).toInt(), 0);
        QCOMPARE(view.folderCounts().size(), 8);

        // Sorting switched off empties the counts at once.
        ui.h.settings.setAutoSortByCategory(false);
        QVERIFY(view.folderCounts().isEmpty());
    }

    void selectionActsOnTheSelectedTasks()
    {
        UiHarness ui;
        QList<DownloadTask> list = mixedList();
        const QString kept = ui.h.base() + u"/Music/song.mp3"_s;
        list[1].filePath = kept;
        QVERIFY(ManagerHarness::write(kept, "music"));
        QVERIFY(ui.seed(list));
        QVERIFY(ui.boot());
        MainWindowModel view;
        view.setContext(ui.context.get());
        view.setPage(u"downloads"_s);
        QVERIFY(!view.listEmpty());
        QCOMPARE(view.emptyState(), QVariantMap());

        view.click(0, Qt::NoModifier);
        view.click(2, Qt::ShiftModifier);
        QCOMPARE(view.selectedCount(), 3);
        // A filter does not clear the selection; ids that are hidden stay counted.
        view.setFilterKey(u"failed"_s);
        QCOMPARE(view.selectedCount(), 3);
        view.setFilterKey(u"all"_s);

        // Delete: the three leave the list, their files stay.
        view.removeSelected();
        QCOMPARE(view.selectedCount(), 0);
        QCOMPARE(titles(*view.tasks()), (QStringList {u"Holiday photos"_s, u"ubuntu.iso"_s}));
        QVERIFY(QFile::exists(kept));

        view.setSearch(u"zzz"_s);
        QVERIFY(view.listEmpty());
        QCOMPARE(view.emptyState().value(u"title"_s).toString(), u"No results"_s);
        view.setSearch({});
        view.setFilterKey(u"failed"_s);
        QCOMPARE(view.emptyState().value(u"title"_s).toString(), u"Nothing in Failed"_s);
        QVERIFY(view.emptyState().value(u"addButton"_s).toBool());

        // The type menu's label: a state filter shows none, a category its own.
        QCOMPARE(view.filterSymbol(), QString());
        view.setFilterKey(u"Music"_s);
        QCOMPARE(view.filterTitle(), u"Music"_s);
        QCOMPARE(view.filterSymbol(), u"music.note"_s);
    }
};

QTEST_MAIN(TestTaskModels)
#include "tst_taskmodels.moc"
