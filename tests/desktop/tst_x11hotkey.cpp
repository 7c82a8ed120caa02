// Ctrl+Alt+D grabbed on a private Xvfb and pressed with xdotool, with the
// clipboard filled by another program.
#include "platform/desktop/X11HotkeyGrabber.h"

#include "ClipboardOwner.h"
#include "XvfbTestMain.h"
#include "intake/HotkeyManager.h"
#include "intake/IntakeFakes.h"
#include "platform/desktop/QtClipboard.h"
#include "support/FakeDesktop.h"

#include <QtTest>

using namespace Qt::Literals::StringLiterals;

namespace {

bool press(const QString& keys)
{
    return runX(u"xdotool"_s, {u"key"_s, keys});
}

// The shortcut wired as the program wires it, on the real clipboard and X server.
struct Fixture
{
    X11HotkeyGrabber grabber;
    QtClipboard clipboard;
    RecordingTarget target;
    RecordingAnnouncer announcer;
    FakeNotifier notifier;
    HotkeyManager hotkey {grabber, clipboard, target, announcer, notifier};
};

} // namespace

class TestX11Hotkey : public QObject
{
    Q_OBJECT

    ClipboardOwner m_owner;

private slots:
    void cleanup() { m_owner.stop(); }

    void pressingTheShortcutAddsTheClipboardsLinks()
    {
        Fixture f;
        QVERIFY(f.hotkey.isAvailable());
        f.hotkey.setEnabled(true);
        QVERIFY(f.hotkey.isRegistered());

        const QString links = u"https://files.example/one.zip\nhttps://files.example/two.iso"_s;
        QVERIFY(m_owner.copy(links));
        QTRY_COMPARE(f.clipboard.text(), links);

        QVERIFY(press(u"ctrl+alt+d"_s));
        QTRY_COMPARE(f.target.addManyTexts, QStringList {links});
        QCOMPARE(f.announcer.announced.size(), 1);
        QCOMPARE(f.announcer.announced.first().title, u"2 links added"_s);
        QCOMPARE(f.announcer.announced.first().detail, u"From clipboard · Ctrl+Alt+D"_s);
    }

    void onlyTheExactCombinationFires_data()
    {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<int>("fires");

        QTest::newRow("Ctrl+Alt+D") << QStringList {u"ctrl+alt+d"_s} << 1;
        QTest::newRow("with Caps Lock on") << QStringList {u"Caps_Lock"_s, u"ctrl+alt+d"_s, u"Caps_Lock"_s} << 1;
        QTest::newRow("with Num Lock on") << QStringList {u"Num_Lock"_s, u"ctrl+alt+d"_s, u"Num_Lock"_s} << 1;
        QTest::newRow("with both locks on")
            << QStringList {u"Num_Lock"_s, u"Caps_Lock"_s, u"ctrl+alt+d"_s, u"Caps_Lock"_s, u"Num_Lock"_s} << 1;
        QTest::newRow("twice") << QStringList {u"ctrl+alt+d"_s, u"ctrl+alt+d"_s} << 2;
        QTest::newRow("Ctrl+D") << QStringList {u"ctrl+d"_s} << 0;
        QTest::newRow("Alt+D") << QStringList {u"alt+d"_s} << 0;
        QTest::newRow("Ctrl+Alt+E") << QStringList {u"ctrl+alt+e"_s} << 0;
        QTest::newRow("Ctrl+Alt+Shift+D") << QStringList {u"ctrl+alt+shift+d"_s} << 0;
    }

    void onlyTheExactCombinationFires()
    {
        QFETCH(QStringList, keys);
        QFETCH(int, fires);

        Fixture f;
        f.hotkey.setEnabled(true);
        for (const QString& key : std::as_const(keys))
            QVERIFY(press(key));
        // A marker press afterwards: once it arrives, every earlier press has too.
        QVERIFY(press(u"ctrl+alt+d"_s));
        QTRY_COMPARE(f.target.addManyTexts.size(), fires + 1);
        QTest::qWait(50);
        QCOMPARE(f.target.addManyTexts.size(), fires + 1);
    }

    void holdingTheKeysDownFiresOnce()
    {
        Fixture f;
        f.hotkey.setEnabled(true);
        QVERIFY(runX(u"xdotool"_s, {u"keydown"_s, u"ctrl+alt+d"_s}));
        // Long enough for the X server's key repeat to start.
        QTest::qWait(1500);
        QVERIFY(runX(u"xdotool"_s, {u"keyup"_s, u"ctrl+alt+d"_s}));
        QTRY_COMPARE(f.target.addManyTexts.size(), 1);
        QTest::qWait(100);
        QCOMPARE(f.target.addManyTexts.size(), 1);
    }

    void switchingOffReleasesTheKeyForOthers()
    {
        Fixture f;
        f.hotkey.setEnabled(true);

        // Another program cannot have the combination while Vexlo holds it...
        X11HotkeyGrabber other;
        int otherPresses = 0;
        QVERIFY(!other.grab(HotkeyManager::keys, [&] { ++otherPresses; }));

        // ...and can once the setting is off.
        f.hotkey.setEnabled(false);
        QVERIFY(!f.hotkey.isRegistered());
        QVERIFY(other.grab(HotkeyManager::keys, [&] { ++otherPresses; }));
        QVERIFY(press(u"ctrl+alt+d"_s));
        QTRY_COMPARE(otherPresses, 1);
        QVERIFY(f.target.addManyTexts.isEmpty());

        // While the other program holds it, switching on again fails without bothering the user.
        QTest::ignoreMessage(QtWarningMsg, "Vexlo: shortcut Ctrl+Alt+D registration failed");
        f.hotkey.setEnabled(true);
        QVERIFY(!f.hotkey.isRegistered());

        other.release();
        f.hotkey.setEnabled(true);
        QVERIFY(f.hotkey.isRegistered());
        QVERIFY(press(u"ctrl+alt+d"_s));
        QTRY_COMPARE(f.target.addManyTexts.size(), 1);
        QCOMPARE(otherPresses, 1);
    }

    void withoutAnXDisplayTheShortcutIsUnavailable_data()
    {
        QTest::addColumn<QByteArray>("display");
        QTest::addColumn<QByteArray>("wayland");
        QTest::addColumn<QString>("reason");

        QTest::newRow("Wayland session") << QByteArray() << QByteArray("wayland-0") << u"Wayland"_s;
        QTest::newRow("Wayland session with XWayland") << qgetenv("DISPLAY") << QByteArray("wayland-0") << u"Wayland"_s;
        QTest::newRow("no display at all") << QByteArray() << QByteArray() << u"No X11 display"_s;
        QTest::newRow("display that does not answer") << QByteArray(":987") << QByteArray() << u"No X11 display"_s;
    }

    void withoutAnXDisplayTheShortcutIsUnavailable()
    {
        QFETCH(QByteArray, display);
        QFETCH(QByteArray, wayland);
        QFETCH(QString, reason);

        const QByteArray realDisplay = qgetenv("DISPLAY");
        qunsetenv("DISPLAY");
        if (!wayland.isEmpty())
            qputenv("WAYLAND_DISPLAY", wayland);
        X11HotkeyGrabber grabber(display);
        qputenv("DISPLAY", realDisplay);
        qunsetenv("WAYLAND_DISPLAY");

        QVERIFY(!grabber.isAvailable());
        QVERIFY2(grabber.unavailableReason().contains(reason), qPrintable(grabber.unavailableReason()));
        QVERIFY(!grabber.grab(HotkeyManager::keys, [] {}));

        QtClipboard clipboard;
        RecordingTarget target;
        RecordingAnnouncer announcer;
        FakeNotifier notifier;
        HotkeyManager hotkey(grabber, clipboard, target, announcer, notifier);
        QTest::ignoreMessage(
            QtWarningMsg, QRegularExpression(u"^Vexlo: shortcut Ctrl\\+Alt\\+D unavailable: .*"_s + reason));
        hotkey.setEnabled(true);
        QVERIFY(!hotkey.isAvailable());
        QVERIFY(!hotkey.isRegistered());
    }
};

VEXLO_XVFB_TEST_MAIN(TestX11Hotkey)
#include "tst_x11hotkey.moc"
