// The clipboard watcher against a clipboard the test copies into, a download
// manager that records (and may refuse) links, and virtual time.
#include "intake/ClipboardWatcher.h"

#include "IntakeFakes.h"
#include "core/AppSettings.h"
#include "support/FakeLoginItem.h"
#include "support/TestEnvironment.h"
#include "support/VirtualClock.h"

#include <QtTest>

using namespace std::chrono_literals;
using namespace Qt::Literals::StringLiterals;

namespace {

const QStringList defaultCategories {u"Archives"_s, u"Programs"_s, u"Videos"_s, u"Music"_s, u"Torrents"_s};

QStringList without(QStringList list, const QString& item)
{
    list.removeAll(item);
    return list;
}

// `link` padded with words to exactly `length` characters.
QString textOfLength(const QString& link, qsizetype length)
{
    QString text = link + u' ';
    while (text.size() < length)
        text += u"lorem "_s;
    text.truncate(length);
    return text;
}

AddRequest automaticRequest(const QString& url)
{
    AddRequest request;
    request.url = url;
    request.automatic = true;
    return request;
}

AddRequest plainRequest(const QString& url)
{
    AddRequest request;
    request.url = url;
    return request;
}

// One watcher with its own settings file, switched on.
struct Fixture
{
    VirtualClock clock;
    FakeLoginItem login;
    QTemporaryDir folder;
    AppSettings settings {folder.filePath(u"Vexlo.conf"_s), clock, login};
    FakeClipboardSource clipboard;
    RecordingTarget target;
    RecordingAnnouncer announcer;
    ClipboardWatcher watcher {clipboard, settings, target, announcer, clock};

    Fixture() { watcher.setEnabled(true); }

    // Another program copies `text`, and the next poll comes.
    void copy(const QString& text)
    {
        clipboard.copy(text);
        clock.advance(ClipboardWatcher::lookDelay);
    }
};

} // namespace

class TestClipboardWatcher : public QObject
{
    Q_OBJECT

    TestEnvironment m_environment;

private slots:
    void linksAreChosenByCategoryAndVideoSite_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("categories");
        QTest::addColumn<bool>("websites");
        QTest::addColumn<QStringList>("expected");

        const QString zip = u"https://files.example/tool.zip"_s;
        const QString pdf = u"https://files.example/manual.pdf"_s;
        const QString page = u"https://www.youtube.com/watch?v=abc123"_s;
        const QString mp4OnVideoSite = u"https://vimeo.com/media/clip.mp4"_s;
        const QString magnet = u"magnet:?xt=urn:btih:0123456789abcdef&dn=linux.iso"_s;

        QTest::newRow("archive, default categories") << zip << defaultCategories << true << QStringList {zip};
        QTest::newRow("document, default categories") << pdf << defaultCategories << true << QStringList();
        QTest::newRow("document once Documents is chosen")
            << pdf << (defaultCategories + QStringList {u"Documents"_s}) << true << QStringList {pdf};
        QTest::newRow("archive once Archives is dropped")
            << zip << without(defaultCategories, u"Archives"_s) << true << QStringList();
        QTest::newRow("double extension is an archive")
            << u"ftp://mirror.example/src/pkg-1.2.tar.gz"_s << defaultCategories << false
            << QStringList {u"ftp://mirror.example/src/pkg-1.2.tar.gz"_s};
        QTest::newRow("a trailing slash does not hide the file")
            << u"https://files.example/tool.zip/"_s << defaultCategories << false
            << QStringList {u"https://files.example/tool.zip/"_s};
        QTest::newRow("video page, websites on") << page << defaultCategories << true << QStringList {page};
        QTest::newRow("video page, websites off") << page << defaultCategories << false << QStringList();
        QTest::newRow("video page needs no category") << page << QStringList() << true << QStringList {page};
        QTest::newRow("ordinary page is neither")
            << u"https://news.example/article/42"_s << defaultCategories << true << QStringList();
        QTest::newRow("file on a video site: Videos decides, not the site")
            << mp4OnVideoSite << without(defaultCategories, u"Videos"_s) << true << QStringList();
        QTest::newRow("file on a video site with Videos, websites off")
            << mp4OnVideoSite << defaultCategories << false << QStringList {mp4OnVideoSite};
        QTest::newRow("magnet with Torrents") << magnet << defaultCategories << false << QStringList {magnet};
        QTest::newRow("magnet without Torrents")
            << magnet << without(defaultCategories, u"Torrents"_s) << true << QStringList();
        QTest::newRow("several links: magnets first, then text order, unwanted ones left out")
            << u"Mirror: https://a.example/setup.exe, manual https://a.example/guide.pdf or "
               "magnet:?xt=urn:btih:ffff and the talk https://youtu.be/xyz"_s
            << defaultCategories << true
            << QStringList {u"magnet:?xt=urn:btih:ffff"_s, u"https://a.example/setup.exe"_s, u"https://youtu.be/xyz"_s};
        QTest::newRow("words without links")
            << u"meet at 10, bring tool.zip"_s << defaultCategories << true << QStringList();
    }

    void linksAreChosenByCategoryAndVideoSite()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, categories);
        QFETCH(bool, websites);
        QFETCH(QStringList, expected);

        Fixture f;
        f.settings.setClipboardCategories(categories);
        f.settings.setClipboardWebsites(websites);
        f.copy(text);
        QCOMPARE(f.target.addedUrls(), expected);
        for (const AddRequest& request : std::as_const(f.target.added))
            QCOMPARE(request, automaticRequest(request.url));
    }

    void ignoredClipboardItems_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("concealed");
        QTest::addColumn<bool>("active");
        QTest::addColumn<bool>("captured");

        const QString zip = u"https://files.example/tool.zip"_s;
        QTest::newRow("an ordinary copy") << zip << false << false << true;
        QTest::newRow("a password manager's item") << zip << true << false << false;
        QTest::newRow("copied while Vexlo is frontmost") << zip << false << true << false;
        QTest::newRow("19,999 characters are examined") << textOfLength(zip, 19'999) << false << false << true;
        QTest::newRow("20,000 characters are not") << textOfLength(zip, 20'000) << false << false << false;
        QTest::newRow("nothing but text") << u"tool.zip"_s << false << false << false;
    }

    void ignoredClipboardItems()
    {
        QFETCH(QString, text);
        QFETCH(bool, concealed);
        QFETCH(bool, active);
        QFETCH(bool, captured);

        Fixture f;
        f.clipboard.active = active;
        f.clipboard.copy(text, concealed);
        f.clock.advance(ClipboardWatcher::lookDelay);
        QCOMPARE(f.target.added.size(), captured ? 1 : 0);
        QCOMPARE(f.watcher.seen().size(), captured ? 1 : 0);

        // Each change is looked at once: switching to another program later does
        // not bring back what was copied inside Vexlo.
        f.clipboard.active = false;
        f.clock.advance(ClipboardWatcher::lookDelay * 3);
        QCOMPARE(f.target.added.size(), captured ? 1 : 0);
    }

    void theSameLinkIsCapturedOnce()
    {
        Fixture f;
        const QString zip = u"https://files.example/tool.zip"_s;
        f.copy(zip);
        f.copy(zip);
        f.copy(u"again: "_s + zip + u" and https://files.example/setup.exe"_s);
        QCOMPARE(f.target.addedUrls(), (QStringList {zip, u"https://files.example/setup.exe"_s}));
        QCOMPARE(f.announcer.announced.size(), 2);
    }

    void autoStartAnnouncesWhatTheManagerTook_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("refused");
        QTest::addColumn<QString>("title");

        const QString three = u"https://a.example/one.zip https://a.example/two.zip https://a.example/three.zip"_s;
        QTest::newRow("one link: the download's title")
            << u"https://a.example/one.zip"_s << QStringList() << u"one.zip"_s;
        QTest::newRow("three links") << three << QStringList() << u"3 links captured"_s;
        QTest::newRow("three links, one refused")
            << three << QStringList {u"https://a.example/two.zip"_s} << u"2 links captured"_s;
        QTest::newRow("two refused of three: the one download's title")
            << three << QStringList {u"https://a.example/one.zip"_s, u"https://a.example/three.zip"_s} << u"two.zip"_s;
        QTest::newRow("all refused: no announcement")
            << u"https://a.example/one.zip"_s << QStringList {u"https://a.example/one.zip"_s} << QString();
    }

    void autoStartAnnouncesWhatTheManagerTook()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, refused);
        QFETCH(QString, title);

        Fixture f;
        f.target.refused = QSet<QString>(refused.cbegin(), refused.cend());
        f.copy(text);
        // Every candidate is tried, in order, refused or not.
        QCOMPARE(f.target.addedUrls(), LinkClassifier::extractLinks(text));
        if (title.isEmpty()) {
            QVERIFY(f.announcer.announced.isEmpty());
        } else {
            QCOMPARE(f.announcer.announced.size(), 1);
            QCOMPARE(f.announcer.announced.first().title, title);
            QCOMPARE(f.announcer.announced.first().detail, u"Copied link · downloading"_s);
        }
        QVERIFY(f.watcher.pendingLinks().isEmpty());

        // A refused link is not tried again while the program runs.
        const qsizetype tries = f.target.added.size();
        f.copy(text);
        QCOMPARE(f.target.added.size(), tries);
    }

    void withoutAutoStartTheNewestCopyWaitsForConfirmation()
    {
        Fixture f;
        f.settings.setClipboardAutoStart(false);
        QSignalSpy asked(&f.watcher, &ClipboardWatcher::confirmationRequested);
        QSignalSpy pendingChanged(&f.watcher, &ClipboardWatcher::pendingLinksChanged);

        f.copy(u"https://a.example/one.zip https://a.example/two.exe"_s);
        QCOMPARE(
            f.watcher.pendingLinks(), (QStringList {u"https://a.example/one.zip"_s, u"https://a.example/two.exe"_s}));
        QCOMPARE(asked.size(), 1);
        QVERIFY(f.target.added.isEmpty());

        f.copy(u"https://a.example/three.7z"_s);
        QCOMPARE(f.watcher.pendingLinks(), QStringList {u"https://a.example/three.7z"_s});
        QCOMPARE(asked.size(), 2);

        f.copy(u"https://a.example/four.zip https://a.example/three.7z"_s);
        QCOMPARE(f.watcher.pendingLinks(), QStringList {u"https://a.example/four.zip"_s});

        pendingChanged.clear();
        f.watcher.acceptPending();
        QCOMPARE(f.target.added, QList<AddRequest> {plainRequest(u"https://a.example/four.zip"_s)});
        QVERIFY(f.watcher.pendingLinks().isEmpty());
        QCOMPARE(pendingChanged.size(), 1);
        QVERIFY(f.announcer.announced.isEmpty());
    }

    void dismissedLinksAreNotOfferedAgain()
    {
        Fixture f;
        f.settings.setClipboardAutoStart(false);
        QSignalSpy asked(&f.watcher, &ClipboardWatcher::confirmationRequested);
        f.copy(u"https://a.example/one.zip"_s);
        QCOMPARE(asked.size(), 1);
        f.watcher.setPendingLinks({});

        f.copy(u"https://a.example/one.zip"_s);
        QVERIFY(f.watcher.pendingLinks().isEmpty());
        QCOMPARE(asked.size(), 1);

        // Switching auto-start on does not make a dismissed link new either.
        f.settings.setClipboardAutoStart(true);
        f.copy(u"https://a.example/one.zip"_s);
        QVERIFY(f.target.added.isEmpty());
    }

    void pollsEveryEightHundredMilliseconds()
    {
        Fixture f;
        f.clipboard.copy(u"https://a.example/one.zip"_s);
        f.clock.advance(799ms);
        QVERIFY(f.target.added.isEmpty());
        f.clock.advance(1ms);
        QCOMPARE(f.target.added.size(), 1);

        f.clipboard.copy(u"https://a.example/two.zip"_s);
        f.clock.advance(799ms);
        QCOMPARE(f.target.added.size(), 1);
        f.clock.advance(1ms);
        QCOMPARE(f.target.added.size(), 2);
    }

    void whatWasCopiedBeforeWatchingIsNotCaptured()
    {
        VirtualClock clock;
        FakeLoginItem login;
        QTemporaryDir folder;
        AppSettings settings(folder.filePath(u"Vexlo.conf"_s), clock, login);
        FakeClipboardSource clipboard;
        RecordingTarget target;
        RecordingAnnouncer announcer;

        // Already on the clipboard when the program starts.
        clipboard.copy(u"https://a.example/before-start.zip"_s);
        ClipboardWatcher watcher(clipboard, settings, target, announcer, clock);
        watcher.setEnabled(true);
        clock.advance(5s);
        QVERIFY(target.added.isEmpty());

        // Copied while capture was off.
        watcher.setEnabled(false);
        QVERIFY(!watcher.isEnabled());
        clipboard.copy(u"https://a.example/while-off.zip"_s);
        clock.advance(5s);
        QVERIFY(target.added.isEmpty());
        watcher.setEnabled(true);
        clock.advance(5s);
        QVERIFY(target.added.isEmpty());

        clipboard.copy(u"https://a.example/after.zip"_s);
        clock.advance(ClipboardWatcher::lookDelay);
        QCOMPARE(target.addedUrls(), QStringList {u"https://a.example/after.zip"_s});
    }

    void pendingAndSeenSurviveSwitchingOffAndOn()
    {
        Fixture f;
        f.settings.setClipboardAutoStart(false);
        f.copy(u"https://a.example/one.zip"_s);
        f.watcher.setEnabled(false);
        f.watcher.setEnabled(true);
        QCOMPARE(f.watcher.pendingLinks(), QStringList {u"https://a.example/one.zip"_s});
        f.copy(u"https://a.example/one.zip"_s);
        QCOMPARE(f.watcher.pendingLinks(), QStringList {u"https://a.example/one.zip"_s});
        QCOMPARE(f.watcher.seen().size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestClipboardWatcher)
#include "tst_clipboardwatcher.moc"
