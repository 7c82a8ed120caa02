/*
 * Tests the two parsing entry points of Aria2Status: parse, which turns one tellStatus object into
 * a status or refuses it, and decimal, which reads aria2's integer strings. Among the parse rows,
 * only a missing or non-string gid is refused. Members of the wrong type, unreadable numbers and
 * lists with a bad element are dropped instead, leaving the field as withGid has it. The decimal
 * rows pin the accepted syntax and the exact qint64 range, and each row is also checked through
 * the byte-view overload.
 */
#include "StatusText.h"
#include "engines/aria2/Aria2Status.h"

#include <QJsonDocument>
#include <QTest>

#include <limits>

Q_DECLARE_METATYPE(Aria2Status)
Q_DECLARE_METATYPE(std::optional<qint64>)

class TestAria2Status : public QObject
{
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
    void decimal_data();
    void decimal();
};

// Builds the expected value for rows where only the gid should be read; every other field keeps
// Aria2Status's default.
static Aria2Status withGid(const QString& gid = QStringLiteral("2089b05ecca3d829"))
{
    Aria2Status status;
    status.gid = gid;
    return status;
}

void TestAria2Status::parse_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<bool>("parses");
    QTest::addColumn<Aria2Status>("expected");

    Aria2Status full = withGid();
    full.status = QStringLiteral("active");
    full.totalLength = 34896138;
    full.completedLength = 34896138;
    full.downloadSpeed = 1048576;
    full.uploadSpeed = 512;
    full.connections = 4;
    full.numSeeders = 2;
    full.errorCode = QStringLiteral("0");
    full.errorMessage = QString();
    full.followedBy = QStringList {QStringLiteral("aaaaaaaaaaaaaaaa"), QStringLiteral("bbbbbbbbbbbbbbbb")};
    full.torrentName = QStringLiteral("debian.iso");
    full.isBitTorrent = true;
    full.filePaths = QStringList {QStringLiteral("/dl/debian.iso"), QStringLiteral("/dl/README")};
    full.dir = QStringLiteral("/dl");
    // aria2 sends every number as a string; the torrent name comes from bittorrent.info.name and
    // the paths from each entry of files.
    QTest::newRow("everything aria2 sends") << QByteArray(R"({"gid":"2089b05ecca3d829","status":"active",
        "totalLength":"34896138","completedLength":"34896138","downloadSpeed":"1048576","uploadSpeed":"512",
        "connections":"4","numSeeders":"2","errorCode":"0","errorMessage":"",
        "followedBy":["aaaaaaaaaaaaaaaa","bbbbbbbbbbbbbbbb"],
        "bittorrent":{"announceList":[],"info":{"name":"debian.iso"}},
        "files":[{"index":"1","path":"/dl/debian.iso"},{"index":"2","path":"/dl/README"}],"dir":"/dl"})")
                                            << true << full;

    QTest::newRow("no gid") << QByteArray(R"({"status":"active","totalLength":"5"})") << false << Aria2Status();
    QTest::newRow("gid not a string") << QByteArray(R"({"gid":12})") << false << Aria2Status();
    QTest::newRow("only a gid") << QByteArray(R"({"gid":"2089b05ecca3d829"})") << true << withGid();

    Aria2Status numbers = withGid();
    numbers.totalLength = 0;
    numbers.completedLength = -3;
    numbers.downloadSpeed = 7;
    // Each member tests one case. 12.5 gives totalLength 0, and -3 and +7 are read with their
    // sign. 42 is a JSON number rather than a string, the empty string is no number, and
    // 99999999999 is not taken for numSeeders, so those fields stay as withGid leaves them.
    QTest::newRow("lengths that are not whole numbers")
        << QByteArray(R"({"gid":"2089b05ecca3d829","totalLength":"12.5","completedLength":"-3","downloadSpeed":"+7",
                         "uploadSpeed":42,"connections":"","numSeeders":"99999999999"})")
        << true << numbers;
    // One more than qint64's maximum is refused by decimal, so totalLength stays as withGid has
    // it.
    QTest::newRow("overflow reads as zero")
        << QByteArray(R"({"gid":"2089b05ecca3d829","totalLength":"9223372036854775808"})") << true << withGid();

    Aria2Status metadata = withGid();
    metadata.isBitTorrent = true;
    // A bittorrent object is enough to mark the download as a torrent even with no name to read.
    QTest::newRow("magnet before its metadata: torrent without a name")
        << QByteArray(R"({"gid":"2089b05ecca3d829","bittorrent":{"announceList":[["http://t/announce"]]}})") << true
        << metadata;
    QTest::newRow("info without a string name")
        << QByteArray(R"({"gid":"2089b05ecca3d829","bittorrent":{"info":{"name":5}}})") << true << metadata;
    // A bittorrent member that is not an object does not mark a torrent.
    QTest::newRow("bittorrent not an object")
        << QByteArray(R"({"gid":"2089b05ecca3d829","bittorrent":"yes"})") << true << withGid();

    Aria2Status onePath = withGid();
    onePath.filePaths = QStringList {QStringLiteral("/dl/real.bin")};
    // Paths that are empty, missing or not strings are skipped one by one, leaving only the real
    // path.
    QTest::newRow("empty and missing paths skipped") << QByteArray(
        R"({"gid":"2089b05ecca3d829","files":[{"path":""},{"index":"2"},{"path":7},{"path":"/dl/real.bin"}]})")
                                                     << true << onePath;
    // Unlike a bad path, an element that is not an object drops the whole list, so no paths are
    // kept.
    QTest::newRow("files not all objects")
        << QByteArray(R"({"gid":"2089b05ecca3d829","files":[{"path":"/a"},"b"]})") << true << withGid();

    // One non-string element likewise drops the whole followedBy list.
    QTest::newRow("followedBy not all strings")
        << QByteArray(R"({"gid":"2089b05ecca3d829","followedBy":["aaaaaaaaaaaaaaaa",3]})") << true << withGid();
    QTest::newRow("error members not strings")
        << QByteArray(R"({"gid":"2089b05ecca3d829","errorCode":3,"errorMessage":null,"dir":false,"status":1})") << true
        << withGid();

    Aria2Status failed = withGid();
    failed.status = QStringLiteral("error");
    failed.errorCode = QStringLiteral("3");
    failed.errorMessage = QStringLiteral("Resource not found");
    QTest::newRow("failed download") << QByteArray(R"({"gid":"2089b05ecca3d829","status":"error","errorCode":"3",
        "errorMessage":"Resource not found"})")
                                     << true << failed;
}

void TestAria2Status::parse()
{
    QFETCH(QByteArray, json);
    QFETCH(bool, parses);
    QFETCH(Aria2Status, expected);

    const QJsonDocument document = QJsonDocument::fromJson(json);
    QVERIFY(document.isObject());
    const auto status = Aria2Status::parse(document.object());
    // has_value must match parses; the whole status is compared only when one was produced.
    QCOMPARE(status.has_value(), parses);
    if (parses)
        QCOMPARE(*status, expected);
}

void TestAria2Status::decimal_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<qint64>>("expected");

    // Both limits must be exact. The row for lowest matters because its magnitude,
    // 9223372036854775808, is one more than highest and so has no positive qint64 counterpart.
    constexpr qint64 highest = std::numeric_limits<qint64>::max();
    constexpr qint64 lowest = std::numeric_limits<qint64>::min();
    QTest::newRow("plain") << "123" << std::optional<qint64>(123);
    QTest::newRow("plus") << "+5" << std::optional<qint64>(5);
    QTest::newRow("minus") << "-7" << std::optional<qint64>(-7);
    QTest::newRow("leading zeros") << "007" << std::optional<qint64>(7);
    QTest::newRow("largest") << "9223372036854775807" << std::optional<qint64>(highest);
    QTest::newRow("smallest") << "-9223372036854775808" << std::optional<qint64>(lowest);
    // One past either limit yields no value, rather than a wrapped or clamped one.
    QTest::newRow("one past largest") << "9223372036854775808" << std::optional<qint64>();
    QTest::newRow("one past smallest") << "-9223372036854775809" << std::optional<qint64>();
    QTest::newRow("far too large") << "123456789012345678901234567890" << std::optional<qint64>();
    QTest::newRow("empty") << "" << std::optional<qint64>();
    QTest::newRow("sign alone") << "-" << std::optional<qint64>();
    QTest::newRow("two signs") << "+-1" << std::optional<qint64>();
    // Only an optional sign followed by ASCII digits is accepted; fractions, spaces, trailing
    // letters, a 0x prefix and digits of other scripts all yield no value.
    QTest::newRow("fraction") << "1.5" << std::optional<qint64>();
    QTest::newRow("spaces") << " 5" << std::optional<qint64>();
    QTest::newRow("trailing letters") << "12a" << std::optional<qint64>();
    QTest::newRow("hexadecimal") << "0x10" << std::optional<qint64>();
    QTest::newRow("non-ASCII digits") << QStringLiteral("\u0663") << std::optional<qint64>();
}

void TestAria2Status::decimal()
{
    QFETCH(QString, text);
    QFETCH(std::optional<qint64>, expected);

    // Results are compared as optionals, so returning 0 for bad text would fail these rows.
    QCOMPARE(Aria2Status::decimal(text), expected);
    // The status reader reads the same numbers from aria2's UTF-8 bytes.
    QCOMPARE(Aria2Status::decimal(QByteArrayView(text.toUtf8())), expected);
}

QTEST_GUILESS_MAIN(TestAria2Status)
#include "tst_aria2status.moc"
