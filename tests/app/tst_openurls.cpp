// What `vexlo ARG` hands to the running instance: vexlo://add links with their
// options, magnet links, .torrent files named relative to the caller's folder, and
// links that arrive while the instance is still starting.
#include "VexloHarness.h"
#include "support/FixtureServer.h"
#include "support/TestEnvironment.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QtTest>

using namespace Qt::Literals::StringLiterals;
using namespace VexloHarness;

namespace {

// An aria2c in Vexlo's own tools folder, which is looked at before the system's.
void installAria2c(const QString& script)
{
    const QString folder = supportFolder() + u"/bin"_s;
    QDir().mkpath(folder);
    QFile file(folder + u"/aria2c"_s);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(script.toUtf8());
    file.close();
    QVERIFY(file.setPermissions(file.permissions() | QFileDevice::ExeOwner));
}

QString encoded(const QString& text)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

std::optional<DownloadTask> withSource(const QList<DownloadTask>& tasks, const QString& source)
{
    for (const DownloadTask& task : tasks) {
        if (task.source == source)
            return task;
    }
    return std::nullopt;
}

} // namespace

class TestOpenUrls : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(m_files.start(u"fileserver.py"_s), qPrintable(m_files.errorString()));
    }

    void vexloAddLinks_data()
    {
        // %1 is the percent-encoded link of the row. An empty kind means no task at all.
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("title");

        QTest::newRow("filename becomes the title and the file name")
            << u"/gen/open/named/dl.bin"_s << u"vexlo://add?url=%1&filename=Quarterly%20Report.pdf"_s
            << u"added: Quarterly Report.pdf"_s << u"http"_s << u"Quarterly Report.pdf"_s;
        QTest::newRow("video=true is not video mode")
            << u"/gen/open/videotrue/clip.bin"_s << u"vexlo://add?url=%1&video=true"_s << u"added: clip.bin"_s
            << u"http"_s << u"clip.bin"_s;
        QTest::newRow("video=1 is video mode")
            << u"/gen/open/videoone/clip.bin"_s << u"vexlo://add?url=%1&video=1"_s << u"added: 127.0.0.1"_s
            << u"video"_s << QString();
        QTest::newRow("first url wins")
            << u"/gen/open/first/one.bin"_s << u"vexlo://add?url=%1&url=http%3A%2F%2F127.0.0.1%3A1%2Ftwo.bin"_s
            << u"added: one.bin"_s << u"http"_s << u"one.bin"_s;
        QTest::newRow("scheme and host in capitals")
            << u"/gen/open/capitals/caps.bin"_s << u"VEXLO://ADD?url=%1"_s << u"added: caps.bin"_s << u"http"_s
            << u"caps.bin"_s;
        QTest::newRow("no url does nothing")
            << u"/gen/open/none/x.bin"_s << u"vexlo://add?filename=x.pdf&referrer=%1"_s << QString() << QString()
            << QString();
        QTest::newRow("some other host does nothing")
            << u"/gen/open/other/x.bin"_s << u"vexlo://open?url=%1"_s << QString() << QString() << QString();
    }

    void vexloAddLinks()
    {
        QFETCH(QString, path);
        QFETCH(QString, url);
        QFETCH(QString, output);
        QFETCH(QString, kind);
        QFETCH(QString, title);
        TestEnvironment environment;
        Instance vexlo;
        QVERIFY(vexlo.start());
        const QString link = m_files.url(path + u"?size=200000"_s).toString();

        const Result result = run({url.arg(encoded(link))});
        QVERIFY(result.finished);
        QCOMPARE(result.exitCode, 0);
        QCOMPARE(result.text(), output);

        if (kind.isEmpty()) {
            // The answer comes after the link was handled, so the list is final here.
            QCOMPARE(run({u"list"_s}).text(), u"no downloads"_s);
            return;
        }
        QVERIFY(waitFor([] { return savedTasks() && savedTasks()->size() == 1; }, 5000));
        const DownloadTask task = savedTasks()->first();
        QCOMPARE(task.source, link);
        QCOMPARE(rawValue(task.kind), kind);
        // A video's title is yt-dlp's to give once it starts, so it is not fixed here.
        if (!title.isNull())
            QCOMPARE(task.title, title);
    }

    void vexloAddPassesItsOptionsToTheEngine()
    {
        TestEnvironment environment;
        Instance vexlo;
        QVERIFY(vexlo.start());
        const QString path = u"/gen/open/options/data.bin"_s;
        const QString link = m_files.url(path + u"?size=150000"_s).toString();
        const QString url = u"vexlo://add?url=%1&filename=%2&referrer=%3&ua=%4"_s.arg(
            encoded(link), encoded(u"Annual: Report?.pdf"_s), encoded(u"https://example.org/page?a=1&b=2"_s),
            encoded(u"VexloTest/1.0 (loopback)"_s));
        QCOMPARE(run({url}).text(), u"added: Annual: Report?.pdf"_s);

        // The name aria2 writes has the characters no file name should hold replaced.
        const QString landed = baseFolder() + u"/Documents/Annual_ Report_.pdf"_s;
        QVERIFY(waitFor([&] { return QFileInfo(landed).size() == 150000; }, 20000));
        QCOMPARE(readFile(landed), FixtureServer::generatedContent(u"open/options/data.bin"_s, 150000));
        bool seen = false;
        for (const QJsonValue& value : m_files.requestLog()) {
            const QJsonObject request = value.toObject();
            if (!request.value(u"path"_s).toString().startsWith(path) || request.value(u"method"_s) != u"GET"_s)
                continue;
            seen = true;
            QCOMPARE(request.value(u"referer"_s).toString(), u"https://example.org/page?a=1&b=2"_s);
            QCOMPARE(request.value(u"userAgent"_s).toString(), u"VexloTest/1.0 (loopback)"_s);
        }
        QVERIFY(seen);
    }

    void magnetsAndTorrentFilesAreHandedOver()
    {
        TestEnvironment environment;
        // No engine: the hand-over is what is tested, and a torrent job would look
        // for peers beyond the loopback.
        installAria2c(u"#!/bin/sh\nexit 1\n"_s);
        const QString caller = environment.root() + u"/caller"_s;
        const QString elsewhere = environment.root() + u"/elsewhere"_s;
        QVERIFY(QDir().mkpath(caller + u"/sub"_s));
        QVERIFY(QDir().mkpath(elsewhere));
        {
            QFile data(environment.root() + u"/show.mkv"_s);
            QVERIFY(data.open(QIODevice::WriteOnly));
            data.write(QByteArray(100000, 'v'));
        }
        QByteArray made;
        QString error;
        QVERIFY2(FixtureServer::run(u"torrentkit.py"_s,
                                    {u"make"_s, u"--file"_s, environment.root() + u"/show.mkv"_s, u"--tracker"_s,
                                     u"http://127.0.0.1:1/announce"_s, u"--out"_s, caller + u"/sub/show.torrent"_s},
                                    &made, &error),
                 qPrintable(error));

        // The instance runs in another folder than the caller.
        Instance vexlo;
        QVERIFY(vexlo.start(elsewhere));

        const QString magnet = u"magnet:?xt=urn:btih:0123456789abcdef0123456789abcdef01234567&dn=Some.Show"
                               u"&tr=http%3A%2F%2F127.0.0.1%3A1%2Fannounce"_s;
        QCOMPARE(run({magnet}, caller).text(), u"added: Some.Show"_s);
        QCOMPARE(run({u"sub/show.torrent"_s}, caller).text(), u"added: show"_s);
        const Result missing = run({u"sub/gone.torrent"_s}, caller);
        QCOMPARE(missing.exitCode, 2);
        QVERIFY2(missing.errors.startsWith("vexlo: no such file: sub/gone.torrent"), missing.errors.constData());

        QVERIFY(waitFor([] { return savedTasks() && savedTasks()->size() == 2; }, 5000));
        const QList<DownloadTask> tasks = *savedTasks();
        const auto magnetTask = withSource(tasks, magnet);
        QVERIFY2(magnetTask, "the magnet link is kept as it was given");
        QCOMPARE(magnetTask->kind, DownloadKind::magnet);
        const DownloadTask torrentTask = tasks.first();
        QCOMPARE(torrentTask.kind, DownloadKind::torrent);
        QCOMPARE(torrentTask.title, u"show"_s);
        // Vexlo works from its own copy, so the user may move or delete theirs.
        QVERIFY2(torrentTask.source.startsWith(supportFolder() + u"/torrents/"_s), qPrintable(torrentTask.source));
        QCOMPARE(readFile(torrentTask.source), readFile(caller + u"/sub/show.torrent"_s));
    }

    void linksArrivingDuringStartUpWaitAndKeepTheirOrder()
    {
        TestEnvironment environment;
        const QString started = environment.root() + u"/aria2-started"_s;
        const QString aria2c = QStandardPaths::findExecutable(u"aria2c"_s);
        QVERIFY(!aria2c.isEmpty());
        // A slow engine keeps the start-up going for two seconds.
        installAria2c(u"#!/bin/sh\nsleep 2\ntouch '%1'\nexec '%2' \"$@\"\n"_s.arg(started, aria2c));

        Instance vexlo;
        QVERIFY(vexlo.start());

        // Four ways in, one after the other.
        QStringList links;
        QList<QStringList> commands;
        for (const QString& name : {u"a.bin"_s, u"b.bin"_s, u"c.bin"_s, u"d.bin"_s})
            links << m_files.url(u"/gen/open/boot/"_s + name + u"?size=100000"_s).toString();
        commands << QStringList {u"vexlo://add?url="_s + encoded(links[0])} << QStringList {u"add"_s, links[1]}
                 << QStringList {u"vexlo://add?url="_s + encoded(links[2]) + u"&filename=c.bin"_s}
                 << QStringList {u"add"_s, links[3]};
        std::vector<std::unique_ptr<QProcess>> clients;
        for (const QStringList& arguments : std::as_const(commands)) {
            auto client = std::make_unique<QProcess>();
            client->setProcessEnvironment(VexloHarness::environment());
            client->start(program(), arguments);
            QVERIFY(client->waitForStarted());
            clients.push_back(std::move(client));
            QTest::qWait(200);
        }
        // Every request is in, and every one still waits for the start-up to end.
        QVERIFY2(!QFile::exists(started), "the start-up ended too early for this test");
        for (const auto& client : clients)
            QCOMPARE(client->state(), QProcess::Running);

        QStringList outputs;
        for (const auto& client : clients) {
            QVERIFY(client->waitForFinished(20000));
            QCOMPARE(client->exitCode(), 0);
            outputs << QString::fromUtf8(client->readAllStandardOutput()).trimmed();
        }
        QCOMPARE(outputs, QStringList({u"added: a.bin"_s, u"added: b.bin"_s, u"added: c.bin"_s, u"added: d.bin"_s}));
        QVERIFY(QFile::exists(started));

        // Newest first: handled in the order they arrived.
        QVERIFY(waitFor([] { return savedTasks() && savedTasks()->size() == 4; }, 5000));
        const QList<DownloadTask> tasks = *savedTasks();
        QStringList sources;
        for (const DownloadTask& task : tasks)
            sources << task.source;
        QCOMPARE(sources, QStringList({links[3], links[2], links[1], links[0]}));
    }

private:
    FixtureServer m_files;
};

QTEST_GUILESS_MAIN(TestOpenUrls)
#include "tst_openurls.moc"
