// The dashboard's figures from plain values: the speed mode and its text, today's
// tally, the speed cards' figures, the engine's state, which tasks the cards list,
// the recent rows' lines with their relative dates, and the sparkline's shape.
#include "ui/DashboardFigures.h"
#include "ui/RelativeDate.h"
#include "ui/Sparkline.h"

#include <QtTest>

#include <limits>

using namespace Qt::Literals::StringLiterals;
using namespace DashboardFigures;

namespace {

DownloadTask task(const QString& title, DownloadStatus status, std::optional<QDateTime> completedAt = {})
{
    DownloadTask made;
    made.id = QUuid::createUuid();
    made.title = title;
    made.status = status;
    made.completedAt = completedAt;
    return made;
}

QStringList titles(const QList<DownloadTask>& tasks, const QList<QUuid>& ids)
{
    QStringList found;
    for (const QUuid& id : ids) {
        for (const DownloadTask& task : tasks) {
            if (task.id == id)
                found << task.title;
        }
    }
    return found;
}

const QDateTime noon(QDate(2025, 3, 7), QTime(12, 0), Qt::UTC);

} // namespace

class TestDashboardFigures : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void speedMode_data()
    {
        QTest::addColumn<bool>("smart");
        QTest::addColumn<int>("limit");
        QTest::addColumn<bool>("limitHours");
        QTest::addColumn<int>("effective");
        QTest::addColumn<int>("uploadCap");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("text");

        QTest::newRow("nothing set") << false << 0 << false << 0 << 0 << u"unlimited"_s << u"Unlimited"_s;
        QTest::newRow("a limit") << false << 1024 << false << 1024 << 0 << u"limited"_s << u"Limited · 1 MB/s"_s;
        QTest::newRow("smart, nothing held")
            << true << 0 << false << 0 << 0 << u"smart"_s << u"Smart · tuning automatically"_s;
        QTest::newRow("smart wins over a stored limit")
            << true << 300 << false << 0 << 0 << u"smart"_s << u"Smart · tuning automatically"_s;
        QTest::newRow("smart holding uploads")
            << true << 0 << false << 0 << 200 << u"smart"_s << u"Smart · uploads held to 205 KB/s"_s;
        QTest::newRow("limit hours in force over smart")
            << true << 0 << true << 512 << 200 << u"smart"_s << u"Scheduled limit · 524 KB/s"_s;
        QTest::newRow("limit hours in force with no limit of its own")
            << false << 0 << true << 512 << 0 << u"unlimited"_s << u"Scheduled limit · 524 KB/s"_s;
        QTest::newRow("a limit of its own is said as such in limit hours")
            << false << 300 << true << 512 << 0 << u"limited"_s << u"Limited · 307 KB/s"_s;
        QTest::newRow("outside limit hours")
            << true << 0 << true << 0 << 0 << u"smart"_s << u"Smart · tuning automatically"_s;
        QTest::newRow("the largest limit does not overflow")
            << false << std::numeric_limits<int>::max() << false << 0 << 0 << u"limited"_s << u"Limited · 2.2 TB/s"_s;
    }

    void speedMode()
    {
        QFETCH(bool, smart);
        QFETCH(int, limit);
        QFETCH(bool, limitHours);
        QFETCH(int, effective);
        QFETCH(int, uploadCap);
        QFETCH(QString, mode);
        QFETCH(QString, text);

        const SpeedInputs inputs {smart, limit, limitHours, effective, uploadCap};
        QCOMPARE(key(DashboardFigures::speedMode(inputs)), mode);
        QCOMPARE(speedModeText(inputs), text);
    }

    void todaySummary_data()
    {
        QTest::addColumn<ActivityLog>("activity");
        QTest::addColumn<QString>("summary");

        QTest::newRow("no activity at all") << ActivityLog {} << QString();
        QTest::newRow("only other days") << ActivityLog {{u"2025-03-06"_s, {5'000, 2}}, {u"2025-03-08"_s, {9, 1}}}
                                         << QString();
        QTest::newRow("an entry without files") << ActivityLog {{u"2025-03-07"_s, {5'000, 0}}} << QString();
        QTest::newRow("one file of unknown size") << ActivityLog {{u"2025-03-07"_s, {0, 1}}} << u"Today: 1 file · —"_s;
        QTest::newRow("several files") << ActivityLog {{u"2025-03-06"_s, {1, 1}}, {u"2025-03-07"_s, {1'500'000'000, 3}}}
                                       << u"Today: 3 files · 1.5 GB"_s;
        QTest::newRow("huge numbers") << ActivityLog {{u"2025-03-07"_s,
            {std::numeric_limits<qint64>::max(), 2'000'000}}}
                                      << u"Today: 2000000 files · 9.22 EB"_s;
    }

    void todaySummary()
    {
        QFETCH(ActivityLog, activity);
        QFETCH(QString, summary);
        QCOMPARE(DashboardFigures::todaySummary(activity, QDate(2025, 3, 7)).value_or(QString()), summary);
    }

    void splitSpeed_data()
    {
        QTest::addColumn<qint64>("speed");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("unit");

        QTest::newRow("nothing") << qint64(0) << u"0"_s << u"B/s"_s;
        QTest::newRow("a negative speed is nothing") << qint64(-5) << u"0"_s << u"B/s"_s;
        QTest::newRow("just below a kilobyte") << qint64(1023) << u"1023"_s << u"B/s"_s;
        QTest::newRow("one kilobyte has a decimal") << qint64(1024) << u"1.0"_s << u"KB/s"_s;
        QTest::newRow("one and a half") << qint64(1536) << u"1.5"_s << u"KB/s"_s;
        QTest::newRow("a hundred and more is whole") << qint64(150'000) << u"146"_s << u"KB/s"_s;
        QTest::newRow("megabytes") << qint64(5'767'168) << u"5.5"_s << u"MB/s"_s;
        QTest::newRow("gigabytes") << qint64(2'147'483'648) << u"2.0"_s << u"GB/s"_s;
        QTest::newRow("no unit above gigabytes") << qint64(3) * 1024 * 1024 * 1024 * 1024 << u"3072"_s << u"GB/s"_s;
        QTest::newRow("the largest speed") << std::numeric_limits<qint64>::max() << u"8589934592"_s << u"GB/s"_s;
    }

    void splitSpeed()
    {
        QFETCH(qint64, speed);
        QFETCH(QString, value);
        QFETCH(QString, unit);
        QCOMPARE(DashboardFigures::splitSpeed(speed), (SpeedParts {value, unit}));
    }

    void engineState_data()
    {
        QTest::addColumn<bool>("ready");
        QTest::addColumn<bool>("online");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("color");
        QTest::addColumn<QString>("title");

        QTest::newRow("ready") << true << true << QString() << u"green"_s << u"Ready"_s;
        QTest::newRow("ready but offline") << true << false << QString() << u"orange"_s << u"Offline"_s;
        QTest::newRow("starting") << false << true << QString() << u"yellow"_s << u"Starting…"_s;
        QTest::newRow("failed to start") << false << true << u"aria2c was not found"_s << u"red"_s << u"Engine error"_s;
        QTest::newRow("an error while offline is still an error")
            << false << false << u"aria2c was not found"_s << u"red"_s << u"Engine error"_s;
    }

    void engineState()
    {
        QFETCH(bool, ready);
        QFETCH(bool, online);
        QFETCH(QString, error);
        QFETCH(QString, color);
        QFETCH(QString, title);
        QCOMPARE(DashboardFigures::engineState(ready, online, error), (EngineState {color, title}));
    }

    void listedTasks_data()
    {
        QTest::addColumn<QList<DownloadTask>>("tasks");
        QTest::addColumn<QStringList>("active");
        QTest::addColumn<int>("activeCount");
        QTest::addColumn<int>("paused");
        QTest::addColumn<QStringList>("recent");

        QTest::newRow("no tasks") << QList<DownloadTask> {} << QStringList {} << 0 << 0 << QStringList {};

        QList<DownloadTask> states {
            task(u"paused"_s, DownloadStatus::paused),
            task(u"done"_s, DownloadStatus::completed, noon),
            task(u"scheduled"_s, DownloadStatus::scheduled),
            task(u"broken"_s, DownloadStatus::failed),
            task(u"seeding"_s, DownloadStatus::seeding),
            task(u"offline"_s, DownloadStatus::waitingNetwork),
        };
        QTest::newRow("paused, scheduled and seeding run; finished and failed do not")
            << states << QStringList {u"paused"_s, u"scheduled"_s, u"seeding"_s, u"offline"_s} << 4 << 1
            << QStringList {u"done"_s};

        QList<DownloadTask> six;
        for (int i = 1; i <= 6; ++i)
            six << task(u"run %1"_s.arg(i), i % 2 ? DownloadStatus::downloading : DownloadStatus::paused);
        const QStringList sixTitles {u"run 1"_s, u"run 2"_s, u"run 3"_s, u"run 4"_s, u"run 5"_s, u"run 6"_s};
        QTest::newRow("six active") << six << sixTitles << 6 << 3 << QStringList {};
        QList<DownloadTask> seven = six;
        seven << task(u"run 7"_s, DownloadStatus::queued);
        QTest::newRow("seven active list the first six") << seven << sixTitles << 7 << 3 << QStringList {};

        QList<DownloadTask> finished {
            task(u"morning"_s, DownloadStatus::completed, noon.addSecs(-4 * 3600)),
            task(u"undated"_s, DownloadStatus::completed),
            task(u"noon"_s, DownloadStatus::completed, noon),
            task(u"also noon"_s, DownloadStatus::completed, noon),
            task(u"failed late"_s, DownloadStatus::failed, noon.addSecs(3600)),
            task(u"evening"_s, DownloadStatus::completed, noon.addSecs(6 * 3600)),
            task(u"last year"_s, DownloadStatus::completed, noon.addYears(-1)),
        };
        QTest::newRow("newest first, equal times in list order, undated last, five at most")
            << finished << QStringList {} << 0 << 0
            << QStringList {u"evening"_s, u"noon"_s, u"also noon"_s, u"morning"_s, u"last year"_s};
        finished.removeLast();
        QTest::newRow("undated among the five")
            << finished << QStringList {} << 0 << 0
            << QStringList {u"evening"_s, u"noon"_s, u"also noon"_s, u"morning"_s, u"undated"_s};
    }

    void listedTasks()
    {
        QFETCH(QList<DownloadTask>, tasks);
        QFETCH(QStringList, active);
        QFETCH(int, activeCount);
        QFETCH(int, paused);
        QFETCH(QStringList, recent);

        QCOMPARE(titles(tasks, activeTasks(tasks, 6)), active);
        QCOMPARE(DashboardFigures::activeCount(tasks), activeCount);
        QCOMPARE(pausedCount(tasks), paused);
        QCOMPARE(titles(tasks, recentTasks(tasks, 5)), recent);
    }

    void relativeDate_data()
    {
        QTest::addColumn<QDateTime>("when");
        QTest::addColumn<QString>("text");

        QTest::newRow("this moment") << noon << u"now"_s;
        QTest::newRow("half a second ago") << noon.addMSecs(-500) << u"now"_s;
        QTest::newRow("seconds") << noon.addSecs(-30) << u"30 seconds ago"_s;
        QTest::newRow("one minute") << noon.addSecs(-60) << u"1 minute ago"_s;
        QTest::newRow("whole minutes only") << noon.addSecs(-179) << u"2 minutes ago"_s;
        QTest::newRow("one hour") << noon.addSecs(-3600) << u"1 hour ago"_s;
        QTest::newRow("hours, even across midnight") << noon.addSecs(-23 * 3600) << u"23 hours ago"_s;
        QTest::newRow("a day is yesterday") << noon.addDays(-1) << u"yesterday"_s;
        QTest::newRow("a day and a half is still yesterday") << noon.addSecs(-36 * 3600) << u"yesterday"_s;
        QTest::newRow("days") << noon.addDays(-6) << u"6 days ago"_s;
        QTest::newRow("a week") << noon.addDays(-7) << u"last week"_s;
        QTest::newRow("weeks") << noon.addDays(-20) << u"2 weeks ago"_s;
        QTest::newRow("a calendar month") << noon.addMonths(-1) << u"last month"_s;
        QTest::newRow("a day short of a month is weeks") << noon.addMonths(-1).addDays(1) << u"3 weeks ago"_s;
        QTest::newRow("months") << noon.addMonths(-11) << u"11 months ago"_s;
        QTest::newRow("a year") << noon.addYears(-1) << u"last year"_s;
        QTest::newRow("years") << noon.addYears(-3).addMonths(-5) << u"3 years ago"_s;
        QTest::newRow("a clock set back: hours ahead") << noon.addSecs(2 * 3600) << u"in 2 hours"_s;
        QTest::newRow("a day ahead") << noon.addDays(1) << u"tomorrow"_s;
    }

    void relativeDate()
    {
        QFETCH(QDateTime, when);
        QFETCH(QString, text);
        QCOMPARE(RelativeDate::text(when, noon), text);
    }

    void recentSubtitle_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<std::optional<QDateTime>>("completedAt");
        QTest::addColumn<QString>("subtitle");

        QTest::newRow("category, size and when")
            << qint64(1'200'000'000) << std::optional(noon.addSecs(-7200)) << u"Video · 1.2 GB · 2 hours ago"_s;
        QTest::newRow("no size when unknown") << qint64(0) << std::optional(noon.addDays(-1)) << u"Video · yesterday"_s;
        QTest::newRow("no date when unknown") << qint64(532) << std::optional<QDateTime>() << u"Video · 532 bytes"_s;
    }

    void recentSubtitle()
    {
        QFETCH(qint64, size);
        QFETCH(std::optional<QDateTime>, completedAt);
        QFETCH(QString, subtitle);
        DownloadTask made = task(u"film.mkv"_s, DownloadStatus::completed, completedAt);
        made.category = FileCategory::videos;
        made.totalBytes = size;
        QCOMPARE(DashboardFigures::recentSubtitle(made, noon), subtitle);
    }

    void sparkline_data()
    {
        QTest::addColumn<QList<double>>("values");
        QTest::addColumn<QPolygonF>("line");

        // A frame of 100 by 50: zero lies at 31, the largest value at 4.
        QTest::newRow("no samples") << QList<double> {} << QPolygonF {};
        QTest::newRow("one sample draws no line") << QList<double> {7} << QPolygonF {};
        QTest::newRow("the largest touches the top")
            << QList<double> {0, 200, 100} << QPolygonF {{0, 31}, {50, 4}, {100, 17.5}};
        QTest::newRow("values up to 1 are not stretched")
            << QList<double> {0, 0.5, 1} << QPolygonF {{0, 31}, {50, 17.5}, {100, 4}};
        QList<double> zeros(60, 0.0);
        QPolygonF flat;
        for (int i = 0; i < 60; ++i)
            flat << QPointF(100.0 * i / 59, 31);
        QTest::newRow("a quiet minute is flat at 62 %") << zeros << flat;
    }

    void sparkline()
    {
        QFETCH(QList<double>, values);
        QFETCH(QPolygonF, line);

        const QPolygonF drawn = Sparkline::line(values, 100, 50);
        QCOMPARE(drawn.size(), line.size());
        for (qsizetype i = 0; i < line.size(); ++i) {
            QCOMPARE(drawn[i].x(), line[i].x());
            QCOMPARE(drawn[i].y(), line[i].y());
        }
        // The area runs from the bottom-left corner along the samples to the bottom-right one.
        const QPolygonF area = Sparkline::area(values, 100, 50);
        if (values.isEmpty()) {
            QVERIFY(area.isEmpty());
            return;
        }
        QCOMPARE(area.first(), QPointF(0, 50));
        QCOMPARE(area.at(area.size() - 2), QPointF(100, 50));
        QCOMPARE(area.last(), QPointF(0, 50));
        QCOMPARE(area.mid(1, area.size() - 3), Sparkline::points(values, 100, 50));
    }

    void sparklineAreaKeepsInsideRoundedCorners()
    {
        const QList<double> values {0, 10, 5};
        const QPolygonF area = Sparkline::area(values, 200, 54, 18);
        QVERIFY(!area.isEmpty());
        // The corners themselves are cut off, the bottom edge between them is kept.
        QVERIFY(!area.containsPoint(QPointF(1, 53), Qt::OddEvenFill));
        QVERIFY(!area.containsPoint(QPointF(199, 53), Qt::OddEvenFill));
        QVERIFY(area.containsPoint(QPointF(100, 53), Qt::OddEvenFill));
        // Above the rounding the chart is as wide as its frame.
        QVERIFY(area.containsPoint(QPointF(0.5, 34), Qt::OddEvenFill));
        for (const QPointF& point : area)
            QVERIFY2(point.y() <= 54.001 && point.x() >= -0.001 && point.x() <= 200.001, "inside the frame");
    }
};

QTEST_GUILESS_MAIN(TestDashboardFigures)
#include "tst_dashboardfigures.moc"
