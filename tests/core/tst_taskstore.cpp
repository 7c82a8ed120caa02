#include "core/TaskStore.h"
#include "engines/support/Log.h"
#include "support/TestEnvironment.h"
#include "support/VirtualClock.h"

#include <QtTest>

using namespace std::chrono_literals;
using namespace Qt::Literals::StringLiterals;

namespace {

DownloadTask task(const QString& title)
{
    DownloadTask t;
    t.id = QUuid::createUuid();
    t.source = u"https://example.org/"_s + title;
    t.title = title;
    t.createdAt = QDateTime(QDate(2025, 3, 7), QTime(9, 15, 2), Qt::UTC);
    return t;
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

} // namespace

class TestTaskStore : public QObject
{
    Q_OBJECT

    TestEnvironment m_environment;
    QTemporaryDir m_folder;
    VirtualClock m_clock;
    QList<DownloadTask> m_tasks;
    int m_snapshots = 0;

    TaskStore makeStore()
    {
        return TaskStore(m_folder.path(), m_clock, [this] {
            ++m_snapshots;
            return m_tasks;
        });
    }

private slots:
    void init()
    {
        QDir(m_folder.path()).removeRecursively();
        QDir().mkpath(m_folder.path());
        m_tasks.clear();
        m_snapshots = 0;
    }

    void burstOfSaveRequestsWritesOnceASecondAfterTheFirst()
    {
        TaskStore store = makeStore();
        for (int i = 0; i < 10; ++i) {
            m_tasks.prepend(task(QString::number(i)));
            store.scheduleSave();
            m_clock.advance(50ms);
        }
        QCOMPARE(m_snapshots, 0);
        QVERIFY(!QFile::exists(store.tasksPath()));
        m_clock.advance(499ms);
        QCOMPARE(m_snapshots, 0);
        m_clock.advance(1ms);
        QCOMPARE(m_snapshots, 1);
        // The write holds the list as it was when it ran, newest first.
        store.waitForPendingWrites();
        const auto saved = decodeTaskList(readFile(store.tasksPath()));
        QVERIFY(saved);
        QCOMPARE(saved->size(), 10);
        QCOMPARE(saved->first().title, u"9"_s);
        m_clock.advance(10s);
        QCOMPARE(m_snapshots, 1);
    }

    void steadyStreamOfChangesIsWrittenEverySecond()
    {
        // Links arriving every 200 ms for five seconds: each write holds every change
        // made up to it, and no change waits more than a second for one.
        TaskStore store = makeStore();
        for (int i = 0; i < 25; ++i) {
            m_tasks.prepend(task(QString::number(i)));
            store.scheduleSave();
            m_clock.advance(200ms);
            QCOMPARE(m_snapshots, (i + 1) / 5);
        }
        store.waitForPendingWrites();
        const auto saved = decodeTaskList(readFile(store.tasksPath()));
        QVERIFY(saved);
        QCOMPARE(saved->size(), 25);
    }

    void saveNowTakesThePendingSaveWithIt()
    {
        TaskStore store = makeStore();
        m_tasks = {task(u"a"_s)};
        store.scheduleSave();
        QVERIFY(store.saveNow());
        QVERIFY(!store.hasPendingSave());
        m_clock.advance(2s);
        QCOMPARE(m_snapshots, 1);
    }

    void pendingSaveDiesWithTheStore()
    {
        {
            TaskStore store = makeStore();
            store.scheduleSave();
        }
        m_clock.advance(2s);
        QCOMPARE(m_snapshots, 0);
    }

    void firstRunLoadsNothingSilently()
    {
        TaskStore store = makeStore();
        const TaskStore::Loaded loaded = store.load();
        QVERIFY(!loaded.tasks);
        QVERIFY(loaded.activity.isEmpty());
        QCOMPARE(QDir(m_folder.path()).entryList(QDir::Files), QStringList());
    }

    void savedStateLoadsBack()
    {
        TaskStore store = makeStore();
        m_tasks = {task(u"b"_s), task(u"a"_s)};
        QVERIFY(store.saveNow());
        const ActivityLog activity {{u"2025-03-07"_s, {1234, 2}}};
        QVERIFY(store.saveActivity(activity));
        const TaskStore::Loaded loaded = makeStore().load();
        QVERIFY(loaded.tasks);
        QCOMPARE(*loaded.tasks, m_tasks);
        QCOMPARE(loaded.activity, activity);
        // Nothing but the two files: the temporary files were renamed over them.
        QCOMPARE(QDir(m_folder.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList({u"activity.json"_s, u"tasks.json"_s}));
    }

    void unreadableFilesAreKeptAsideNotOverwritten_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("tasks: not JSON") << u"tasks.json"_s << QByteArray("[{\"id\": ");
        QTest::newRow("tasks: record without createdAt")
            << u"tasks.json"_s
            << QByteArray(R"([{"id":"E621E1F8-C36C-495A-93FC-0C247A3E6E5F","kind":"http","source":"s","title":"t",)"
                          R"("status":"queued","category":"Others","totalBytes":0,"completedBytes":0,)"
                          R"("downloadSpeed":0,"uploadSpeed":0,"connections":0,"seeders":0,"retryCount":0,)"
                          R"("userPaused":false}])");
        QTest::newRow("activity: wrong shape") << u"activity.json"_s << QByteArray(R"({"2025-03-07":5})");
    }

    void unreadableFilesAreKeptAsideNotOverwritten()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, content);
        const QString path = m_folder.filePath(file);
        writeFile(path, content);
        const QString other = file == u"tasks.json"_s ? u"activity.json"_s : u"tasks.json"_s;
        TaskStore store = makeStore();
        if (other == u"tasks.json"_s)
            QVERIFY(store.saveNow());
        else
            QVERIFY(store.saveActivity({{u"2025-03-07"_s, {1, 1}}}));

        const TaskStore::Loaded loaded = store.load();
        if (file == u"tasks.json"_s) {
            QVERIFY(loaded.tasks);
            QVERIFY(loaded.tasks->isEmpty());
            QCOMPARE(loaded.activity.size(), 1);
        } else {
            QVERIFY(loaded.activity.isEmpty());
            QVERIFY(loaded.tasks);
        }
        const QString aside = path + u".broken-"_s + m_clock.now().toString(u"yyyyMMdd'T'HHmmss'Z'"_s);
        QCOMPARE(readFile(aside), content);
        QVERIFY(!QFile::exists(path));

        // The next save writes a fresh file and leaves the broken one alone.
        QVERIFY(store.saveNow());
        QVERIFY(store.saveActivity({}));
        QCOMPARE(readFile(aside), content);

        Log::flush();
        QVERIFY(readFile(m_environment.supportFolder() + u"/vexlo.log"_s)
                    .contains(QByteArray("unreadable " + file.toUtf8() + " kept as " + file.toUtf8() + ".broken-")));
    }

    // A folder where a file belongs cannot be read: it is moved aside whole, the user
    // hears of it, and the next saves write fresh files.
    void folderInPlaceOfAFileIsKeptAsideAndReported_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("tasks") << u"tasks.json"_s;
        QTest::newRow("activity") << u"activity.json"_s;
    }

    void folderInPlaceOfAFileIsKeptAsideAndReported()
    {
        QFETCH(QString, file);
        const QString path = m_folder.filePath(file);
        QVERIFY(QDir().mkpath(path + u"/inner"_s));
        writeFile(path + u"/inner/keep"_s, "mine");
        TaskStore store = makeStore();
        const TaskStore::Loaded loaded = store.load();

        const QString aside = path + u".broken-"_s + m_clock.now().toString(u"yyyyMMdd'T'HHmmss'Z'"_s);
        QCOMPARE(readFile(aside + u"/inner/keep"_s), QByteArray("mine"));
        QCOMPARE(loaded.problems.size(), 1);
        QVERIFY2(loaded.problems.first().contains(aside), qPrintable(loaded.problems.first()));
        QCOMPARE(bool(loaded.tasks), file == u"tasks.json"_s);
        if (loaded.tasks)
            QVERIFY(loaded.tasks->isEmpty());

        m_tasks = {task(u"a"_s)};
        QVERIFY(store.saveNow());
        const ActivityLog activity {{u"2025-03-07"_s, {1, 1}}};
        QVERIFY(store.saveActivity(activity));
        const TaskStore::Loaded again = makeStore().load();
        QVERIFY(again.problems.isEmpty());
        QCOMPARE(again.tasks, std::optional(m_tasks));
        QCOMPARE(again.activity, activity);
        Log::flush();
        QVERIFY(readFile(m_environment.supportFolder() + u"/vexlo.log"_s)
                    .contains(QByteArray("unreadable " + file.toUtf8() + " kept as " + file.toUtf8() + ".broken-")));
    }

    // Saves that fail are not taken for done: each failure is reported once, and the
    // store tries again every second until the list and the activity are on disk.
    void failingSavesAreReportedAndRetried()
    {
        TaskStore store = makeStore();
        QList<std::optional<QString>> reports;
        store.setReporter([&](const std::optional<QString>& problem) { reports << problem; });
        // A folder that is not empty cannot be replaced by a file, not even by root.
        QVERIFY(QDir().mkpath(store.tasksPath() + u"/inner"_s));
        QVERIFY(QDir().mkpath(store.activityPath() + u"/inner"_s));
        const auto settle = [&] {
            store.waitForPendingWrites();
            QCoreApplication::processEvents();
        };

        m_tasks = {task(u"a"_s)};
        QVERIFY(!store.saveNow());
        QCOMPARE(reports.size(), 1);
        QVERIFY(reports.first() && reports.first()->contains(u"tasks.json"_s));
        const ActivityLog activity {{u"2025-03-07"_s, {5, 1}}};
        QVERIFY(!store.saveActivity(activity));
        QVERIFY(store.hasPendingSave());

        m_tasks.prepend(task(u"b"_s));
        for (int i = 0; i < 3; ++i) {
            m_clock.advance(TaskStore::saveDelay);
            settle();
            QVERIFY(store.hasPendingSave());
        }
        QCOMPARE(reports.size(), 1);

        QVERIFY(QDir(store.tasksPath()).removeRecursively());
        QVERIFY(QDir(store.activityPath()).removeRecursively());
        m_clock.advance(TaskStore::saveDelay);
        settle();
        QCOMPARE(reports.size(), 2);
        QVERIFY(!reports.last());
        QVERIFY(!store.hasPendingSave());
        const TaskStore::Loaded loaded = makeStore().load();
        QCOMPARE(loaded.tasks, std::optional(m_tasks));
        QCOMPARE(loaded.activity, activity);
        Log::flush();
        const QByteArray log = readFile(m_environment.supportFolder() + u"/vexlo.log"_s);
        QVERIFY(log.contains("save failed, trying again: tasks.json: "));
        QVERIFY(log.contains("saved again"));
    }
};

QTEST_GUILESS_MAIN(TestTaskStore)
#include "tst_taskstore.moc"
