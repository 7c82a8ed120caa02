// The program as a desktop session runs it: links copied in another program and
// links sent with Ctrl+Alt+D become downloads, with the real aria2c behind them.
#include "ClipboardOwner.h"
#include "XvfbTestMain.h"
#include "app/VexloHarness.h"
#include "support/FixtureServer.h"

#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::Literals::StringLiterals;

namespace {

std::optional<DownloadTask> savedTask(const QString& source)
{
    const auto tasks = VexloHarness::savedTasks();
    if (!tasks)
        return std::nullopt;
    for (const DownloadTask& task : *tasks) {
        if (task.source == source)
            return task;
    }
    return std::nullopt;
}

bool completed(const QString& source)
{
    const auto task = savedTask(source);
    return task && task->status == DownloadStatus::completed;
}

} // namespace

class TestDesktopProgram : public QObject
{
    Q_OBJECT

    QTemporaryDir m_served;
    FixtureServer m_server;
    QProcess m_vexlo;
    ClipboardOwner m_owner;

    // The watcher only looks at what is copied once the download manager is up,
    // as a person would copy the link again when nothing happened the first time.
    bool copyUntilTaken(const QString& link)
    {
        for (int attempt = 0; attempt < 10; ++attempt) {
            if (!m_owner.copy(link))
                return false;
            if (VexloHarness::waitFor([&] { return savedTask(link).has_value(); }, 2000))
                return true;
        }
        return false;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_served.isValid());
        QVERIFY2(m_server.start(u"fileserver.py"_s, {u"--root"_s, m_served.path()}),
            qPrintable(m_server.errorString()));
        // Not the first start: the tour would come to the front, and what is copied
        // while Vexlo is in front is not taken.
        QSettings(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u"/Vexlo/Vexlo.conf"_s,
                  QSettings::IniFormat)
            .setValue(u"onboarded"_s, true);
        // A desktop start: the display is inherited, nothing asks for headless.
        m_vexlo.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_vexlo.setStandardOutputFile(QProcess::nullDevice());
        m_vexlo.start(VexloHarness::program(), QStringList());
        QVERIFY(m_vexlo.waitForStarted(5000));
        QVERIFY(VexloHarness::waitFor(VexloHarness::socketAnswers, 15000, 50));
    }

    void cleanupTestCase()
    {
        m_owner.stop();
        VexloHarness::stopInstance();
        m_vexlo.waitForFinished(5000);
    }

    void copiedLinkOfAWatchedCategoryIsDownloaded()
    {
        const QString link = m_server.url(u"/gen/copied/song.mp3?size=300000"_s).toString();
        QVERIFY(copyUntilTaken(link));
        QVERIFY(VexloHarness::waitFor([&] { return completed(link); }, 30000));
        const DownloadTask done = *savedTask(link);
        QVERIFY(done.filePath);
        QCOMPARE(VexloHarness::readFile(*done.filePath),
            FixtureServer::generatedContent(u"copied/song.mp3"_s, 300000));
    }

    // A document is not among the categories the watcher takes on its own; the
    // shortcut takes whatever links the clipboard holds.
    void shortcutAddsTheClipboardsLinks()
    {
        const QString link = m_server.url(u"/gen/pressed/notes.pdf?size=2000"_s).toString();
        QVERIFY(m_owner.copy(link));
        QTest::qWait(2000);
        QVERIFY(!savedTask(link));

        QVERIFY(runX(u"xdotool"_s, {u"key"_s, u"ctrl+alt+d"_s}));
        QVERIFY(VexloHarness::waitFor([&] { return completed(link); }, 30000));
        QCOMPARE(VexloHarness::readFile(*savedTask(link)->filePath),
            FixtureServer::generatedContent(u"pressed/notes.pdf"_s, 2000));
    }
};

VEXLO_XVFB_TEST_MAIN(TestDesktopProgram)
#include "tst_desktopprogram.moc"
