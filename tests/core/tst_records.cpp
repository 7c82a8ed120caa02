#include "core/AddRequest.h"
#include "core/DayActivity.h"
#include "core/DownloadFilter.h"
#include "core/DownloadTask.h"
#include "core/JsonWriter.h"

#include <QJsonDocument>
#include <QtTest>

using namespace Qt::Literals::StringLiterals;

namespace {

DownloadTask fullTask()
{
    DownloadTask task;
    task.id = QUuid::fromString(u"e621e1f8-c36c-495a-93fc-0c247a3e6e5f"_s);
    task.kind = DownloadKind::video;
    task.source = u"https://example.org/watch?v=1"_s;
    task.title = u"Clip \"quoted\" \\ é\n"_s;
    task.status = DownloadStatus::failed;
    task.category = FileCategory::videos;
    task.referrer = u"https://example.org/"_s;
    task.cookies = u"a=1; b=2"_s;
    task.userAgent = u"Agent/1.0"_s;
    task.suggestedFilename = u"clip.mp4"_s;
    task.gid = u"0123456789abcdef"_s;
    task.directory = u"/home/u/Documents/Vexlo/.Incomplete"_s;
    task.filePath = u"/home/u/Documents/Vexlo/Videos/clip.mp4"_s;
    task.metadataPath = u"/tmp/abc.torrent"_s;
    task.retryAt = QDateTime(QDate(2025, 3, 7), QTime(9, 20, 0), Qt::UTC);
    task.video = VideoOptions {VideoQuality::audioMP3, true, true, u"vi,en"_s};
    // Above 2^53: a double would lose the last digit.
    task.totalBytes = 9007199254740993;
    task.completedBytes = 4096;
    task.downloadSpeed = 1000;
    task.uploadSpeed = 10;
    task.connections = 4;
    task.seeders = 2;
    task.etaSeconds = 77;
    task.errorMessage = u"Not found"_s;
    task.retryCount = 3;
    task.createdAt = QDateTime(QDate(2025, 3, 7), QTime(9, 15, 2), Qt::UTC);
    task.completedAt = QDateTime(QDate(2025, 3, 8), QTime(0, 0, 1), Qt::UTC);
    task.userPaused = true;
    task.ignoreSchedule = true;
    task.partialSuffix = false;
    return task;
}

DownloadTask minimalTask()
{
    DownloadTask task;
    task.id = QUuid::createUuid();
    task.source = u"https://example.org/a.zip"_s;
    task.title = u"a.zip"_s;
    task.category = FileCategory::archives;
    task.createdAt = QDateTime(QDate(2025, 3, 7), QTime(9, 15, 2), Qt::UTC);
    return task;
}

QByteArray encodeOne(const DownloadTask& task)
{
    return encodeTaskList({task});
}

// The keys of the first object in `json`, in the order they appear in the text.
QStringList keysInTextOrder(const QByteArray& json)
{
    const QJsonObject object = QJsonDocument::fromJson(json).array().first().toObject();
    QList<std::pair<qsizetype, QString>> positions;
    for (const QString& key : object.keys())
        positions.append({json.indexOf(QByteArray("\"" + key.toUtf8() + "\":")), key});
    std::sort(positions.begin(), positions.end());
    QStringList keys;
    for (const auto& [position, key] : positions)
        keys << key;
    return keys;
}

} // namespace

class TestRecords : public QObject
{
    Q_OBJECT

private slots:
    void categoryFromFileName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<FileCategory>("expected");
        QTest::newRow("no extension") << u"README"_s << FileCategory::others;
        QTest::newRow("trailing dot") << u"notes."_s << FileCategory::others;
        QTest::newRow("hidden file") << u".bashrc"_s << FileCategory::others;
        QTest::newRow("dots in a folder only") << u"/srv/v1.2/file"_s << FileCategory::others;
        QTest::newRow("upper-case extension") << u"Movie.MKV"_s << FileCategory::videos;
        QTest::newRow("last extension counts") << u"archive.part1.rar"_s << FileCategory::archives;
        QTest::newRow("split rar volume") << u"archive.r07"_s << FileCategory::archives;
        QTest::newRow("signed rar volume") << u"archive.r-1"_s << FileCategory::archives;
        QTest::newRow("numbered volume") << u"backup.003"_s << FileCategory::archives;
        QTest::newRow("table: music") << u"song.flac"_s << FileCategory::music;
        QTest::newRow("table: documents") << u"data.json"_s << FileCategory::documents;
        QTest::newRow("table: images") << u"shot.HEIC"_s << FileCategory::images;
        QTest::newRow("table: programs") << u"tool.AppImage"_s << FileCategory::programs;
        QTest::newRow("table: torrents") << u"linux.torrent"_s << FileCategory::torrents;
        QTest::newRow("table: stream playlist") << u"index.m3u8"_s << FileCategory::videos;
        QTest::newRow("mime: audio") << u"track.mp2"_s << FileCategory::music;
        QTest::newRow("mime: ringtone is audio, not its mp4 container") << u"tone.m4r"_s << FileCategory::music;
        QTest::newRow("mime: image") << u"photo.jxl"_s << FileCategory::images;
        QTest::newRow("mime: raw photo") << u"raw.x3f"_s << FileCategory::images;
        QTest::newRow("mime: archive") << u"old.lzh"_s << FileCategory::archives;
        QTest::newRow("mime: text") << u"page.html"_s << FileCategory::documents;
        QTest::newRow("mime: script is text") << u"run.py"_s << FileCategory::documents;
        QTest::newRow("mime: spreadsheet is not a zip") << u"sheet.ods"_s << FileCategory::documents;
        QTest::newRow("mime: disk image") << u"vm.qcow2"_s << FileCategory::programs;
        QTest::newRow("mime: shared library") << u"libfoo.so"_s << FileCategory::programs;
        QTest::newRow("mime: unknown") << u"thing.xyzabc"_s << FileCategory::others;
        QTest::newRow("bare r goes to the MIME database") << u"stats.r"_s << FileCategory::others;
    }

    void categoryFromFileName()
    {
        QFETCH(QString, name);
        QFETCH(FileCategory, expected);
        QCOMPARE(FileCategories::from(name), expected);
    }

    void extensionTableHasEveryEntryOnce()
    {
        // Entries listed twice would silently overwrite each other.
        QCOMPARE(FileCategories::extensionMap().size(), 136);
        QCOMPARE(FileCategories::extensionMap().value(u"001"_s), FileCategory::archives);
    }

    void rawValuesRoundTrip()
    {
        for (FileCategory category : allCases<FileCategory>())
            QCOMPARE(fromRawValue<FileCategory>(rawValue(category)), category);
        for (DownloadStatus status : allCases<DownloadStatus>())
            QCOMPARE(fromRawValue<DownloadStatus>(rawValue(status)), status);
        for (VideoQuality quality : allCases<VideoQuality>())
            QCOMPARE(fromRawValue<VideoQuality>(rawValue(quality)), quality);
        QCOMPARE(rawValue(FileCategory::programs), u"Programs"_s);
        QCOMPARE(displayName(FileCategory::programs), u"Apps"_s);
        QCOMPARE(displayName(VideoQuality::audioM4A), u"Audio only \u2013 M4A"_s);
        QVERIFY(!fromRawValue<DownloadStatus>(u"Queued"));
    }

    void statusFlags()
    {
        const QList<DownloadStatus> pausable {DownloadStatus::queued, DownloadStatus::fetchingInfo,
                                              DownloadStatus::downloading, DownloadStatus::seeding};
        const QList<DownloadStatus> resumable {DownloadStatus::paused, DownloadStatus::waitingNetwork,
                                               DownloadStatus::scheduled, DownloadStatus::failed};
        for (DownloadStatus status : allCases<DownloadStatus>()) {
            QCOMPARE(canPause(status), pausable.contains(status));
            QCOMPARE(canResume(status), resumable.contains(status));
        }
        QCOMPARE(label(DownloadStatus::queued), u"Waiting"_s);
        QCOMPARE(label(DownloadStatus::waitingNetwork), u"Waiting for network"_s);
    }

    void progress_data()
    {
        QTest::addColumn<qint64>("total");
        QTest::addColumn<qint64>("done");
        QTest::addColumn<DownloadStatus>("status");
        QTest::addColumn<double>("expected");
        QTest::newRow("half") << qint64(200) << qint64(100) << DownloadStatus::downloading << 0.5;
        QTest::newRow("unknown size") << qint64(0) << qint64(100) << DownloadStatus::downloading << 0.0;
        QTest::newRow("unknown size, completed") << qint64(0) << qint64(0) << DownloadStatus::completed << 1.0;
        QTest::newRow("more than the total") << qint64(100) << qint64(150) << DownloadStatus::downloading << 1.0;
    }

    void progress()
    {
        QFETCH(qint64, total);
        QFETCH(qint64, done);
        QFETCH(DownloadStatus, status);
        QFETCH(double, expected);
        DownloadTask task = minimalTask();
        task.totalBytes = total;
        task.completedBytes = done;
        task.status = status;
        QCOMPARE(task.progress(), expected);
    }

    void taskRoundTripsThroughJson()
    {
        const QList<DownloadTask> tasks {fullTask(), minimalTask()};
        const QByteArray json = encodeTaskList(tasks);
        const auto decoded = decodeTaskList(json);
        QVERIFY(decoded);
        QCOMPARE(decoded->size(), 2);
        QVERIFY(decoded->at(0) == tasks.at(0));
        QVERIFY(decoded->at(1) == tasks.at(1));
        QCOMPARE(QJsonDocument::fromJson(json).array().size(), 2);
    }

    void taskJsonIsInFieldOrderWithOptionalKeysLeftOut()
    {
        const QByteArray full = encodeOne(fullTask());
        QCOMPARE(keysInTextOrder(full),
                 QStringList({u"id"_s, u"kind"_s, u"source"_s, u"title"_s, u"status"_s, u"category"_s,
                              u"referrer"_s, u"cookies"_s, u"userAgent"_s, u"suggestedFilename"_s, u"gid"_s,
                              u"directory"_s, u"filePath"_s, u"metadataPath"_s, u"retryAt"_s, u"video"_s,
                              u"totalBytes"_s, u"completedBytes"_s, u"downloadSpeed"_s, u"uploadSpeed"_s,
                              u"connections"_s, u"seeders"_s, u"etaSeconds"_s, u"errorMessage"_s, u"retryCount"_s,
                              u"createdAt"_s, u"completedAt"_s, u"userPaused"_s, u"ignoreSchedule"_s,
                              u"partialSuffix"_s}));
        QVERIFY(full.contains("\"id\": \"E621E1F8-C36C-495A-93FC-0C247A3E6E5F\""));
        QVERIFY(full.contains("\"createdAt\": \"2025-03-07T09:15:02Z\""));
        QVERIFY(full.contains("\"totalBytes\": 9007199254740993"));
        QVERIFY(full.contains("\"status\": \"failed\""));
        QVERIFY(full.contains("\"category\": \"Videos\""));
        QVERIFY(full.contains("\n    \"kind\": \"video\",\n"));

        const QByteArray minimal = encodeOne(minimalTask());
        QCOMPARE(keysInTextOrder(minimal),
                 QStringList({u"id"_s, u"kind"_s, u"source"_s, u"title"_s, u"status"_s, u"category"_s,
                              u"totalBytes"_s, u"completedBytes"_s, u"downloadSpeed"_s, u"uploadSpeed"_s,
                              u"connections"_s, u"seeders"_s, u"retryCount"_s, u"createdAt"_s, u"userPaused"_s}));
        QVERIFY(decodeTaskList(minimal)->first().referrer == std::nullopt);
    }

    void undecodableTaskLists_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QJsonValue>("value");
        // An undefined value removes the key.
        QTest::newRow("createdAt missing") << u"createdAt"_s << QJsonValue(QJsonValue::Undefined);
        QTest::newRow("id missing") << u"id"_s << QJsonValue(QJsonValue::Undefined);
        QTest::newRow("unknown status") << u"status"_s << QJsonValue(u"Paused"_s);
        QTest::newRow("kind as a number") << u"kind"_s << QJsonValue(1);
        QTest::newRow("fractional size") << u"totalBytes"_s << QJsonValue(1.5);
        QTest::newRow("size as text") << u"totalBytes"_s << QJsonValue(u"12"_s);
        QTest::newRow("count beyond int") << u"connections"_s << QJsonValue(qint64(1) << 40);
        QTest::newRow("flag as text") << u"userPaused"_s << QJsonValue(u"true"_s);
        QTest::newRow("optional with the wrong type") << u"referrer"_s << QJsonValue(5);
        QTest::newRow("date that is no date") << u"createdAt"_s << QJsonValue(u"yesterday"_s);
        QTest::newRow("id that is no UUID") << u"id"_s << QJsonValue(u"1234"_s);
        QTest::newRow("video options lacking a key")
            << u"video"_s << QJsonValue(QJsonObject {{u"quality"_s, u"best"_s}, {u"playlist"_s, false}});
    }

    void undecodableTaskLists()
    {
        QFETCH(QString, key);
        QFETCH(QJsonValue, value);
        QJsonArray array = QJsonDocument::fromJson(encodeTaskList({minimalTask(), minimalTask()})).array();
        QJsonObject second = array.at(1).toObject();
        if (value.isUndefined())
            second.remove(key);
        else
            second.insert(key, value);
        array.replace(1, second);
        // One bad record spoils the whole list: no partial recovery.
        QVERIFY(!decodeTaskList(QJsonDocument(array).toJson()));
    }

    void nullOptionalReadsAsAbsent()
    {
        QJsonArray array = QJsonDocument::fromJson(encodeTaskList({minimalTask()})).array();
        QJsonObject task = array.at(0).toObject();
        task.insert(u"gid"_s, QJsonValue::Null);
        array.replace(0, task);
        const auto decoded = decodeTaskList(QJsonDocument(array).toJson());
        QVERIFY(decoded);
        QVERIFY(!decoded->first().gid);
    }

    void notATaskList_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("truncated") << encodeTaskList({minimalTask()}).chopped(3);
        QTest::newRow("object") << QByteArray("{}");
        QTest::newRow("array of strings") << QByteArray("[\"a\"]");
    }

    void notATaskList()
    {
        QFETCH(QByteArray, json);
        QVERIFY(!decodeTaskList(json));
    }

    void addRequestDecoding_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("valid");
        QTest::newRow("url only") << QByteArray("{\"url\":\"https://x.org/a.zip\"}") << true;
        QTest::newRow("every key")
            << QByteArray("{\"url\":\"u\",\"referrer\":\"r\",\"cookies\":\"c\",\"userAgent\":\"a\",\"filename\":\"f\","
                          "\"forceVideo\":true,\"video\":{\"quality\":\"p720\",\"playlist\":false,\"subtitles\":true,"
                          "\"subtitleLangs\":\"en\"},\"startPaused\":true,\"interactive\":false,\"automatic\":true}")
            << true;
        QTest::newRow("unknown keys are ignored") << QByteArray("{\"url\":\"u\",\"extra\":1}") << true;
        QTest::newRow("no url") << QByteArray("{\"filename\":\"f\"}") << false;
        QTest::newRow("flag as text") << QByteArray("{\"url\":\"u\",\"startPaused\":\"yes\"}") << false;
        QTest::newRow("unknown quality") << QByteArray("{\"url\":\"u\",\"video\":{\"quality\":\"8k\",\"playlist\":false,"
                                                       "\"subtitles\":false,\"subtitleLangs\":\"\"}}")
                                         << false;
    }

    void addRequestDecoding()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, valid);
        const auto request = AddRequest::fromJson(QJsonDocument::fromJson(json).object());
        QCOMPARE(bool(request), valid);
        if (!request)
            return;
        JsonWriter writer(JsonWriter::Style::compact);
        writeJson(writer, *request);
        QVERIFY(AddRequest::fromJson(QJsonDocument::fromJson(writer.take()).object()) == request);
    }

    void activityIsCompactAndRoundTrips()
    {
        const ActivityLog activity {{u"2025-03-07"_s, {9007199254740993, 3}}, {u"2025-03-08"_s, {0, 0}}};
        const QByteArray json = encodeActivity(activity);
        QCOMPARE(json, QByteArray(R"({"2025-03-07":{"bytes":9007199254740993,"files":3},)"
                                  R"("2025-03-08":{"bytes":0,"files":0}})"));
        QCOMPARE(decodeActivity(json), activity);
        QVERIFY(!decodeActivity(R"({"2025-03-07":{"bytes":1}})"));
        QCOMPARE(DayActivity::dayKey(QDate(2025, 3, 7)), u"2025-03-07"_s);
    }

    void filtersCompareByCaseAndCategory()
    {
        QVERIFY(DownloadFilter::category(FileCategory::music) == DownloadFilter::category(FileCategory::music));
        QVERIFY(!(DownloadFilter::category(FileCategory::music) == DownloadFilter::category(FileCategory::images)));
        QVERIFY(DownloadFilter::all() == DownloadFilter::all());
        QVERIFY(!(DownloadFilter::all() == DownloadFilter::active()));
    }
};

QTEST_GUILESS_MAIN(TestRecords)
#include "tst_records.moc"
