#include "engines/aria2/Aria2Engine.h"

#include "AwaitTask.h"
#include "support/FixtureServer.h"
#include "support/TestEnvironment.h"
#include "support/VirtualClock.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QProcess>
#include <QRandomGenerator>
#include <QTest>

#include <functional>

using namespace std::chrono_literals;

// Real transfers through a real aria2c, started the way Vexlo starts it, against the
// loopback fixtures.
class TestAria2Transfers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void plainDownload();
    void failures_data();
    void failures();
    void pauseUnpauseRemove();
    void torrent();
    void magnetIsFollowedByItsTorrent();
    void metalink();
    void userConfigurationIsIgnored();

private:
    // Polls aria2 until the download satisfies `done` or the limit passes; the last status
    // seen either way.
    std::optional<Aria2Status> waitFor(
        const QString& gid, const std::function<bool(const Aria2Status&)>& done, std::chrono::seconds limit = 30s);
    std::optional<Aria2Status> waitUntilStopped(const QString& gid) { return waitFor(gid, isStopped); }
    QString folder(const QString& name) const;
    // A tracker and a seeder of one torrent, shared by the torrent and magnet tests; the
    // reason when they cannot be set up.
    QString startSwarm();
    static QByteArray readAll(const QString& path);
    static bool isStopped(const Aria2Status& status)
    {
        return status.status == u"complete" || status.status == u"error" || status.status == u"removed";
    }

    TestEnvironment m_environment;
    VirtualClock m_clock;
    FixtureServer m_files;
    std::unique_ptr<Aria2Engine> m_engine;
    QString m_markers;
    std::unique_ptr<FixtureServer> m_tracker;
    std::unique_ptr<FixtureServer> m_seeder;
    QString m_torrentFile;
    QString m_magnet;
    QByteArray m_payload;
};

QString TestAria2Transfers::folder(const QString& name) const
{
    const QString path = m_environment.root() + u'/' + name;
    QDir().mkpath(path);
    return path;
}

QByteArray TestAria2Transfers::readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

std::optional<Aria2Status> TestAria2Transfers::waitFor(
    const QString& gid, const std::function<bool(const Aria2Status&)>& done, std::chrono::seconds limit)
{
    std::optional<Aria2Status> last;
    const QDeadlineTimer deadline(limit);
    while (!deadline.hasExpired()) {
        const auto polled = awaitTask(m_engine->statuses({gid}), &m_clock);
        if (polled && polled->contains(gid)) {
            last = polled->value(gid);
            if (done(*last))
                break;
        }
        QTest::qWait(50);
    }
    return last;
}

void TestAria2Transfers::initTestCase()
{
    QVERIFY2(
        m_files.start(QStringLiteral("fileserver.py"), {QStringLiteral("--root"), folder(QStringLiteral("served"))}),
        qPrintable(m_files.errorString()));

    // The user's own aria2 configuration, with a hook that leaves a mark for every
    // download it sees complete. Vexlo's aria2c must never run it.
    m_markers = folder(QStringLiteral("markers"));
    const QString hook = m_environment.root() + QStringLiteral("/on-complete.sh");
    QFile hookFile(hook);
    QVERIFY(hookFile.open(QIODevice::WriteOnly));
    hookFile.write("#!/bin/sh\ntouch '" + QFile::encodeName(m_markers) + "'/\"$(basename \"$3\")\"\n");
    hookFile.close();
    QVERIFY(hookFile.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    const QStringList userConfigurations {m_environment.home() + QStringLiteral("/.aria2/aria2.conf"),
        m_environment.configHome() + QStringLiteral("/aria2/aria2.conf")};
    for (const QString& conf : userConfigurations) {
        QDir().mkpath(QFileInfo(conf).path());
        QFile file(conf);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("on-download-complete=" + QFile::encodeName(hook) + "\n");
    }

    Aria2Engine::LaunchConfig config;
    config.enableDHT = false;
    config.maxRetries = 1;
    config.btListenPort = Aria2Engine::freePort(10000 + QRandomGenerator::global()->bounded(10000));
    m_engine = std::make_unique<Aria2Engine>(m_clock);
    const auto started = awaitTask(m_engine->start(config), &m_clock);
    QVERIFY(started);
    QVERIFY2(started->hasValue(), qPrintable(started->error().description()));
}

void TestAria2Transfers::cleanupTestCase()
{
    if (m_engine)
        m_engine->shutdown();
}

void TestAria2Transfers::plainDownload()
{
    const QString dir = folder(QStringLiteral("plain"));
    const QString gid = Aria2Engine::makeGID();
    const auto added
        = awaitTask(m_engine->addUri({m_files.url(QStringLiteral("/gen/plain/a.bin?size=300000")).toString()},
                        {{"gid", gid}, {"dir", dir}, {"out", "a.bin"}}),
            &m_clock);
    QVERIFY(added && added->hasValue());
    QCOMPARE(added->value(), gid);

    const auto status = waitUntilStopped(gid);
    QVERIFY(status);
    QCOMPARE(status->status, QStringLiteral("complete"));
    QCOMPARE(status->totalLength, 300000);
    QCOMPARE(status->completedLength, 300000);
    QCOMPARE(status->filePaths, QStringList {dir + QStringLiteral("/a.bin")});
    QCOMPARE(status->dir, dir);
    QVERIFY(!status->isBitTorrent);
    QCOMPARE(readAll(dir + QStringLiteral("/a.bin")),
        FixtureServer::generatedContent(QStringLiteral("plain/a.bin"), 300000));

    const auto single = awaitTask(m_engine->status(gid), &m_clock);
    QVERIFY(single && *single);
    QCOMPARE(**single, *status);
}

void TestAria2Transfers::failures_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("timeout");
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("network");

    QTest::newRow("not found") << "/gen/fail/404.bin?status=404"
                               << "60"
                               << "3" << false;
    QTest::newRow("server busy") << "/gen/fail/503.bin?fail503=100"
                                 << "60"
                                 << "29" << true;
    QTest::newRow("stalled past the time-out") << "/gen/fail/stall.bin?size=1000000&stall=10"
                                               << "1"
                                               << "2" << true;
}

void TestAria2Transfers::failures()
{
    QFETCH(QString, path);
    QFETCH(QString, timeout);
    QFETCH(QString, code);
    QFETCH(bool, network);

    const auto added
        = awaitTask(m_engine->addUri({m_files.url(path).toString()},
                        {{"dir", folder(QStringLiteral("failures"))}, {"max-tries", "1"}, {"timeout", timeout}}),
            &m_clock);
    QVERIFY(added && added->hasValue());
    const auto status = waitUntilStopped(added->value());
    QVERIFY(status);
    QCOMPARE(status->status, QStringLiteral("error"));
    QCOMPARE(status->errorCode, code);
    QVERIFY(status->errorMessage && !status->errorMessage->isEmpty());
    QCOMPARE(Aria2Engine::isNetworkError(status->errorCode), network);
}

void TestAria2Transfers::pauseUnpauseRemove()
{
    const QString gid = Aria2Engine::makeGID();
    QVERIFY(
        awaitTask(m_engine->addUri({m_files.url(QStringLiteral("/gen/slow/x.bin?size=4000000&rate=200000")).toString()},
                      {{"gid", gid}, {"dir", folder(QStringLiteral("slow"))}}),
            &m_clock)
            ->hasValue());
    auto status = waitFor(gid, [](const Aria2Status& s) { return s.status == u"active" && s.completedLength > 0; });
    QVERIFY(status);
    QCOMPARE(status->status, QStringLiteral("active"));
    QCOMPARE(status->totalLength, 4000000);

    QVERIFY(awaitDone(m_engine->pause(gid), &m_clock));
    status = waitFor(gid, [](const Aria2Status& s) { return s.status != u"active"; });
    QCOMPARE(status->status, QStringLiteral("paused"));

    const auto unpaused = awaitTask(m_engine->unpause(gid), &m_clock);
    QVERIFY(unpaused && unpaused->hasValue());
    status = waitFor(gid, [](const Aria2Status& s) { return s.status == u"active"; });
    QCOMPARE(status->status, QStringLiteral("active"));

    // aria2 forgets a removed download once its result is dropped too.
    QVERIFY(awaitDone(m_engine->remove(gid), &m_clock));
    QCOMPARE(awaitTask(m_engine->status(gid), &m_clock).value(), std::nullopt);
    QVERIFY(awaitTask(m_engine->statuses({gid}), &m_clock)->isEmpty());

    const auto unknown = awaitTask(m_engine->unpause(gid), &m_clock);
    QVERIFY(unknown && !unknown->hasValue());
    QCOMPARE(unknown->error().kind(), Aria2EngineError::Kind::rpc);
    QVERIFY2(unknown->error().description().contains(gid), qPrintable(unknown->error().description()));
}

QString TestAria2Transfers::startSwarm()
{
    if (m_seeder)
        return {};
    m_tracker = std::make_unique<FixtureServer>();
    if (!m_tracker->start(QStringLiteral("torrentkit.py"), {QStringLiteral("tracker")}))
        return m_tracker->errorString();
    const QString data = folder(QStringLiteral("seed"));
    m_payload = QByteArray(700 * 1024, Qt::Uninitialized);
    QRandomGenerator(7).fillRange(reinterpret_cast<quint32*>(m_payload.data()), m_payload.size() / 4);
    QFile file(data + QStringLiteral("/payload.bin"));
    if (!file.open(QIODevice::WriteOnly) || file.write(m_payload) != m_payload.size())
        return file.errorString();
    file.close();
    m_torrentFile = m_environment.root() + QStringLiteral("/payload.torrent");
    QByteArray made;
    QString error;
    if (!FixtureServer::run(QStringLiteral("torrentkit.py"),
            {QStringLiteral("make"), QStringLiteral("--file"), file.fileName(), QStringLiteral("--tracker"),
                m_tracker->url(QStringLiteral("/announce")).toString(), QStringLiteral("--out"), m_torrentFile},
            &made, &error))
        return error;
    m_magnet = QJsonDocument::fromJson(made).object().value(QLatin1StringView("magnet")).toString();
    m_seeder = std::make_unique<FixtureServer>();
    if (!m_seeder->start(QStringLiteral("torrentkit.py"),
            {QStringLiteral("seed"), QStringLiteral("--torrent"), m_torrentFile, QStringLiteral("--dir"), data}))
        return m_seeder->errorString();
    return {};
}

void TestAria2Transfers::torrent()
{
    const QString swarm = startSwarm();
    QVERIFY2(swarm.isEmpty(), qPrintable(swarm));

    const QString dir = folder(QStringLiteral("torrent"));
    const auto added = awaitTask(m_engine->addTorrent(m_torrentFile, {{"dir", dir}}), &m_clock);
    QVERIFY(added);
    QVERIFY2(added->hasValue(), added->hasValue() ? "" : qPrintable(added->error().description()));
    const auto status = waitUntilStopped(added->value());
    QVERIFY(status);
    QCOMPARE(status->status, QStringLiteral("complete"));
    QVERIFY(status->isBitTorrent);
    QCOMPARE(status->torrentName, QStringLiteral("payload.bin"));
    QCOMPARE(status->filePaths, QStringList {dir + QStringLiteral("/payload.bin")});
    QVERIFY(readAll(dir + QStringLiteral("/payload.bin")) == m_payload);

    // Dropped, so that the magnet of the same torrent later is not a duplicate.
    QVERIFY(awaitDone(m_engine->remove(added->value()), &m_clock));
}

void TestAria2Transfers::magnetIsFollowedByItsTorrent()
{
    const QString swarm = startSwarm();
    QVERIFY2(swarm.isEmpty(), qPrintable(swarm));

    const QString dir = folder(QStringLiteral("magnet"));
    const auto added = awaitTask(m_engine->addUri({m_magnet}, {{"dir", dir}}), &m_clock);
    QVERIFY(added && added->hasValue());
    // First the metadata, as a download of its own that names its successor once done.
    const auto metadata
        = waitFor(added->value(), [](const Aria2Status& s) { return !s.followedBy.isEmpty() || isStopped(s); });
    QVERIFY(metadata);
    QVERIFY(metadata->isBitTorrent);
    QCOMPARE(metadata->followedBy.size(), 1);

    const auto content = waitUntilStopped(metadata->followedBy.first());
    QVERIFY(content);
    QCOMPARE(content->status, QStringLiteral("complete"));
    QCOMPARE(content->torrentName, QStringLiteral("payload.bin"));
    QVERIFY(readAll(dir + QStringLiteral("/payload.bin")) == m_payload);
}

void TestAria2Transfers::metalink()
{
    const QString dir = folder(QStringLiteral("metalink"));
    const QString metalink = m_environment.root() + QStringLiteral("/two.meta4");
    QFile file(metalink);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QByteArray xml
        = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<metalink xmlns=\"urn:ietf:params:xml:ns:metalink\">\n";
    for (const char* name : {"one.bin", "two.bin"}) {
        xml += "  <file name=\"" + QByteArray(name) + "\">\n    <size>50000</size>\n    <url>"
            + m_files.url(QStringLiteral("/gen/meta/") + QLatin1StringView(name) + QStringLiteral("?size=50000"))
                  .toEncoded()
            + "</url>\n  </file>\n";
    }
    file.write(xml + "</metalink>\n");
    file.close();

    const auto gids = awaitTask(m_engine->addMetalink(metalink, {{"dir", dir}}), &m_clock);
    QVERIFY(gids);
    QCOMPARE(gids->size(), 2);

    // Both, and a GID aria2 has never seen, in one request.
    const QStringList asked = *gids + QStringList {Aria2Engine::makeGID()};
    QHash<QString, Aria2Status> found;
    const QDeadlineTimer deadline(30s);
    while (!deadline.hasExpired()) {
        found = awaitTask(m_engine->statuses(asked), &m_clock).value_or(QHash<QString, Aria2Status>());
        if (found.size() == 2 && isStopped(found.value(gids->at(0))) && isStopped(found.value(gids->at(1))))
            break;
        QTest::qWait(50);
    }
    QCOMPARE(found.size(), 2);
    for (const QString& gid : std::as_const(*gids))
        QCOMPARE(found.value(gid).status, QStringLiteral("complete"));
    QCOMPARE(readAll(dir + QStringLiteral("/one.bin")),
        FixtureServer::generatedContent(QStringLiteral("meta/one.bin"), 50000));
    QCOMPARE(readAll(dir + QStringLiteral("/two.bin")),
        FixtureServer::generatedContent(QStringLiteral("meta/two.bin"), 50000));
}

void TestAria2Transfers::userConfigurationIsIgnored()
{
    const QString dir = folder(QStringLiteral("conf"));
    const auto added = awaitTask(
        m_engine->addUri({m_files.url(QStringLiteral("/gen/conf/engine.bin?size=1000")).toString()}, {{"dir", dir}}),
        &m_clock);
    QVERIFY(added && added->hasValue());
    QCOMPARE(waitUntilStopped(added->value())->status, QStringLiteral("complete"));

    // The same configuration does run for an aria2c started without --no-conf, so the
    // hook is sound; by the time it has marked that download, it would have marked ours.
    QProcess control;
    control.start(QStringLiteral("aria2c"),
        {QStringLiteral("--quiet=true"), QStringLiteral("--dir=") + dir,
            m_files.url(QStringLiteral("/gen/conf/control.bin?size=1000")).toString()});
    QVERIFY(control.waitForFinished(30000));
    QCOMPARE(control.exitCode(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(m_markers + QStringLiteral("/control.bin")), 10000);
    QVERIFY(!QFile::exists(m_markers + QStringLiteral("/engine.bin")));
    QVERIFY(QDir(m_markers).entryList(QDir::Files).size() == 1);
}

QTEST_GUILESS_MAIN(TestAria2Transfers)
#include "tst_aria2transfers.moc"
