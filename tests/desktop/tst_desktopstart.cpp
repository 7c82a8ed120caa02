// `vexlo add` with no Vexlo running, typed in a desktop session: the program it
// starts is the desktop one (clipboard, shortcut, windows), never a headless one
// that would hold the single-instance lock and keep the desktop program out.
#include "XvfbTestMain.h"
#include "app/VexloHarness.h"

#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QtTest>

using namespace Qt::Literals::StringLiterals;

namespace {

QByteArrayList commandLine(qint64 pid)
{
    QFile file(u"/proc/%1/cmdline"_s.arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray content = file.readAll();
    if (content.endsWith('\0'))
        content.chop(1);
    return content.split('\0');
}

} // namespace

class TestDesktopStart : public QObject
{
    Q_OBJECT

private slots:
    void addStartsTheProgramTheSessionHas_data()
    {
        QTest::addColumn<bool>("display");
        QTest::newRow("with a display: the desktop program") << true;
        QTest::newRow("without: the headless one") << false;
    }

    void addStartsTheProgramTheSessionHas()
    {
        QFETCH(bool, display);
        QCOMPARE(VexloHarness::instancePid(), 0);
        const auto cleanup = qScopeGuard([] { VexloHarness::stopInstance(); });

        QProcess add;
        // The harness's environment has no display; this test's own has the Xvfb.
        add.setProcessEnvironment(display ? QProcessEnvironment::systemEnvironment() : VexloHarness::environment());
        const QString name = display ? u"desktop.zip"_s : u"headless.zip"_s;
        add.start(VexloHarness::program(), {u"add"_s, u"http://127.0.0.1:1/"_s + name});
        QVERIFY(add.waitForFinished(40000));
        QCOMPARE(add.exitCode(), 0);
        QCOMPARE(QString::fromUtf8(add.readAllStandardOutput()).trimmed(), u"added: "_s + name);

        const qint64 pid = VexloHarness::instancePid();
        QVERIFY2(pid > 0, "adding with nothing running starts an instance");
        const QByteArrayList arguments = commandLine(pid);
        QVERIFY(!arguments.isEmpty());
        QCOMPARE(arguments.contains("--headless"), !display);
    }

    // Xvfb, like a machine without a graphics processor, offers no direct rendering:
    // the windows draw with Qt Quick's own software renderer, unless the environment
    // chose a backend.
    void drawsInSoftwareWithoutDirectRendering_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("frameLog");
        QTest::newRow("nothing chosen") << QString() << u"with 'software' renderloop"_s;
        QTest::newRow("OpenGL chosen") << u"opengl"_s << u"syncAndRender: frame rendered"_s;
    }

    void drawsInSoftwareWithoutDirectRendering()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, frameLog);
        QCOMPARE(VexloHarness::instancePid(), 0);
        const auto cleanup = qScopeGuard([] { VexloHarness::stopInstance(); });

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"QT_LOGGING_RULES"_s, u"qt.scenegraph.time.renderloop=true"_s);
        if (!chosen.isEmpty())
            environment.insert(u"QSG_RHI_BACKEND"_s, chosen);
        QProcess vexlo;
        vexlo.setProcessEnvironment(environment);
        vexlo.setProcessChannelMode(QProcess::MergedChannels);
        vexlo.start(VexloHarness::program(), QStringList());
        QByteArray log;
        QTRY_VERIFY_WITH_TIMEOUT((log += vexlo.readAll()).contains("rendered"), 40000);
        QVERIFY2(log.contains(frameLog.toUtf8()), log.constData());
    }
};

VEXLO_XVFB_TEST_MAIN(TestDesktopStart)
#include "tst_desktopstart.moc"
