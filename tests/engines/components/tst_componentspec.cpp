#include "engines/components/ComponentInstaller.h"
#include "engines/components/ComponentManager.h"
#include "engines/components/ComponentSpec.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using State = ComponentState;
using StateTable = QHash<QString, ComponentState>;

namespace {

QJsonObject validObject()
{
    return QJsonObject {
        {u"id"_s, u"yt-dlp"_s},
        {u"name"_s, u"yt-dlp"_s},
        {u"purpose"_s, u"Fetches video"_s},
        {u"approxSizeMB"_s, 37},
        {u"urls"_s, QJsonObject {{u"universal"_s, u"https://example.org/yt-dlp"_s}}},
        {u"isZip"_s, false},
        {u"executable"_s, u"yt-dlp"_s},
        {u"sha256SumsURL"_s, u"https://example.org/SUMS"_s},
        {u"sha256SumsName"_s, u"yt-dlp"_s},
        {u"license"_s, u"Unlicense"_s},
        {u"homepage"_s, u"https://example.org"_s},
    };
}

ComponentSpec sized(const QString& id, int megabytes)
{
    ComponentSpec spec;
    spec.id = id;
    spec.name = id;
    spec.executable = id;
    spec.approxSizeMB = megabytes;
    return spec;
}

} // namespace

Q_DECLARE_METATYPE(QJsonValue)

class TestComponentSpec : public QObject
{
    Q_OBJECT

private slots:
    void builtInListFitsThisBuild();
    void encodedListDecodesToTheSame();
    void decodingOneSpec_data();
    void decodingOneSpec();
    void decodingLists_data();
    void decodingLists();
    void choosesByProcessor_data();
    void choosesByProcessor();
    void digestFromChecksumList_data();
    void digestFromChecksumList();
    void overallProgress_data();
    void overallProgress();
};

void TestComponentSpec::builtInListFitsThisBuild()
{
    const QList<ComponentSpec> specs = ComponentSpec::builtIn();
    QCOMPARE(specs.size(), 2);
    QCOMPARE(specs[0].id, u"yt-dlp"_s);
    QCOMPARE(specs[1].id, u"ffmpeg"_s);
    QCOMPARE(specs[0].executable, u"yt-dlp"_s);
    QCOMPARE(specs[1].executable, u"ffmpeg"_s);
    QVERIFY(!specs[0].isZip);
    QVERIFY(specs[1].isZip);
    const QString key = ComponentSpec::processorKey();
    QVERIFY2(key == u"x86_64" || key == u"arm64", qPrintable(key));
    for (const ComponentSpec& spec : specs) {
        // Each is fetched over HTTPS and proven by the publisher's checksum list, in which
        // the name looked up is that of the very file this build downloads.
        const auto link = spec.link();
        QVERIFY(link);
        QCOMPARE(link->scheme(), u"https"_s);
        QVERIFY(!spec.sha256);
        QVERIFY(spec.sha256SumsURL && spec.sha256SumsURL->startsWith(u"https://"_s));
        QVERIFY(spec.sha256SumsName);
        QCOMPARE(*spec.sha256SumsName, link->fileName());
        QVERIFY(spec.urls.contains(u"x86_64"_s) && spec.urls.contains(u"arm64"_s));
    }
}

void TestComponentSpec::encodedListDecodesToTheSame()
{
    QList<ComponentSpec> specs = ComponentSpec::builtIn();
    specs[1].sha256 = QMap<QString, QString> {{u"arm64"_s, u"ab"_s}, {u"x86_64"_s, u"cd"_s}};
    specs[1].teamID = u"TEAM123456"_s;
    const auto decoded = ComponentSpec::decodeList(ComponentSpec::encodeList(specs));
    QVERIFY(decoded);
    QCOMPARE(*decoded, specs);
    // Absent optional members are left out, not written as null.
    const QJsonObject first = QJsonDocument::fromJson(ComponentSpec::encodeList(specs)).array().at(0).toObject();
    QVERIFY(!first.contains(u"teamID"_s));
    QVERIFY(!first.contains(u"sha256"_s));
}

void TestComponentSpec::decodingOneSpec_data()
{
    QTest::addColumn<QString>("member");
    // Undefined removes the member.
    QTest::addColumn<QJsonValue>("value");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("as published") << u"license"_s << QJsonValue(u"Unlicense"_s) << true;
    QTest::newRow("optional member null") << u"sha256"_s << QJsonValue(QJsonValue::Null) << true;
    QTest::newRow("optional member absent") << u"sha256SumsURL"_s << QJsonValue(QJsonValue::Undefined) << true;
    QTest::newRow("unknown member") << u"mirror"_s << QJsonValue(u"x"_s) << true;
    QTest::newRow("required member missing") << u"homepage"_s << QJsonValue(QJsonValue::Undefined) << false;
    QTest::newRow("size as text") << u"approxSizeMB"_s << QJsonValue(u"37"_s) << false;
    QTest::newRow("size with a fraction") << u"approxSizeMB"_s << QJsonValue(37.5) << false;
    QTest::newRow("negative size") << u"approxSizeMB"_s << QJsonValue(-1) << false;
    QTest::newRow("isZip as text") << u"isZip"_s << QJsonValue(u"true"_s) << false;
    QTest::newRow("urls as a list") << u"urls"_s << QJsonValue(QJsonArray {u"https://example.org/x"_s}) << false;
    QTest::newRow("url that is a number") << u"urls"_s << QJsonValue(QJsonObject {{u"x86_64"_s, 5}}) << false;
    QTest::newRow("digests as text") << u"sha256"_s << QJsonValue(u"abc"_s) << false;
    QTest::newRow("executable with a path") << u"executable"_s << QJsonValue(u"../../bin/sh"_s) << false;
    QTest::newRow("executable ..") << u"executable"_s << QJsonValue(u".."_s) << false;
    QTest::newRow("empty executable") << u"executable"_s << QJsonValue(u""_s) << false;
    QTest::newRow("id with a path") << u"id"_s << QJsonValue(u"../../x"_s) << false;
    QTest::newRow("empty id") << u"id"_s << QJsonValue(u""_s) << false;
}

void TestComponentSpec::decodingOneSpec()
{
    QFETCH(QString, member);
    QFETCH(QJsonValue, value);
    QFETCH(bool, accepted);

    QJsonObject object = validObject();
    if (value.isUndefined())
        object.remove(member);
    else
        object.insert(member, value);
    const auto spec = ComponentSpec::fromJson(object);
    QCOMPARE(spec.hasValue(), accepted);
    if (accepted) {
        QCOMPARE(spec->id, u"yt-dlp"_s);
        QCOMPARE(spec->approxSizeMB, 37);
    }
}

void TestComponentSpec::decodingLists_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<int>("count");

    const QByteArray one = QJsonDocument(validObject()).toJson(QJsonDocument::Compact);
    QJsonObject other = validObject();
    other.insert(u"id"_s, u"ffmpeg"_s);
    const QByteArray two = QJsonDocument(other).toJson(QJsonDocument::Compact);
    QJsonObject broken = validObject();
    broken.remove(u"executable"_s);

    QTest::newRow("two specs") << "[" + one + "," + two + "]" << 2;
    QTest::newRow("empty array") << QByteArray("[]") << 0;
    QTest::newRow("one bad spec spoils the list")
        << "[" + one + "," + QJsonDocument(broken).toJson(QJsonDocument::Compact) + "]" << -1;
    QTest::newRow("duplicate ids") << "[" + one + "," + one + "]" << -1;
    QTest::newRow("an object, not an array") << one << -1;
    QTest::newRow("not JSON") << QByteArray("<html>404</html>") << -1;
    QTest::newRow("truncated") << "[" + one.left(40) << -1;
}

void TestComponentSpec::decodingLists()
{
    QFETCH(QByteArray, json);
    QFETCH(int, count);

    const auto specs = ComponentSpec::decodeList(json);
    QCOMPARE(specs.has_value(), count >= 0);
    if (specs)
        QCOMPARE(specs->size(), count);
}

void TestComponentSpec::choosesByProcessor_data()
{
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QStringList>("links");
    QTest::addColumn<QString>("expectedLink");
    QTest::addColumn<QString>("expectedDigest");

    const QString own = ComponentSpec::processorKey();
    QTest::newRow("own processor before universal")
        << QStringList {own, u"universal"_s} << QStringList {u"https://a.example/own"_s, u"https://a.example/all"_s}
        << u"https://a.example/own"_s << u"digest-0"_s;
    QTest::newRow("universal") << QStringList {u"universal"_s} << QStringList {u"https://a.example/all"_s}
                               << u"https://a.example/all"_s << u"digest-0"_s;
    QTest::newRow("another processor only")
        << QStringList {u"sparc64"_s} << QStringList {u"https://a.example/s"_s} << QString() << QString();
    QTest::newRow("a local file is no download link")
        << QStringList {own} << QStringList {u"file:///bin/sh"_s} << QString() << u"digest-0"_s;
    QTest::newRow("not a link at all") << QStringList {own} << QStringList {u"yt-dlp_linux"_s} << QString()
                                       << u"digest-0"_s;
}

void TestComponentSpec::choosesByProcessor()
{
    QFETCH(QStringList, keys);
    QFETCH(QStringList, links);
    QFETCH(QString, expectedLink);
    QFETCH(QString, expectedDigest);

    ComponentSpec spec;
    QMap<QString, QString> digests;
    for (qsizetype i = 0; i < keys.size(); ++i) {
        spec.urls.insert(keys[i], links[i]);
        digests.insert(keys[i], u"DIGEST-"_s + QString::number(i));
    }
    spec.sha256 = digests;
    const auto link = spec.link();
    QCOMPARE(link ? link->toString() : QString(), expectedLink);
    // Digests are compared in lower case, however the list wrote them.
    QCOMPARE(spec.expectedDigest().value_or(QString()), expectedDigest);
}

void TestComponentSpec::digestFromChecksumList_data()
{
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");

    const QByteArray upper = "ABCDEF0123456789ABCDEF0123456789ABCDEF0123456789ABCDEF0123456789";
    const QString lower = QString::fromLatin1(upper).toLower();
    QTest::newRow("capitals, two spaces, binary-mode asterisk")
        << "1111  yt-dlp\n" + upper + "  *yt-dlp_linux\n2222  yt-dlp.exe\n"
        << u"yt-dlp_linux"_s << lower;
    QTest::newRow("tabs and CRLF line ends") << "1111\tother\r\n" + upper + "\tyt-dlp_linux\r\n"
                                             << u"yt-dlp_linux"_s << lower;
    QTest::newRow("blank and short lines skipped") << "\n\njunk\n" + upper + " yt-dlp_linux\n\n"
                                                   << u"yt-dlp_linux"_s << lower;
    QTest::newRow("only other files") << QByteArray("1111  yt-dlp\n2222  yt-dlp_macos\n") << u"yt-dlp_linux"_s
                                      << QString();
    // A longer name that begins with the wanted one is another file.
    QTest::newRow("prefix of another name")
        << QByteArray("1111  yt-dlp_linux_aarch64\n") << u"yt-dlp_linux"_s << QString();
    QTest::newRow("empty list") << QByteArray() << u"yt-dlp_linux"_s << QString();
}

void TestComponentSpec::digestFromChecksumList()
{
    QFETCH(QByteArray, list);
    QFETCH(QString, name);
    QFETCH(QString, expected);

    QCOMPARE(ComponentInstaller::digestFromList(list, name).value_or(QString()), expected);
}

void TestComponentSpec::overallProgress_data()
{
    QTest::addColumn<QList<ComponentSpec>>("specs");
    QTest::addColumn<StateTable>("states");
    // Negative: none.
    QTest::addColumn<double>("expected");

    const QList<ComponentSpec> both {sized(u"yt-dlp"_s, 37), sized(u"ffmpeg"_s, 66)};
    QTest::newRow("nothing busy") << both
                                  << QHash<QString, State> {{u"yt-dlp"_s, State::installed(u"1"_s)},
                                         {u"ffmpeg"_s, State::failed(u"x"_s)}}
                                  << -1.0;
    QTest::newRow("half way and verifying")
        << both << QHash<QString, State> {{u"yt-dlp"_s, State::downloading(0.5)}, {u"ffmpeg"_s, State::verifying()}}
        << (37 * 0.5 + 66) / 103;
    QTest::newRow("idle components do not weigh")
        << both << QHash<QString, State> {{u"yt-dlp"_s, State::installed({})}, {u"ffmpeg"_s, State::downloading(0.25)}}
        << 0.25;
    QTest::newRow("busy but weightless") << QList<ComponentSpec> {sized(u"yt-dlp"_s, 0)}
                                         << QHash<QString, State> {{u"yt-dlp"_s, State::downloading(0.5)}} << 0.0;
}

void TestComponentSpec::overallProgress()
{
    QFETCH(QList<ComponentSpec>, specs);
    QFETCH(StateTable, states);
    QFETCH(double, expected);

    const auto progress = ComponentManager::overallProgress(specs, states);
    QCOMPARE(progress.has_value(), expected >= 0);
    if (progress)
        QCOMPARE(*progress, expected);
}

QTEST_GUILESS_MAIN(TestComponentSpec)
#include "tst_componentspec.moc"
