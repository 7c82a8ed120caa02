// The global shortcut's logic against a grabber the test presses, a clipboard it
// fills and a download manager that records what it is given.
#include "intake/HotkeyManager.h"

#include "IntakeFakes.h"
#include "engines/support/Log.h"
#include "support/FakeDesktop.h"
#include "support/TestEnvironment.h"

#include <QCoro/QCoroTask>
#include <QtTest>

using namespace Qt::Literals::StringLiterals;

namespace {

struct Fixture
{
    FakeHotkeyGrabber grabber;
    FakeClipboard clipboard;
    RecordingTarget target;
    RecordingAnnouncer announcer;
    FakeNotifier notifier;
    HotkeyManager hotkey {grabber, clipboard, target, announcer, notifier};
};

QString readLog(const TestEnvironment& environment)
{
    Log::flush();
    QFile file(environment.supportFolder() + u"/vexlo.log"_s);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

class TestHotkeyManager : public QObject
{
    Q_OBJECT

    TestEnvironment m_environment;

private slots:
    void registeredExactlyWhileEnabled()
    {
        Fixture f;
        QSignalSpy changed(&f.hotkey, &HotkeyManager::registeredChanged);
        QVERIFY(!f.hotkey.isRegistered());

        f.hotkey.setEnabled(true);
        QVERIFY(f.hotkey.isRegistered());
        QCOMPARE(f.grabber.grabs,
            QList<QKeyCombination> {QKeyCombination(Qt::ControlModifier | Qt::AltModifier, Qt::Key_D)});

        f.hotkey.setEnabled(false);
        QVERIFY(!f.hotkey.isRegistered());
        QVERIFY(!f.grabber.press());

        // On again: a fresh registration, the old one released first.
        f.hotkey.setEnabled(true);
        QCOMPARE(f.grabber.grabs.size(), 2);
        QVERIFY(f.hotkey.isRegistered());
        QCOMPARE(changed.size(), 3);
        f.hotkey.setEnabled(true);
        QCOMPARE(f.grabber.grabs.size(), 3);
        QCOMPARE(f.grabber.releases, 2);
    }

    void aDesktopWithoutGlobalShortcutsRegistersNothing()
    {
        Fixture f;
        f.grabber.available = false;
        QTest::ignoreMessage(QtWarningMsg, "Vexlo: shortcut Ctrl+Alt+D unavailable: no display");
        f.hotkey.setEnabled(true);
        QVERIFY(!f.hotkey.isAvailable());
        QVERIFY(!f.hotkey.isRegistered());
        QVERIFY(f.grabber.grabs.isEmpty());
    }

    void aCombinationHeldElsewhereLeavesTheShortcutSilent()
    {
        Fixture f;
        f.grabber.taken = true;
        QTest::ignoreMessage(QtWarningMsg, "Vexlo: shortcut Ctrl+Alt+D registration failed");
        f.hotkey.setEnabled(true);
        QVERIFY(!f.hotkey.isRegistered());
        QVERIFY(!f.grabber.press());
        QVERIFY(f.target.addManyTexts.isEmpty());
    }

    void aPressAddsTheClipboardsLinks_data()
    {
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QStringList>("refused");
        QTest::addColumn<int>("added");
        QTest::addColumn<QString>("title");

        QTest::newRow("two links") << u"https://a.example/one.zip\nhttps://a.example/two.iso"_s << QStringList() << 2
                                   << u"2 links added"_s;
        QTest::newRow("one link") << u"get https://a.example/one.zip now"_s << QStringList() << 1 << u"Link added"_s;
        QTest::newRow("two links, one refused") << u"https://a.example/one.zip https://a.example/two.iso"_s
                                                << QStringList {u"https://a.example/one.zip"_s} << 1 << u"Link added"_s;
    }

    void aPressAddsTheClipboardsLinks()
    {
        QFETCH(QString, clipboard);
        QFETCH(QStringList, refused);
        QFETCH(int, added);
        QFETCH(QString, title);

        Fixture f;
        f.clipboard.content = clipboard;
        f.target.refused = QSet<QString>(refused.cbegin(), refused.cend());
        QSignalSpy addWindow(&f.hotkey, &HotkeyManager::addWindowRequested);
        f.hotkey.setEnabled(true);

        QVERIFY(f.grabber.press());
        // The press is only acknowledged; the work follows from the event loop.
        QVERIFY(f.target.addManyTexts.isEmpty());
        QTRY_COMPARE(f.target.addManyTexts, QStringList {clipboard});
        QCOMPARE(f.announcer.announced.size(), 1);
        QCOMPARE(f.announcer.announced.first().title, title);
        QCOMPARE(f.announcer.announced.first().detail, u"From clipboard · Ctrl+Alt+D"_s);
        QCOMPARE(addWindow.size(), 0);
        QVERIFY(f.notifier.posted.isEmpty());
        QCOMPARE(f.target.added.size(), LinkClassifier::extractLinks(clipboard).size());
        f.target.added.clear();
        QCOMPARE(QCoro::waitFor(f.hotkey.fire()), added);
    }

    void nothingAddedOpensTheAddWindow_data()
    {
        QTest::addColumn<QString>("clipboard");
        QTest::newRow("empty clipboard") << QString();
        QTest::newRow("text without links") << u"just some words"_s;
    }

    void nothingAddedOpensTheAddWindow()
    {
        QFETCH(QString, clipboard);
        Fixture f;
        f.clipboard.content = clipboard;
        QSignalSpy addWindow(&f.hotkey, &HotkeyManager::addWindowRequested);
        f.hotkey.setEnabled(true);
        QVERIFY(f.grabber.press());
        QTRY_COMPARE(addWindow.size(), 1);
        QCOMPARE(f.target.addManyTexts, QStringList {clipboard});
        QVERIFY(f.announcer.announced.isEmpty());
        QVERIFY(f.notifier.posted.isEmpty());
    }

    void withoutAnAddWindowTheUserIsStillTold()
    {
        Fixture f;
        f.clipboard.content = u"https://a.example/refused.zip"_s;
        f.target.refused = {u"https://a.example/refused.zip"_s};
        QCOMPARE(QCoro::waitFor(f.hotkey.fire()), 0);
        QCOMPARE(f.notifier.posted.size(), 1);
        QCOMPARE(f.notifier.posted.first().title, u"No links on the clipboard"_s);
        QVERIFY(f.notifier.posted.first().body.contains(u"Ctrl+Alt+D"_s));
        QVERIFY(readLog(m_environment).contains(u"skipped shortcut: no links on the clipboard"_s));
        QVERIFY(f.announcer.announced.isEmpty());
    }

    void aPressLeftWaitingWhenTheShortcutGoesAwayIsDropped()
    {
        FakeHotkeyGrabber grabber;
        FakeClipboard clipboard;
        clipboard.content = u"https://a.example/one.zip"_s;
        RecordingTarget target;
        RecordingAnnouncer announcer;
        FakeNotifier notifier;
        {
            HotkeyManager hotkey(grabber, clipboard, target, announcer, notifier);
            hotkey.setEnabled(true);
            QVERIFY(grabber.press());
        }
        QVERIFY(!grabber.isGrabbed());
        QTest::qWait(10);
        QVERIFY(target.addManyTexts.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestHotkeyManager)
#include "tst_hotkeymanager.moc"
