// Drops on the island through a real download manager (aria2c, the loopback file
// server): what the island says about each kind of drop, and how long it says it.
#include "NotchFakes.h"
#include "core/ManagerHarness.h"

#include <QtTest>

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;
using Phase = NotchDropController::Phase;

Q_DECLARE_METATYPE(Phase)

class TestNotchDrops : public QObject
{
    Q_OBJECT

    FixtureServer m_files;
    // Folder for the files the tests drop; it lives for the whole run alongside the torrent made
    // in initTestCase.
    QTemporaryDir m_folder;
    QString m_torrent;
    std::unique_ptr<ManagerHarness> m_h;
    // One fake monitor serves every test, while the controller using it is rebuilt in init.
    FakeDragMonitor m_monitor;
    std::unique_ptr<NotchDropController> m_notch;

    // A link to a 2000-byte file the fixture server generates under the given name.
    QString link(const QString& name) const { return m_files.url(u"/gen/"_s + name + u"?size=2000"_s).toString(); }

    // Returns an empty path when the write fails, so the drop then carries an empty local URL.
    QString file(const QString& name, const QByteArray& content) const
    {
        const QString path = m_folder.filePath(name);
        return ManagerHarness::write(path, content) ? path : QString();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        QVERIFY2(m_files.start(u"fileserver.py"_s), qPrintable(m_files.errorString()));
        const QString payload = file(u"payload.bin"_s, FixtureServer::generatedContent(u"payload.bin"_s, 4096));
        // The mixed-case .Torrent suffix makes the drop depend on case-insensitive matching.
        m_torrent = m_folder.filePath(u"Payload.Torrent"_s);
        QByteArray made;
        QString error;
        QVERIFY2(FixtureServer::run(u"torrentkit.py"_s,
                                    {u"make"_s, u"--file"_s, payload, u"--tracker"_s,
                                     u"http://127.0.0.1:9/announce"_s, u"--out"_s, m_torrent},
                                    &made, &error),
                 qPrintable(error));
    }

    void init()
    {
        m_h = std::make_unique<ManagerHarness>();
        // Unlike the controller-only tests, the manager boots here, since drops add real tasks.
        QVERIFY(m_h->boot());
        m_notch = std::make_unique<NotchDropController>(
            m_monitor, [](std::function<void()>) { return std::make_unique<FakeNotchPanel>(); }, *m_h->manager,
            m_h->clock);
        m_notch->start();
    }

    void cleanup()
    {
        m_notch.reset();
        m_h.reset();
    }

    // What is dropped, and the island's answer. A title of "*" is the one new task's.
    void whatADropShows_data()
    {
        QTest::addColumn<QStringList>("urls");
        QTest::addColumn<QString>("text");
        QTest::addColumn<Phase>("phase");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("detail");
        QTest::addColumn<int>("added");

        QTest::newRow("one file link") << QStringList {link(u"report.pdf"_s)} << QString() << Phase::Success
                                       << u"*"_s << u"Documents"_s << 1;
        QTest::newRow("two links") << QStringList {link(u"a.zip"_s), link(u"b.iso"_s)} << QString() << Phase::Success
                                   << u"2 downloads added"_s << u"Added to Vexlo"_s << 2;
        // The words torrent, meta4, txt and pdf are turned into local file URLs in whatADropShows;
        // any other entry is used as a URL as it stands.
        QTest::newRow("a torrent file") << QStringList {u"torrent"_s} << QString() << Phase::Success << u"*"_s
                                        << u"Torrent"_s << 1;
        // A metalink listing no files adds no task; the island still reports success, with the
        // file's name as detail.
        QTest::newRow("a metalink that yields nothing")
            << QStringList {u"meta4"_s} << QString() << Phase::Success << u"Added to Vexlo"_s << u"empty.meta4"_s << 0;
        QTest::newRow("a list of links") << QStringList {u"txt"_s} << QString() << Phase::Success
                                         << u"2 downloads added"_s << u"Added to Vexlo"_s << 2;
        // A PDF holds no links, so dropping it fails and adds nothing.
        QTest::newRow("a PDF file") << QStringList {u"pdf"_s} << QString() << Phase::Failure
                                    << u"Link not recognized"_s << QString() << 0;
        // Links are also found inside dropped text, past words before them.
        QTest::newRow("text with a link") << QStringList {} << (u"look: "_s + link(u"c.mp3"_s)) << Phase::Success
                                          << u"*"_s << u"Music"_s << 1;
        QTest::newRow("text without") << QStringList {} << u"nothing to see"_s << Phase::Failure
                                      << u"Link not recognized"_s << QString() << 0;
    }

    void whatADropShows()
    {
        QFETCH(QStringList, urls);
        QFETCH(QString, text);
        QFETCH(Phase, phase);
        QFETCH(QString, title);
        QFETCH(QString, detail);
        QFETCH(int, added);

        QList<QUrl> dropped;
        for (const QString& url : std::as_const(urls)) {
            if (url == u"torrent"_s)
                dropped << QUrl::fromLocalFile(m_torrent);
            else if (url == u"meta4"_s)
                dropped << QUrl::fromLocalFile(file(u"empty.meta4"_s, "<metalink xmlns=\"urn:ietf:params:xml:ns:metalink\"/>"));
            else if (url == u"txt"_s)
                dropped << QUrl::fromLocalFile(file(u"links.txt"_s, (link(u"d.bin"_s) + u'\n' + link(u"e.bin"_s)).toUtf8()));
            else if (url == u"pdf"_s)
                dropped << QUrl::fromLocalFile(file(u"paper.pdf"_s, "%PDF-1.4"));
            else
                dropped << QUrl(url);
        }
        m_monitor.drag({u"text/uri-list"_s}, dropped);
        m_notch->setTargeted(true);
        m_monitor.release();
        // The drop is accepted even in rows that end in Failure; the outcome is only shown later.
        QVERIFY(m_notch->handleDrop(dropped, text));
        // Until the links are in, the island stays the target, even past the release's delay.
        QVERIFY(m_h->until([&] { return m_notch->phase() != Phase::Targeted; }, 10ms));
        QCOMPARE(m_notch->phase(), phase);
        QCOMPARE(int(m_h->manager->tasks().size()), added);
        if (title == u"*"_s)
            title = m_h->manager->tasks().first().title;
        QCOMPARE(phase == Phase::Failure ? m_notch->message() : m_notch->title(), title);
        QCOMPARE(m_notch->detail(), detail);
        // On the virtual clock the outcome stays exactly dropResultTime, then collapses.
        m_h->clock.advance(NotchDropController::dropResultTime - 1ms);
        QCOMPARE(m_notch->phase(), phase);
        m_h->clock.advance(1ms);
        QCOMPARE(m_notch->phase(), Phase::Collapsed);
    }
};

QTEST_GUILESS_MAIN(TestNotchDrops)
#include "tst_notchdrops.moc"
