// Torrents, magnets and metalinks through the download manager, against a loopback
// tracker and seeder and the file server.
#include "ManagerHarness.h"

#include <QJsonDocument>
#include <QtTest>

using namespace std::chrono_literals;
using namespace Qt::Literals::StringLiterals;

namespace {

// A tracker and an aria2c seeding one payload.
struct Swarm
{
    FixtureServer tracker;
    FixtureServer seeder;
    QString torrent;
    QString magnet;
    QString infoHash;
    QByteArray payload;

    bool start(const QString& folder, const QString& name, qint64 size, QString* error)
    {
        if (!tracker.start(u"torrentkit.py"_s, {u"tracker"_s})) {
            *error = tracker.errorString();
            return false;
        }
        const QString data = folder + u"/data"_s;
        payload = FixtureServer::generatedContent(name, size);
        if (!ManagerHarness::write(data + u'/' + name, payload)) {
            *error = u"cannot write the payload"_s;
            return false;
        }
        torrent = folder + u'/' + name + u".torrent"_s;
        QByteArray made;
        if (!FixtureServer::run(u"torrentkit.py"_s,
                                {u"make"_s, u"--file"_s, data + u'/' + name, u"--tracker"_s,
                                 tracker.url(u"/announce"_s).toString(), u"--out"_s, torrent},
                                &made, error))
            return false;
        const QJsonObject made_ = QJsonDocument::fromJson(made).object();
        magnet = made_.value(QLatin1StringView("magnet")).toString();
        infoHash = made_.value(QLatin1StringView("infoHash")).toString();
        if (!seeder.start(u"torrentkit.py"_s, {u"seed"_s, u"--torrent"_s, torrent, u"--dir"_s, data}, 60000)) {
            *error = seeder.errorString();
            return false;
        }
        return true;
    }
};

} // namespace

class TestDownloadManagerTorrents : public QObject
{
    Q_OBJECT

    QTemporaryDir m_folder;
    Swarm m_swarm;
    std::unique_ptr<ManagerHarness> m_h;
    static constexpr qint64 payloadSize = 600 * 1024;

    QString torrents() const { return m_h->base() + u"/Torrents"_s; }

    QUuid added(const QString& link)
    {
        const AddOutcome outcome = m_h->add(link);
        return outcome.kind == AddOutcome::Kind::created ? outcome.task->id : QUuid();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        QString error;
        QVERIFY2(m_swarm.start(m_folder.path(), u"payload.bin"_s, payloadSize, &error), qPrintable(error));
    }

    void init()
    {
        m_h = std::make_unique<ManagerHarness>();
    }

    void cleanup()
    {
        m_h.reset();
    }

    void torrentFileDownloads_data()
    {
        QTest::addColumn<bool>("seed");
        QTest::addColumn<QString>("name");
        QTest::newRow("without seeding") << false << u"payload.bin"_s;
        QTest::newRow("seeding afterwards") << true << u"payload.bin"_s;
        // aria2c writes the name as it stands: the finished file is found under it.
        QTest::newRow("a name with : ? < > in it") << false << u"Movie: Part?1 <x>.bin"_s;
    }

    void torrentFileDownloads()
    {
        QFETCH(bool, seed);
        QFETCH(QString, name);
        QTemporaryDir ownFolder;
        Swarm own;
        const Swarm* swarm = &m_swarm;
        if (name != u"payload.bin"_s) {
            QString error;
            QVERIFY2(own.start(ownFolder.path(), name, payloadSize, &error), qPrintable(error));
            swarm = &own;
        }
        m_h->settings.setSeedAfterComplete(seed);
        m_h->settings.setSeedRatio(0.0);
        QVERIFY(m_h->boot());
        const QUuid id = added(swarm->torrent);
        QVERIFY(!id.isNull());
        QCOMPARE(m_h->task(id)->kind, DownloadKind::torrent);
        QCOMPARE(m_h->task(id)->category, FileCategory::torrents);
        const QString file = torrents() + u'/' + name;

        if (seed) {
            QVERIFY(m_h->reaches(id, DownloadStatus::seeding));
            QCOMPARE(m_h->manager->seedingCount(), 1);
            // Sharing alone keeps nobody awake, and counts as nothing to clear.
            QVERIFY(!m_h->sleepInhibitor.held);
            m_h->manager->clearCompleted();
            QVERIFY(m_h->task(id));
            QCOMPARE(m_h->task(id)->completedBytes, payloadSize);
        } else {
            QVERIFY(m_h->reaches(id, DownloadStatus::completed));
            QCOMPARE(m_h->task(id)->filePath, std::optional(file));
            QCOMPARE(m_h->task(id)->completedBytes, payloadSize);
        }
        QCOMPARE(m_h->task(id)->title, name);
        QCOMPARE(m_h->task(id)->directory, std::optional(torrents()));
        QVERIFY(ManagerHarness::read(file) == swarm->payload);
        // The data alone (with aria2's control file while it shares): the task keeps its
        // own copy of the .torrent elsewhere.
        const QStringList expectedFiles = seed ? QStringList {name, name + u".aria2"_s} : QStringList {name};
        QCOMPARE(ManagerHarness::filesBelow(torrents()), expectedFiles);
    }

    void magnetTakesOverItsTorrent()
    {
        QVERIFY(m_h->boot());
        const QUuid id = added(m_swarm.magnet);
        QVERIFY(!id.isNull());
        QCOMPARE(m_h->task(id)->kind, DownloadKind::magnet);
        QVERIFY(m_h->until([&] { return m_h->task(id)->gid.has_value(); }));
        const QString metadataGid = *m_h->task(id)->gid;

        QVERIFY(m_h->until([&] { return m_h->task(id)->metadataPath.has_value(); }));
        const DownloadTask followed = *m_h->task(id);
        QVERIFY(followed.gid != std::optional(metadataGid));
        QCOMPARE(followed.metadataPath, std::optional(torrents() + u'/' + m_swarm.infoHash.toLower() + u".torrent"_s));

        QVERIFY(m_h->reaches(id, DownloadStatus::completed));
        const DownloadTask done = *m_h->task(id);
        QCOMPARE(done.title, u"payload.bin"_s);
        QCOMPARE(done.filePath, std::optional(torrents() + u"/payload.bin"_s));
        QVERIFY(ManagerHarness::read(*done.filePath) == m_swarm.payload);
        QVERIFY(QFile::exists(*done.metadataPath));
    }

    // Once the metadata is saved, a restarted magnet needs no peer to know what it downloads.
    void restartedMagnetIsAddedFromItsMetadata()
    {
        QTemporaryDir folder;
        Swarm swarm;
        QString error;
        const qint64 size = 2 * 1024 * 1024;
        QVERIFY2(swarm.start(folder.path(), u"slow.bin"_s, size, &error), qPrintable(error));
        // Slow enough that the first run quits with the download unfinished.
        m_h->settings.setSpeedLimitKB(100);
        QVERIFY(m_h->boot());
        const QUuid id = added(swarm.magnet);
        QVERIFY(m_h->until([&] {
            const auto task = m_h->task(id);
            return task->metadataPath && QFile::exists(*task->metadataPath) && task->completedBytes > 256 * 1024;
        }));
        QVERIFY(m_h->task(id)->status != DownloadStatus::completed);
        m_h->quit();
        // Nobody to ask for the metadata any more.
        swarm.seeder.stop();

        QVERIFY(m_h->boot());
        QVERIFY(m_h->until([&] { return m_h->task(id)->gid.has_value(); }));
        const QString gid = *m_h->task(id)->gid;
        // aria2 knows the name and size at once, and finds the pieces of the last run
        // once it has checked them.
        std::optional<Aria2Status> job;
        for (int i = 0; i < 60; ++i) {
            const auto answer = m_h->result(m_h->manager->aria2().status(gid), 5s, 0ms);
            job = answer ? *answer : std::nullopt;
            if (job && job->completedLength > 256 * 1024)
                break;
            m_h->pass(500ms);
        }
        QVERIFY(job);
        QCOMPARE(job->torrentName, std::optional(u"slow.bin"_s));
        QCOMPARE(job->totalLength, size);
        QVERIFY2(job->completedLength > 256 * 1024, qPrintable(job->status + u" "_s + QString::number(job->completedLength)));
        QVERIFY(job->followedBy.isEmpty());
        QCOMPARE(m_h->task(id)->metadataPath, std::optional(torrents() + u'/' + swarm.infoHash.toLower() + u".torrent"_s));
    }

    void metalinkBecomesOneTaskPerFile()
    {
        FixtureServer files;
        QVERIFY2(files.start(u"fileserver.py"_s), qPrintable(files.errorString()));
        QVERIFY(m_h->boot());
        const QString meta4 = m_h->env.home() + u"/bundle.meta4"_s;
        const QString xml = u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                            "<metalink xmlns=\"urn:ietf:params:xml:ns:metalink\">\n"
                            "  <file name=\"one.pdf\"><size>40000</size><url>%1</url></file>\n"
                            "  <file name=\"two.txt\"><size>30000</size><url>%2</url></file>\n"
                            "</metalink>\n"_s.arg(files.url(u"/gen/m/one.pdf?size=40000"_s).toString().toHtmlEscaped(),
                                                   files.url(u"/gen/m/two.txt?size=30000"_s).toString().toHtmlEscaped());
        QVERIFY(ManagerHarness::write(meta4, xml.toUtf8()));

        QVERIFY(m_h->run(m_h->manager->addTorrentFile(meta4)));
        const QList<DownloadTask> tasks = m_h->manager->tasks();
        QCOMPARE(tasks.size(), 2);
        QSet<QString> gids;
        for (const DownloadTask& task : tasks) {
            QCOMPARE(task.kind, DownloadKind::http);
            QCOMPARE(task.source, meta4);
            QCOMPARE(task.title, u"bundle"_s);
            // A folder of the metalink's own in .Incomplete, shared by its files.
            QVERIFY(task.directory);
            QCOMPARE(QFileInfo(*task.directory).absolutePath(), m_h->paths.incomplete());
            QCOMPARE(task.directory, tasks.first().directory);
            QVERIFY(task.gid && task.gid->size() == 16);
            gids.insert(*task.gid);
        }
        QCOMPARE(gids.size(), 2);

        for (const DownloadTask& task : tasks)
            QVERIFY(m_h->reaches(task.id, DownloadStatus::completed));
        QSet<QString> placed;
        for (const DownloadTask& task : m_h->manager->tasks())
            placed.insert(*task.filePath);
        QCOMPARE(placed, (QSet<QString> {m_h->base() + u"/Documents/one.pdf"_s, m_h->base() + u"/Documents/two.txt"_s}));
        QVERIFY(ManagerHarness::read(m_h->base() + u"/Documents/one.pdf"_s) == FixtureServer::generatedContent(u"m/one.pdf"_s, 40000));
        QVERIFY(ManagerHarness::read(m_h->base() + u"/Documents/two.txt"_s) == FixtureServer::generatedContent(u"m/two.txt"_s, 30000));
    }
};

QTEST_GUILESS_MAIN(TestDownloadManagerTorrents)
#include "tst_downloadmanager_torrents.moc"
