#include "ComponentFixtures.h"
#include "engines/components/ComponentInstaller.h"
#include "engines/components/ComponentSpec.h"

#include <QCryptographicHash>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>

using namespace Qt::Literals::StringLiterals;
using namespace ComponentFixtures;

Q_DECLARE_METATYPE(QList<ComponentFixtures::Entry>)

namespace {

const QByteArray kPrevious = fakeFfmpeg("5.0");
const QByteArray kNew = fakeFfmpeg("6.1.1");

ComponentSpec ffmpegSpec(bool isZip)
{
    ComponentSpec spec;
    spec.id = u"ffmpeg"_s;
    spec.name = u"FFmpeg"_s;
    spec.executable = u"ffmpeg"_s;
    spec.isZip = isZip;
    return spec;
}

} // namespace

class TestComponentInstaller : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void sha256_data();
    void sha256();
    void sha256OfAMissingFileFails();

    void installs_data();
    void installs();

private:
    QTemporaryDir m_root;
    QString downloads() const { return m_root.filePath(u"downloads"_s); }
    // Stands for the tools folder; its parent shows whether anything escaped it.
    QString tools() const { return m_root.filePath(u"data/bin"_s); }
};

void TestComponentInstaller::init()
{
    QDir(m_root.path()).removeRecursively();
    QVERIFY(QDir().mkpath(downloads()));
    QVERIFY(QDir().mkpath(tools()));
}

void TestComponentInstaller::sha256_data()
{
    QTest::addColumn<QByteArray>("content");

    QTest::newRow("empty") << QByteArray();
    QTest::newRow("abc") << QByteArray("abc");
    // Crosses the 1 MiB read size twice and ends in a partial piece.
    QByteArray large(3 * 1024 * 1024 + 5, Qt::Uninitialized);
    for (qsizetype i = 0; i < large.size(); ++i)
        large[i] = char((i * 131) % 251);
    QTest::newRow("three pieces and a bit") << large;
}

void TestComponentInstaller::sha256()
{
    QFETCH(QByteArray, content);

    const QString path = downloads() + u"/file"_s;
    QVERIFY(writeFile(path, content));
    const auto digest = ComponentInstaller::sha256(path);
    QVERIFY(digest);
    QCOMPARE(*digest, sha256Hex(content));
    if (content == "abc")
        QCOMPARE(*digest, u"ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"_s);
}

void TestComponentInstaller::sha256OfAMissingFileFails()
{
    const auto digest = ComponentInstaller::sha256(downloads() + u"/absent"_s);
    QVERIFY(!digest);
    QVERIFY(!digest.error().description().isEmpty());
}

void TestComponentInstaller::installs_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QList<Entry>>("entries");
    // "right", "wrong" or "none".
    QTest::addColumn<QString>("digest");
    QTest::addColumn<QString>("executable");
    QTest::addColumn<bool>("cancelled");
    // Empty: installed. A trailing "*" compares the beginning only.
    QTest::addColumn<QString>("error");

    using List = QList<Entry>;
    const QString mismatch = u"Checksum mismatch \u2013 the downloaded file may be corrupted"_s;
    const QString ok;

    QTest::newRow("plain executable") << u"plain"_s << List {} << u"right"_s << u"ffmpeg"_s << false << ok;
    QTest::newRow("tar.xz, executable in a subfolder like the publisher's")
        << u"tar.xz"_s
        << List {{u"ffmpeg-master-latest-linux64-gpl/bin/ffprobe"_s, "probe", {}},
               {u"ffmpeg-master-latest-linux64-gpl/bin/ffmpeg"_s, kNew, {}},
               {u"ffmpeg-master-latest-linux64-gpl/doc/ffmpeg"_s + u".txt"_s, "doc", {}}}
        << u"right"_s << u"ffmpeg"_s << false << ok;
    QTest::newRow("zip, executable at the top") << u"zip"_s << List {{u"ffmpeg"_s, kNew, {}}, {u"README"_s, "r", {}}}
                                                << u"right"_s << u"ffmpeg"_s << false << ok;
    QTest::newRow("a folder named like the executable is looked into")
        << u"tar.gz"_s << List {{u"ffmpeg/ffmpeg"_s, kNew, {}}} << u"right"_s << u"ffmpeg"_s << false << ok;
    QTest::newRow("digest mismatch") << u"plain"_s << List {} << u"wrong"_s << u"ffmpeg"_s << false << mismatch;
    QTest::newRow("no digest, and a team id is no substitute")
        << u"plain"_s << List {} << u"none"_s << u"ffmpeg"_s << false << u"FFmpeg has no integrity information"_s;
    QTest::newRow("archive without the executable")
        << u"tar.gz"_s << List {{u"pkg/bin/ffprobe"_s, "probe", {}}} << u"right"_s << u"ffmpeg"_s << false
        << u"ffmpeg not found in the archive"_s;
    QTest::newRow("only a link named like the executable")
        << u"tar.gz"_s << List {{u"pkg/ffmpeg"_s, {}, u"/bin/sh"_s}} << u"right"_s << u"ffmpeg"_s << false
        << u"ffmpeg not found in the archive"_s;
    QTest::newRow("tar with a .. entry") << u"tar.gz"_s
                                         << List {{u"pkg/bin/ffmpeg"_s, kNew, {}}, {u"../escaped"_s, "x", {}}}
                                         << u"right"_s << u"ffmpeg"_s << false << u"Unzip failed: *"_s;
    QTest::newRow("zip with a .. entry") << u"zip"_s << List {{u"ffmpeg"_s, kNew, {}}, {u"../../escaped"_s, "x", {}}}
                                         << u"right"_s << u"ffmpeg"_s << false << u"Unzip failed: *"_s;
    QTest::newRow("not an archive") << u"garbage"_s << List {} << u"right"_s << u"ffmpeg"_s << false
                                    << u"Unzip failed: *"_s;
    QTest::newRow("executable name that is a path")
        << u"plain"_s << List {} << u"right"_s << u"../ffmpeg"_s << false << u"Invalid component description"_s;
    QTest::newRow("cancelled before the move")
        << u"tar.gz"_s << List {{u"ffmpeg"_s, kNew, {}}} << u"right"_s << u"ffmpeg"_s << true << u"(cancelled)"_s;
}

void TestComponentInstaller::installs()
{
    QFETCH(QString, format);
    QFETCH(QList<Entry>, entries);
    QFETCH(QString, digest);
    QFETCH(QString, executable);
    QFETCH(bool, cancelled);
    QFETCH(QString, error);

    const QString downloaded = downloads() + u"/vexlo-download"_s;
    if (format == u"plain")
        QVERIFY(writeFile(downloaded, kNew, 0600));
    else if (format == u"garbage")
        QVERIFY(writeFile(downloaded, "PK\x03\x04 this is not really an archive"));
    else
        QVERIFY(makeArchive(downloaded, format, entries));
    const QByteArray download = readFile(downloaded);

    ComponentSpec spec = ffmpegSpec(format != u"plain");
    spec.executable = executable;
    spec.teamID = u"ABCDE12345"_s;
    std::optional<QString> expected;
    if (digest == u"right")
        expected = sha256Hex(download).toUpper();
    else if (digest == u"wrong")
        expected = sha256Hex(download + "x");

    // An earlier version is in place; it must survive every failure.
    const QString dest = tools() + u"/ffmpeg"_s;
    QVERIFY(writeFile(dest, kPrevious, 0755));
    const std::atomic<bool> stop(cancelled);

    const auto outcome = ComponentInstaller::verifyAndInstall(downloaded, spec, expected, dest, &stop);

    if (error.isEmpty()) {
        QVERIFY2(outcome, qPrintable(outcome.error().description()));
        QCOMPARE(readFile(dest), kNew);
        QCOMPARE(modeOf(dest), 0755);
    } else {
        QVERIFY(!outcome);
        if (cancelled)
            QVERIFY(outcome.error().isCancellation());
        else if (error.endsWith(u'*'))
            QVERIFY2(
                outcome.error().description().startsWith(error.chopped(1)), qPrintable(outcome.error().description()));
        else
            QCOMPARE(outcome.error().description(), error);
        QCOMPARE(readFile(dest), kPrevious);
        QCOMPARE(modeOf(dest), 0755);
    }
    // Nothing but the executable is left in the tools folder, nothing escaped next to it,
    // and the download is the caller's to delete.
    QCOMPARE(contents(tools()), QStringList {u"ffmpeg"_s});
    QCOMPARE(contents(m_root.filePath(u"data"_s)), (QStringList {u"bin"_s, u"bin/ffmpeg"_s}));
    QCOMPARE(readFile(downloaded), download);
}

QTEST_GUILESS_MAIN(TestComponentInstaller)
#include "tst_componentinstaller.moc"
