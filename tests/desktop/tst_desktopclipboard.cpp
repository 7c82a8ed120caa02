// The X clipboard through QtClipboard, filled by another program on a private
// Xvfb, and the clipboard watcher on top of it.
#include "platform/desktop/QtClipboard.h"

#include "ClipboardOwner.h"
#include "XvfbTestMain.h"
#include "core/AppSettings.h"
#include "intake/ClipboardWatcher.h"
#include "intake/IntakeFakes.h"
#include "support/FakeLoginItem.h"
#include "support/VirtualClock.h"

#include <QWindow>
#include <QtTest>

using namespace Qt::Literals::StringLiterals;

class TestDesktopClipboard : public QObject
{
    Q_OBJECT

    ClipboardOwner m_owner;

private slots:
    void cleanup() { m_owner.stop(); }

    void anotherProgramsCopyMovesTheCounter()
    {
        QtClipboard clipboard;
        const quint64 before = clipboard.changeCount();
        const QString link = u"https://files.example/tool.zip"_s;
        QVERIFY(m_owner.copy(link));
        QTRY_VERIFY(clipboard.changeCount() > before);
        QCOMPARE(clipboard.text(), link);
        QVERIFY(!clipboard.isConcealed());

        const quint64 afterFirst = clipboard.changeCount();
        QVERIFY(m_owner.copy(u"second"_s));
        QTRY_VERIFY(clipboard.changeCount() > afterFirst);
        QTRY_COMPARE(clipboard.text(), u"second"_s);
    }

    void passwordManagerMarkers_data()
    {
        QTest::addColumn<QStringList>("markers");
        QTest::addColumn<bool>("concealed");

        QTest::newRow("no marker") << QStringList() << false;
        QTest::newRow("KDE hint: secret") << QStringList {u"--hint"_s, u"secret"_s} << true;
        QTest::newRow("KDE hint with another value") << QStringList {u"--hint"_s, u"other"_s} << false;
        QTest::newRow("concealed type") << QStringList {u"--concealed"_s} << true;
    }

    void passwordManagerMarkers()
    {
        QFETCH(QStringList, markers);
        QFETCH(bool, concealed);

        QtClipboard clipboard;
        const quint64 before = clipboard.changeCount();
        QVERIFY(m_owner.copy(u"hunter2"_s, markers));
        QTRY_VERIFY(clipboard.changeCount() > before);
        QCOMPARE(clipboard.isConcealed(), concealed);
    }

    void theWatcherTakesCopiedLinksAndLeavesPasswords()
    {
        VirtualClock clock;
        FakeLoginItem login;
        QTemporaryDir folder;
        AppSettings settings(folder.filePath(u"Vexlo.conf"_s), clock, login);
        QtClipboard clipboard;
        RecordingTarget target;
        RecordingAnnouncer announcer;
        ClipboardWatcher watcher(clipboard, settings, target, announcer, clock);
        watcher.setEnabled(true);

        const QString link = u"https://files.example/tool.zip"_s;
        quint64 before = clipboard.changeCount();
        QVERIFY(m_owner.copy(link));
        QTRY_VERIFY(clipboard.changeCount() > before);
        clock.advance(ClipboardWatcher::lookDelay);
        QCOMPARE(target.addedUrls(), QStringList {link});
        QCOMPARE(announcer.announced.size(), 1);

        // A password manager copying something that looks like a link.
        before = clipboard.changeCount();
        QVERIFY(m_owner.copy(u"https://files.example/secret.zip"_s, {u"--hint"_s, u"secret"_s}));
        QTRY_VERIFY(clipboard.changeCount() > before);
        clock.advance(ClipboardWatcher::lookDelay);
        QCOMPARE(target.addedUrls(), QStringList {link});
        QVERIFY(watcher.seen().size() == 1);
    }

    void aCopyWhileVexloHasTheFocusIsIgnored()
    {
        VirtualClock clock;
        FakeLoginItem login;
        QTemporaryDir folder;
        AppSettings settings(folder.filePath(u"Vexlo.conf"_s), clock, login);
        QtClipboard clipboard;
        RecordingTarget target;
        RecordingAnnouncer announcer;
        ClipboardWatcher watcher(clipboard, settings, target, announcer, clock);
        watcher.setEnabled(true);

        QWindow window;
        window.resize(200, 100);
        window.show();
        window.requestActivate();
        QTRY_COMPARE(QGuiApplication::applicationState(), Qt::ApplicationActive);
        QVERIFY(clipboard.applicationIsActive());

        const quint64 before = clipboard.changeCount();
        QVERIFY(m_owner.copy(u"https://files.example/inside.zip"_s));
        QTRY_VERIFY(clipboard.changeCount() > before);
        clock.advance(ClipboardWatcher::lookDelay);
        QVERIFY(target.added.isEmpty());
    }
};

VEXLO_XVFB_TEST_MAIN(TestDesktopClipboard)
#include "tst_desktopclipboard.moc"
