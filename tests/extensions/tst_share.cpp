// vexlo-share run as a file manager or a script runs it: arguments, a
// text/uri-list or text on standard input in; one vexlo://add URL per link out,
// through a recording stand-in for the URL opener.

#include "extensions/OpenerRecorder.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QUrlQuery>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString shareTool = QStringLiteral(VEXLO_BIN_DIR "/vexlo-share");

QString handOver(const QString& link)
{
    return u"vexlo://add?url="_s + link + u"&interactive=1"_s;
}

struct Run
{
    int exitCode = -1;
    QByteArray errors;
};

Run share(const QString& program, const QStringList& arguments, const QByteArray& input,
    const QProcessEnvironment& environment, const QString& folder = QDir::tempPath())
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(folder);
    process.start(program, arguments);
    process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(30000))
        return {};
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, process.readAllStandardError()};
}

QProcessEnvironment withOpener(const QString& opener)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"VEXLO_URL_OPENER"_s, opener);
    return environment;
}

} // namespace

class TestShare : public QObject
{
    Q_OBJECT

private slots:
    void handsOverLinks_data();
    void handsOverLinks();
    void handedOverLinkComesBackUnchanged_data();
    void handedOverLinkComesBackUnchanged();
    void findsTheOpener_data();
    void findsTheOpener();
    void neverWaitsForTheVexloItStarts();
    void noLinkIsAnError_data();
    void noLinkIsAnError();
    void reportsAnOpenerThatCannotStart();

private:
    QTemporaryDir m_files;
};

void TestShare::handsOverLinks_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QStringList>("opened");

    const QString magnet = u"magnet:?xt=urn:btih:0123456789abcdef0123456789abcdef01234567&dn=disc.iso"_s;
    const QString magnetEncoded = u"magnet:?xt%3Durn:btih:0123456789abcdef0123456789abcdef01234567%26dn%3Ddisc.iso"_s;

    QTest::newRow("a shared page") << QStringList {u"https://example.com/article"_s} << QByteArray()
                                   << QStringList {handOver(u"https://example.com/article"_s)};
    QTest::newRow("text: links in text order, then magnets")
        << QStringList {u"first "_s + magnet + u" then https://a.example/1.zip and (https://b.example/2.zip)."_s}
        << QByteArray()
        << QStringList {
               handOver(u"https://a.example/1.zip"_s), handOver(u"https://b.example/2.zip"_s), handOver(magnetEncoded)};
    QTest::newRow("text: ftp and http kept, sftp and mail links left out")
        << QStringList {u"sftp://host/secret.tar ftp://ftp.example/pub/x.iso mailto:a@b.example http://c.example/"_s}
        << QByteArray() << QStringList {handOver(u"ftp://ftp.example/pub/x.iso"_s), handOver(u"http://c.example/"_s)};
    QTest::newRow("a shared link goes whatever its scheme")
        << QStringList {u"sftp://host/file.bin"_s} << QByteArray() << QStringList {handOver(u"sftp://host/file.bin"_s)};
    QTest::newRow("the same link twice, as a link and in text")
        << QStringList {u"https://example.com/a.zip"_s, u"again: https://example.com/a.zip"_s,
               u"https://example.com/A.zip"_s}
        << QByteArray()
        << QStringList {handOver(u"https://example.com/a.zip"_s), handOver(u"https://example.com/A.zip"_s)};
    QTest::newRow("text on standard input")
        << QStringList() << QByteArray("Mirrors:\n  https://m1.example/f.tar.xz\n  https://m2.example/f.tar.xz\n")
        << QStringList {handOver(u"https://m1.example/f.tar.xz"_s), handOver(u"https://m2.example/f.tar.xz"_s)};
    QTest::newRow("text/uri-list with comments and CRLF")
        << QStringList {u"--uri-list"_s}
        << QByteArray(
               "# from the file manager\r\nhttps://example.com/1\r\n\r\nsftp://host/2\r\n" + magnet.toUtf8() + "\r\n")
        << QStringList {handOver(u"https://example.com/1"_s), handOver(u"sftp://host/2"_s), handOver(magnetEncoded)};
    const QString torrent = m_files.filePath(u"disc one.torrent"_s);
    QFile(torrent).open(QIODevice::WriteOnly);
    const QString torrentLink = QUrl::fromLocalFile(torrent).toString(QUrl::FullyEncoded);
    QTest::newRow("a file by its path and by its file link") << QStringList {
        torrent, torrentLink} << QByteArray() << QStringList {handOver(QString(torrentLink).replace(u"%"_s, u"%25"_s))};
    QTest::newRow("a batch pattern in text or as a link")
        << QStringList {u"get https://q.example/file[1-2].zip"_s, u"https://r.example/part[08-09].bin"_s}
        << QByteArray()
        << QStringList {handOver(u"https://q.example/file1.zip"_s), handOver(u"https://q.example/file2.zip"_s),
               handOver(u"https://r.example/part08.bin"_s), handOver(u"https://r.example/part09.bin"_s)};
    QTest::newRow("links in quotes separated by a comma")
        << QStringList {u"['https://q.example/x.zip','https://q.example/y.zip']"_s} << QByteArray()
        << QStringList {handOver(u"https://q.example/x.zip"_s), handOver(u"https://q.example/y.zip"_s)};
    QTest::newRow("a magnet in capitals in text")
        << QStringList {u"see MAGNET:?xt=urn:btih:abc"_s} << QByteArray()
        << QStringList {handOver(u"magnet:?xt%3Durn:btih:abc"_s)};

    QStringList sixty;
    QStringList firstFifty;
    for (int i = 1; i <= 60; ++i) {
        sixty << u"https://example.com/%1.bin"_s.arg(i);
        if (i <= 50)
            firstFifty << handOver(u"https://example.com/%1.bin"_s.arg(i));
    }
    QTest::newRow("60 links in text: the first 50") << QStringList {sixty.join(u'\n')} << QByteArray() << firstFifty;
    // Duplicates do not use up the 50.
    QTest::newRow("50 distinct links after duplicates")
        << QStringList {sixty.first(), sixty.first(), sixty.join(u' ')} << QByteArray() << firstFifty;
}

void TestShare::handsOverLinks()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);
    QFETCH(QStringList, opened);

    OpenerRecorder opener;
    const Run run = share(shareTool, arguments, input, withOpener(opener.program()));
    QCOMPARE(run.exitCode, 0);
    // The opener runs on its own after the tool has ended.
    QTRY_COMPARE(opener.opened(), opened);
}

void TestShare::handedOverLinkComesBackUnchanged_data()
{
    QTest::addColumn<QString>("link");

    QTest::newRow("query and fragment") << u"https://example.com/get?id=1&name=a%20b#part"_s;
    QTest::newRow("plus and percent") << u"https://example.com/c++/100%25.zip?q=a+b"_s;
    QTest::newRow("user and port") << u"ftp://user@ftp.example:2121/pub/x.iso"_s;
    QTest::newRow("magnet with trackers")
        << u"magnet:?xt=urn:btih:0123456789abcdef0123456789abcdef01234567&tr=udp://t.example:80/announce&dn=a"_s;
}

// The application reads the link back the way it reads every vexlo://add URL:
// the first `url` item of the query, percent-decoded.
void TestShare::handedOverLinkComesBackUnchanged()
{
    QFETCH(QString, link);

    OpenerRecorder opener;
    QCOMPARE(share(shareTool, {u"--uri-list"_s}, link.toUtf8(), withOpener(opener.program())).exitCode, 0);
    QTRY_COMPARE(opener.opened().size(), 1);
    const QUrl url(opener.opened().first());
    QCOMPARE(url.scheme(), u"vexlo"_s);
    QCOMPARE(url.host(), u"add"_s);
    const QUrlQuery query(url);
    QCOMPARE(query.queryItemValue(u"url"_s, QUrl::FullyDecoded), link);
    QCOMPARE(query.queryItemValue(u"interactive"_s), u"1"_s);
}

void TestShare::findsTheOpener_data()
{
    QTest::addColumn<bool>("configured"); // VEXLO_URL_OPENER set
    QTest::addColumn<bool>("beside");     // a `vexlo` in the tool's folder
    QTest::addColumn<QString>("expected");

    QTest::newRow("the configured program first") << true << true << u"configured"_s;
    QTest::newRow("vexlo beside the tool") << false << true << u"beside"_s;
    QTest::newRow("else xdg-open") << false << false << u"xdg-open"_s;
}

void TestShare::findsTheOpener()
{
    QFETCH(bool, configured);
    QFETCH(bool, beside);
    QFETCH(QString, expected);

    QTemporaryDir root;
    QDir(root.path()).mkpath(u"install/bin"_s);
    QDir(root.path()).mkpath(u"path"_s);
    const QString tool = root.filePath(u"install/bin/vexlo-share"_s);
    QVERIFY(QFile::copy(shareTool, tool));
    QFile::setPermissions(tool, QFile::permissions(tool) | QFileDevice::ExeOwner);
    if (beside)
        OpenerRecorder::install(root.filePath(u"install/bin/vexlo"_s), root.filePath(u"beside.log"_s));
    OpenerRecorder::install(root.filePath(u"path/xdg-open"_s), root.filePath(u"xdg-open.log"_s));
    const QString configuredOpener
        = OpenerRecorder::install(root.filePath(u"configured"_s), root.filePath(u"configured.log"_s));

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(u"VEXLO_URL_OPENER"_s);
    if (configured)
        environment.insert(u"VEXLO_URL_OPENER"_s, configuredOpener);
    environment.insert(u"PATH"_s, root.filePath(u"path"_s) + u":/usr/bin:/bin"_s);

    QCOMPARE(share(tool, {u"https://example.com/"_s, u"https://example.com/2"_s}, {}, environment).exitCode, 0);
    // xdg-open takes one URL a run; the others take them all at once, in order.
    const QStringList both {handOver(u"https://example.com/"_s), handOver(u"https://example.com/2"_s)};
    QTRY_COMPARE(OpenerRecorder::read(root.filePath(expected + u".log"_s)).size(), 2);
    for (const QString& name : {u"configured"_s, u"beside"_s, u"xdg-open"_s}) {
        const QStringList opened = OpenerRecorder::read(root.filePath(name + u".log"_s));
        if (name != expected)
            QCOMPARE(opened, QStringList());
        else if (name == u"xdg-open"_s)
            QCOMPARE(QSet<QString>(opened.cbegin(), opened.cend()), QSet<QString>(both.cbegin(), both.cend()));
        else
            QCOMPARE(opened, both);
    }
}

// With no Vexlo running, the program that takes the URLs is the new instance and
// never ends: the tool hands the links over and leaves it running.
void TestShare::neverWaitsForTheVexloItStarts()
{
    OpenerRecorder staying(0, 60);
    QElapsedTimer timer;
    timer.start();
    const Run run = share(shareTool, {u"https://example.com/1"_s, u"https://example.com/2"_s}, {},
        withOpener(staying.program()));
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(timer.elapsed() < 10000, "the tool waited for the program it started");
    QCOMPARE(run.errors, QByteArray());
    QTRY_COMPARE(
        staying.opened(), (QStringList {handOver(u"https://example.com/1"_s), handOver(u"https://example.com/2"_s)}));
}

void TestShare::noLinkIsAnError_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("input");
    QTest::newRow("text without links") << QStringList {u"nothing to see here"_s} << QByteArray();
    QTest::newRow("nothing on standard input") << QStringList() << QByteArray();
    QTest::newRow("only an sftp link in text") << QStringList {u"see sftp://host/secret.tar"_s} << QByteArray();
}

void TestShare::noLinkIsAnError()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);
    OpenerRecorder opener;
    const Run run = share(shareTool, arguments, input, withOpener(opener.program()));
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.errors, QByteArray("No downloadable link found in the selection.\n"));
    QTest::qWait(200);
    QCOMPARE(opener.opened(), QStringList());
}

void TestShare::reportsAnOpenerThatCannotStart()
{
    const Run missing = share(shareTool, {u"https://example.com/1"_s}, {}, withOpener(u"/nonexistent/opener"_s));
    QCOMPARE(missing.exitCode, 1);
    QVERIFY(missing.errors.contains("/nonexistent/opener"));
}

QTEST_GUILESS_MAIN(TestShare)
#include "tst_share.moc"
