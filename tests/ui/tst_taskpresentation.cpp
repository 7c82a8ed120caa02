#include "ui/TaskPresentation.h"

#include <QtTest>

using namespace Qt::Literals::StringLiterals;

Q_DECLARE_METATYPE(DownloadTask)

namespace {

DownloadTask task(DownloadStatus status, DownloadKind kind = DownloadKind::http)
{
    DownloadTask made;
    made.id = QUuid::createUuid();
    made.kind = kind;
    made.status = status;
    made.title = u"file.zip"_s;
    made.source = u"https://example.org/file.zip"_s;
    made.createdAt = QDateTime(QDate(2025, 3, 7), QTime(9, 0), Qt::UTC);
    return made;
}

template<class Edit>
DownloadTask edited(DownloadTask made, Edit edit)
{
    edit(made);
    return made;
}

} // namespace

class TestTaskPresentation : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void detailText_data()
    {
        QTest::addColumn<DownloadTask>("task");
        QTest::addColumn<bool>("toolsMissing");
        QTest::addColumn<QString>("expected");

        QTest::newRow("failed shows only its error")
            << edited(task(DownloadStatus::failed), [](auto& t) {
                   t.errorMessage = u"Server said 404"_s;
                   t.totalBytes = 1000;
                   t.completedBytes = 500;
               })
            << false << u"Server said 404"_s;
        QTest::newRow("failed without an error")
            << task(DownloadStatus::failed) << false << u"Unknown error"_s;
        QTest::newRow("completed of unknown size")
            << task(DownloadStatus::completed) << false << u"—"_s;
        QTest::newRow("completed with its date")
            << edited(task(DownloadStatus::completed), [](auto& t) {
                   t.totalBytes = 2'000'000;
                   t.completedAt = QDateTime(QDate(2025, 3, 7), QTime(9, 15), Qt::UTC);
               })
            << false << u"2 MB · Mar 7, 2025, 9:15 AM"_s;
        QTest::newRow("downloading with everything")
            << edited(task(DownloadStatus::downloading), [](auto& t) {
                   t.totalBytes = 10'000'000;
                   t.completedBytes = 2'500'000;
                   t.downloadSpeed = 1'500'000;
                   t.etaSeconds = 59;
               })
            << false << u"2.5 MB / 10 MB · 25% · ↓ 1.5 MB/s · 0:59 left"_s;
        QTest::newRow("nothing loaded yet shows a dash")
            << edited(task(DownloadStatus::downloading), [](auto& t) { t.totalBytes = 4000; })
            << false << u"— / 4 KB · 0%"_s;
        QTest::newRow("seeding torrent with uploads and seeds")
            << edited(task(DownloadStatus::seeding, DownloadKind::magnet), [](auto& t) {
                   t.uploadSpeed = 2000;
                   t.seeders = 3;
               })
            << false << u"↑ 2 KB/s · 3 seeds"_s;
        QTest::newRow("seeds are not counted for plain files")
            << edited(task(DownloadStatus::downloading), [](auto& t) { t.seeders = 3; }) << false << QString();
        QTest::newRow("paused for a reason says why")
            << edited(task(DownloadStatus::paused), [](auto& t) { t.errorMessage = u"Disk is full"_s; }) << false
            << u"Disk is full"_s;
        QTest::newRow("waiting video without its tools")
            << task(DownloadStatus::queued, DownloadKind::video) << true << u"Waiting for video components…"_s;
        QTest::newRow("waiting video with its tools") << task(DownloadStatus::queued, DownloadKind::video) << false
                                                      << QString();
        QTest::newRow("held for the download hours shows how far it got")
            << edited(task(DownloadStatus::scheduled), [](auto& t) {
                   t.totalBytes = 20'000'000;
                   t.completedBytes = 12'000'000;
               })
            << false << u"12 MB / 20 MB · 60%"_s;
        QTest::newRow("eta beyond a hundred hours is left out")
            << edited(task(DownloadStatus::downloading), [](auto& t) { t.etaSeconds = 360000; }) << false
            << QString();
    }

    void detailText()
    {
        QFETCH(DownloadTask, task);
        QFETCH(bool, toolsMissing);
        QFETCH(QString, expected);
        QCOMPARE(TaskPresentation::detailText(task, toolsMissing), expected);
    }

    // The badge's words: a download held for its hours is not just waiting.
    void statusLabels()
    {
        const QList<std::pair<DownloadStatus, QString>> expected {
            {DownloadStatus::queued, u"Waiting"_s},
            {DownloadStatus::fetchingInfo, u"Fetching info"_s},
            {DownloadStatus::downloading, u"Downloading"_s},
            {DownloadStatus::paused, u"Paused"_s},
            {DownloadStatus::waitingNetwork, u"Waiting for network"_s},
            {DownloadStatus::scheduled, u"Scheduled"_s},
            {DownloadStatus::seeding, u"Seeding"_s},
            {DownloadStatus::processing, u"Processing"_s},
            {DownloadStatus::completed, u"Completed"_s},
            {DownloadStatus::failed, u"Failed"_s},
        };
        QCOMPARE(std::size_t(expected.size()), allCases<DownloadStatus>().size());
        for (const auto& [status, text] : expected)
            QCOMPARE(label(status), text);
    }

    void symbolAndTooltip()
    {
        QCOMPARE(TaskPresentation::symbol(task(DownloadStatus::queued, DownloadKind::magnet)), u"link"_s);
        const DownloadTask song = edited(task(DownloadStatus::queued, DownloadKind::video),
                                         [](auto& t) { t.category = FileCategory::music; });
        QCOMPARE(TaskPresentation::symbol(song), u"music.note"_s);
        QCOMPARE(TaskPresentation::symbol(task(DownloadStatus::queued, DownloadKind::video)),
                 u"play.rectangle.fill"_s);
        const DownloadTask archive = edited(task(DownloadStatus::queued), [](auto& t) {
            t.category = FileCategory::archives;
        });
        QCOMPARE(TaskPresentation::symbol(archive), u"archivebox"_s);
        QCOMPARE(TaskPresentation::tooltip(archive), archive.source);
        const DownloadTask broken = edited(archive, [](auto& t) { t.errorMessage = u"Gone"_s; });
        QCOMPARE(TaskPresentation::tooltip(broken), u"Gone"_s);
    }
};

QTEST_GUILESS_MAIN(TestTaskPresentation)
#include "tst_taskpresentation.moc"
