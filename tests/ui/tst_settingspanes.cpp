// The Video, Components and Torrent panes of the settings window, offscreen, on a real
// manager: each control changes its setting and the change shows where it counts (new
// video options, aria2c's next start, the tools folder), the versions come from the
// real tools, and components install from a loopback server.
#include "../engines/components/ComponentFixtures.h"
#include "DarkPalette.h"
#include "QuickFinder.h"
#include "UiHarness.h"
#include "app/WindowManager.h"
#include "engines/components/ComponentManager.h"
#include "engines/tools/BinaryManager.h"
#include "ui/AddDownloadModel.h"
#include "ui/ComponentListModel.h"
#include "ui/UiModule.h"
#include "ui/VideoSettingsModel.h"

#include <QAccessible>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QtTest>

using namespace Qt::Literals::StringLiterals;
using namespace QuickFinder;
using namespace ComponentFixtures;

namespace {

QStringList commandLineOf(qint64 pid)
{
    QFile file(u"/proc/%1/cmdline"_s.arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList arguments;
    for (const QByteArray& piece : file.readAll().split('\0'))
        arguments << QString::fromLocal8Bit(piece);
    return arguments;
}

// A yt-dlp in the tools folder that updates itself to 2099.01.01 once the test lets it.
QByteArray updatingYtDlp(const QString& folder)
{
    const QByteArray dir = QFile::encodeName(folder);
    return "#!/bin/sh\n"
           "if [ \"$1\" = -U ]; then\n"
           "  while [ ! -e '" + dir + "/go' ]; do sleep 0.02; done\n"
           "  echo 'Latest version: 2099.01.01 from yt-dlp/yt-dlp'\n"
           "  echo 'Updated yt-dlp to 2099.01.01'\n"
           "  echo\n"
           "  touch '" + dir + "/updated'\n"
           "  exit 0\n"
           "fi\n"
           "if [ -e '" + dir + "/updated' ]; then echo 2099.01.01; else echo 2020.01.01; fi\n";
}

} // namespace

class TestSettingsPanes : public QObject
{
    Q_OBJECT

    QTemporaryDir m_served;
    FixtureServer m_server;
    QByteArray m_originalPath;
    std::unique_ptr<UiHarness> m_ui;
    std::unique_ptr<ComponentManager> m_components;
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<WindowManager> m_windows;

    const QByteArray m_ytDlp = fakeYtDlp("2025.06.30");
    // Big enough that, throttled, its download is caught half-way.
    const QByteArray m_bigYtDlp = fakeYtDlp("2025.07.01") + "exit 0\n" + QByteArray(400'000, '#');
    const QByteArray m_ffmpeg = fakeFfmpeg("6.1.1");

    QString served() const { return m_served.path(); }
    QString systemBin() const { return m_served.path() + u"/system-bin"_s; }
    QString tools() const { return BinaryManager::toolsFolder(); }
    QString link(const QString& path) const { return m_server.url(path).toString(); }

    ComponentSpec ytDlpSpec(const QString& path, const QString& sumsName = u"yt-dlp_test"_s) const
    {
        ComponentSpec spec;
        spec.id = u"yt-dlp"_s;
        spec.name = u"yt-dlp"_s;
        spec.purpose = u"Fetches video and audio from supported sites"_s;
        spec.approxSizeMB = 37;
        spec.urls = {{u"universal"_s, link(path)}};
        spec.executable = u"yt-dlp"_s;
        spec.sha256SumsURL = link(u"/SHA2-256SUMS"_s);
        spec.sha256SumsName = sumsName;
        spec.license = u"Unlicense"_s;
        spec.homepage = u"https://github.com/yt-dlp/yt-dlp"_s;
        return spec;
    }

    ComponentSpec ffmpegSpec(const QString& archive) const
    {
        ComponentSpec spec;
        spec.id = u"ffmpeg"_s;
        spec.name = u"FFmpeg"_s;
        spec.purpose = u"Merges video and audio for high-quality downloads, converts to MP3/M4A"_s;
        spec.approxSizeMB = 66;
        spec.urls = {{u"universal"_s, link(u"/"_s + archive)}};
        spec.isZip = true;
        spec.executable = u"ffmpeg"_s;
        spec.sha256SumsURL = link(u"/checksums.sha256"_s);
        spec.sha256SumsName = archive;
        spec.license = u"GPL-3.0-or-later"_s;
        spec.homepage = u"https://ffmpeg.org"_s;
        return spec;
    }

    // Only aria2c and bsdtar on the search path: yt-dlp and ffmpeg are what the test installs.
    void hideSystemTools()
    {
        qputenv("PATH", QFile::encodeName(systemBin()));
    }

    QQuickWindow* openPane(const QString& id)
    {
        QQuickWindow* window = m_windows->showSettings();
        if (!window || !QTest::qWaitForWindowExposed(window))
            return nullptr;
        QQuickItem* row = find(window, u"settingsPane_"_s + id);
        if (!row)
            return nullptr;
        click(window, row);
        QTest::qWait(50);
        return window;
    }

    static void clickControl(QQuickWindow* window, const QString& rowName, const char* className)
    {
        QQuickItem* control = controlIn(find(window, rowName), className);
        QVERIFY2(control, qPrintable(rowName));
        click(window, control);
    }

    // Moves a picker one entry down or up with the keyboard, as a person can.
    static void stepPicker(QQuickWindow* window, const QString& rowName, Qt::Key key)
    {
        QQuickItem* combo = controlIn(find(window, rowName), "QQuickComboBox");
        QVERIFY2(combo, qPrintable(rowName));
        combo->forceActiveFocus();
        QTest::keyClick(window, key);
    }

    static QString textIn(QQuickWindow* window, const QString& name)
    {
        return textOf(window, name);
    }

    QQuickItem* componentPart(QQuickWindow* window, const QString& id, const QString& part) const
    {
        QQuickItem* section = find(window, u"component_"_s + id);
        if (!section)
            return nullptr;
        for (QQuickItem* item : all(window, part)) {
            if (item->isVisible() && section->isAncestorOf(item))
                return item;
        }
        return nullptr;
    }

    QString componentText(QQuickWindow* window, const QString& id, const QString& part) const
    {
        QQuickItem* item = componentPart(window, id, part);
        return item ? item->property("text").toString() : QString();
    }

private slots:
    void initTestCase()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QQuickStyle::setStyle(u"Fusion"_s);
        QAccessible::setActive(true);
        m_originalPath = qgetenv("PATH");
        QVERIFY(m_served.isValid());
        QVERIFY(QDir().mkpath(systemBin()));
        for (const QString& tool : {u"bsdtar"_s, u"aria2c"_s}) {
            const QString found = QStandardPaths::findExecutable(tool);
            QVERIFY2(!found.isEmpty(), qPrintable(tool));
            QVERIFY(QFile::link(found, systemBin() + u'/' + tool));
        }

        QVERIFY(writeFile(served() + u"/yt-dlp_test"_s, m_ytDlp));
        QVERIFY(writeFile(served() + u"/yt-dlp_big"_s, m_bigYtDlp));
        QVERIFY(writeFile(served() + u"/yt-dlp_silent"_s, "#!/bin/sh\nexit 0\n"));
        QVERIFY(makeArchive(served() + u"/ffmpeg-linux64.tar.gz"_s, u"tar.gz"_s,
                            {{u"ffmpeg-linux64/bin/ffmpeg"_s, m_ffmpeg, {}}}));
        QVERIFY(writeFile(served() + u"/SHA2-256SUMS"_s,
                          sha256Hex(m_ytDlp).toLatin1() + "  yt-dlp_test\n" + sha256Hex(m_bigYtDlp).toLatin1()
                              + "  yt-dlp_big\n" + sha256Hex("#!/bin/sh\nexit 0\n").toLatin1() + "  yt-dlp_silent\n"
                              + QByteArray(64, '0') + "  yt-dlp_corrupt\n"));
        QVERIFY(writeFile(served() + u"/yt-dlp_corrupt"_s, m_ytDlp));
        QVERIFY(writeFile(served() + u"/checksums.sha256"_s,
                          sha256Hex(readFile(served() + u"/ffmpeg-linux64.tar.gz"_s)).toLatin1()
                              + "  ffmpeg-linux64.tar.gz\n"));
        QVERIFY2(m_server.start(u"fileserver.py"_s, {u"--root"_s, served()}), qPrintable(m_server.errorString()));
    }

    void init()
    {
        qputenv("PATH", m_originalPath);
        m_ui = std::make_unique<UiHarness>();
        QVERIFY(m_ui->boot());
        m_components = std::make_unique<ComponentManager>(m_ui->h.settings, m_ui->h.prompter);
        m_ui->context->setComponents(m_components.get());
        m_engine = std::make_unique<QQmlEngine>();
        UiModule::prepare(*m_engine);
        m_windows = std::make_unique<WindowManager>(*m_engine, m_ui->h.settings,
                                                    m_ui->h.env.supportFolder() + u"/windows.ini"_s);
    }

    void cleanup()
    {
        m_windows.reset();
        m_engine.reset();
        m_components.reset();
        m_ui.reset();
        qputenv("PATH", m_originalPath);
    }

    void lastLineOfTheUpdateLog_data()
    {
        QTest::addColumn<QString>("log");
        QTest::addColumn<QString>("shown");

        QTest::newRow("nothing") << QString() << QString();
        QTest::newRow("one line") << u"yt-dlp is up to date"_s << u"yt-dlp is up to date"_s;
        QTest::newRow("three lines, the last empty")
            << u"Latest version: 2099.01.01\nUpdated yt-dlp to 2099.01.01\n"_s << u"Updated yt-dlp to 2099.01.01"_s;
        QTest::newRow("blank lines only") << u"\n\n\n"_s << QString();
    }

    void lastLineOfTheUpdateLog()
    {
        QFETCH(QString, log);
        QFETCH(QString, shown);
        QCOMPARE(VideoSettingsModel::lastLine(log), shown);
    }

    // The real aria2c, yt-dlp and ffmpeg on this machine, as they name themselves.
    void videoPaneShowsTheToolsVersions()
    {
        QQuickWindow* window = openPane(u"video"_s);
        QVERIFY(window);
        using BinaryManager::Tool;
        for (const Tool tool : {Tool::aria2c, Tool::ytdlp, Tool::ffmpeg}) {
            const QString expected = BinaryManager::version(tool);
            QVERIFY2(!expected.isEmpty() && expected != u"not installed" && expected != u"?",
                     qPrintable(BinaryManager::fileName(tool)));
            QQuickItem* row = find(window, u"version_"_s + BinaryManager::fileName(tool));
            QVERIFY(row);
            QTRY_COMPARE_WITH_TIMEOUT(row->property("value").toString(), expected, 20000);
        }
        QVERIFY(find(window, u"version_aria2c"_s)->property("text").toString() == u"aria2");
        QVERIFY(find(window, u"version_aria2c"_s)->property("value").toString().startsWith(u"aria2 version 1."_s));
    }

    // Each control stores its setting, and the next video added takes it.
    void videoPaneControls()
    {
        AppSettings& settings = m_ui->h.settings;
        QQuickWindow* window = openPane(u"video"_s);
        QVERIFY(window);
        QCOMPARE(settings.defaultVideoQuality(), VideoQuality::compatible);
        QCOMPARE(controlIn(find(window, u"cookiesPicker"_s), "QQuickComboBox")->property("currentText").toString(),
                 u"None"_s);

        stepPicker(window, u"defaultQualityPicker"_s, Qt::Key_Down);
        QCOMPARE(settings.defaultVideoQuality(), VideoQuality::p2160);
        QCOMPARE(controlIn(find(window, u"defaultQualityPicker"_s), "QQuickComboBox")->property("currentText"),
                 u"4K (2160p)"_s);
        stepPicker(window, u"cookiesPicker"_s, Qt::Key_Down);
        QCOMPARE(settings.cookiesFromBrowser(), u"chrome"_s);
        QVERIFY(!settings.downloadSubtitles());
        clickControl(window, u"downloadSubtitlesToggle"_s, "QQuickSwitch");
        QVERIFY(settings.downloadSubtitles());
        QVERIFY(settings.askVideoQuality());
        clickControl(window, u"askVideoQualityToggle"_s, "QQuickSwitch");
        QVERIFY(!settings.askVideoQuality());
        QVERIFY(!settings.autoUpdateYtDlp());
        clickControl(window, u"autoUpdateYtDlpToggle"_s, "QQuickSwitch");
        QVERIFY(settings.autoUpdateYtDlp());

        // A new video's options start from the defaults just chosen.
        AddDownloadModel add;
        add.setContext(m_ui->context.get());
        add.appear(u"https://www.youtube.com/watch?v=abc"_s);
        QCOMPARE(add.options().quality, VideoQuality::p2160);
        QVERIFY(add.options().subtitles);

        // Kept in the settings file for the next start.
        QSettings stored(m_ui->h.env.configHome() + u"/Vexlo/Vexlo.conf"_s, QSettings::IniFormat);
        QCOMPARE(stored.value(u"defaultVideoQuality"_s).toString(), u"p2160"_s);
        QCOMPARE(stored.value(u"cookiesFromBrowser"_s).toString(), u"chrome"_s);
        QCOMPARE(stored.value(u"askVideoQuality"_s).toBool(), false);
    }

    void manualUpdate_data()
    {
        QTest::addColumn<QString>("ownCopy");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("version");

        QTest::newRow("Vexlo's own copy updates itself")
            << u"updating"_s << u"Updated yt-dlp to 2099.01.01"_s << u"2099.01.01"_s;
        QTest::newRow("Vexlo's own copy cannot run") << u"broken"_s << u"Update failed"_s << u"?"_s;
        QTest::newRow("only the system's copy")
            << QString()
            << u"Update failed: this yt-dlp comes with the system; update it with its package manager, or get "
               "Vexlo's own copy under Components."_s
            << BinaryManager::version(BinaryManager::Tool::ytdlp);
    }

    void manualUpdate()
    {
        QFETCH(QString, ownCopy);
        QFETCH(QString, shown);
        QFETCH(QString, version);

        const QString copy = tools() + u"/yt-dlp"_s;
        if (ownCopy == u"updating")
            QVERIFY(writeFile(copy, updatingYtDlp(tools()), 0755));
        else if (ownCopy == u"broken")
            QVERIFY(writeFile(copy, "#!/nonexistent/interpreter\n", 0755));
        QQuickWindow* window = openPane(u"video"_s);
        QVERIFY(window);
        QQuickItem* button = find(window, u"updateYtDlpButton"_s);
        QVERIFY(button);
        QCOMPARE(button->property("text").toString(), u"Update yt-dlp Now"_s);
        QVERIFY(!find(window, u"updateLogLine"_s));

        click(window, button);
        if (ownCopy == u"updating") {
            // The update waits for the test: meanwhile the button says so and does nothing.
            QTRY_COMPARE(button->property("text").toString(), u"Updating\u2026"_s);
            QVERIFY(!button->isEnabled());
            QVERIFY(writeFile(tools() + u"/go"_s, {}));
        }
        QTRY_COMPARE_WITH_TIMEOUT(textIn(window, u"updateLogLine"_s), shown, 20000);
        QCOMPARE(button->property("text").toString(), u"Update yt-dlp Now"_s);
        QVERIFY(button->isEnabled());
        // The versions are read again in any case.
        QTRY_COMPARE_WITH_TIMEOUT(find(window, u"version_yt-dlp"_s)->property("value").toString(), version, 20000);
    }

    // Both components missing, one fetched and cancelled half-way, both installed with one
    // click, one removed again: the pane follows the manager and the tools folder at each step.
    void componentsPaneJourney()
    {
        hideSystemTools();
        m_components->setSpecs({ytDlpSpec(u"/yt-dlp_big?rate=60000"_s, u"yt-dlp_big"_s),
                                ffmpegSpec(u"ffmpeg-linux64.tar.gz"_s)});
        QQuickWindow* window = openPane(u"components"_s);
        QVERIFY(window);
        QQuickItem* downloadAll = find(window, u"downloadAllButton"_s);
        QVERIFY(downloadAll);
        QTRY_COMPARE(downloadAll->property("text").toString(), u"Download All (103 MB)"_s);
        QVERIFY(downloadAll->isEnabled());
        QVERIFY(!find(window, u"allInstalledLabel"_s));
        for (const QString& id : {u"yt-dlp"_s, u"ffmpeg"_s}) {
            QCOMPARE(componentText(window, id, u"notDownloadedLabel"_s), u"Not downloaded"_s);
            QVERIFY(componentPart(window, id, u"componentDownload"_s));
            QVERIFY(!componentPart(window, id, u"componentRemove"_s));
        }
        QCOMPARE(find(window, u"component_ffmpeg"_s)->property("header").toString(), u"FFmpeg"_s);

        click(window, componentPart(window, u"yt-dlp"_s, u"componentDownload"_s));
        QTRY_VERIFY_WITH_TIMEOUT(m_components->state(u"yt-dlp"_s).progress > 0.05, 20000);
        QQuickItem* bar = componentPart(window, u"yt-dlp"_s, u"componentProgress"_s);
        QVERIFY(bar);
        QCOMPARE(bar->width(), 140.0);
        const double fraction = bar->property("value").toDouble();
        QVERIFY(fraction > 0 && fraction < 1);
        QVERIFY(componentText(window, u"yt-dlp"_s, u"componentPercent"_s).endsWith(u'%'));
        QVERIFY(!downloadAll->isEnabled());
        QVERIFY(!componentPart(window, u"yt-dlp"_s, u"componentDownload"_s));
        click(window, componentPart(window, u"yt-dlp"_s, u"componentCancel"_s));
        QTRY_COMPARE(componentText(window, u"yt-dlp"_s, u"notDownloadedLabel"_s), u"Not downloaded"_s);
        QVERIFY(!QFileInfo::exists(tools() + u"/yt-dlp"_s));
        QTRY_VERIFY(downloadAll->isEnabled());

        m_components->setSpecs({ytDlpSpec(u"/yt-dlp_test"_s), ffmpegSpec(u"ffmpeg-linux64.tar.gz"_s)});
        click(window, downloadAll);
        QTRY_VERIFY_WITH_TIMEOUT(find(window, u"allInstalledLabel"_s), 30000);
        QCOMPARE(textIn(window, u"allInstalledLabel"_s), u"All components installed"_s);
        QTRY_COMPARE(componentText(window, u"yt-dlp"_s, u"installedLabel"_s), u"Installed \u00B7 2025.06.30"_s);
        QTRY_COMPARE(componentText(window, u"ffmpeg"_s, u"installedLabel"_s), u"Installed \u00B7 6.1.1"_s);
        QVERIFY(!downloadAll->isEnabled());
        QCOMPARE(downloadAll->property("text").toString(), u"Download All (0 MB)"_s);
        QCOMPARE(readFile(tools() + u"/ffmpeg"_s), m_ffmpeg);
        QVERIFY(componentPart(window, u"ffmpeg"_s, u"componentUpdate"_s));

        QQuickItem* remove = componentPart(window, u"ffmpeg"_s, u"componentRemove"_s);
        QVERIFY(remove && remove->isEnabled());
        click(window, remove);
        QTRY_COMPARE(componentText(window, u"ffmpeg"_s, u"notDownloadedLabel"_s), u"Not downloaded"_s);
        QVERIFY(!QFileInfo::exists(tools() + u"/ffmpeg"_s));
        QTRY_COMPARE(downloadAll->property("text").toString(), u"Download All (66 MB)"_s);
        QVERIFY(downloadAll->isEnabled());
        QVERIFY(!find(window, u"allInstalledLabel"_s));
        QVERIFY(QFileInfo::exists(tools() + u"/yt-dlp"_s));
    }

    void componentStates_data()
    {
        QTest::addColumn<QString>("served");
        QTest::addColumn<QString>("part");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("button");

        QTest::newRow("a failure in red, with Retry")
            << u"yt-dlp_corrupt"_s << u"failedLabel"_s
            << u"Checksum mismatch \u2013 the downloaded file may be corrupted"_s << u"componentRetry"_s;
        QTest::newRow("installed without a known version") << u"yt-dlp_silent"_s << u"installedLabel"_s
                                                           << u"Installed"_s << u"componentRemove"_s;
    }

    void componentStates()
    {
        QFETCH(QString, served);
        QFETCH(QString, part);
        QFETCH(QString, text);
        QFETCH(QString, button);

        hideSystemTools();
        m_components->setSpecs({ytDlpSpec(u"/"_s + served, served)});
        QQuickWindow* window = openPane(u"components"_s);
        QVERIFY(window);
        click(window, componentPart(window, u"yt-dlp"_s, u"componentDownload"_s));
        QTRY_COMPARE_WITH_TIMEOUT(componentText(window, u"yt-dlp"_s, part), text, 20000);
        QVERIFY(componentPart(window, u"yt-dlp"_s, button));
        // A failure stays until the next attempt, also when the pane is shown again.
        window->close();
        window = openPane(u"components"_s);
        QVERIFY(window);
        QCOMPARE(componentText(window, u"yt-dlp"_s, part), text);
    }

    // Torrent settings go to aria2c when it starts: the running one keeps its own.
    void torrentPaneReachesAria2AtItsNextStart()
    {
        AppSettings& settings = m_ui->h.settings;
        QVERIFY(!settings.seedAfterComplete());
        QVERIFY(!settings.enableDHT());
        const int oldPort = settings.btListenPort();
        const int newPort = Aria2Engine::freePort(oldPort + 7);
        QQuickWindow* window = openPane(u"torrent"_s);
        QVERIFY(window);
        QVERIFY(!find(window, u"seedRatioRow"_s));

        clickControl(window, u"seedAfterCompleteToggle"_s, "QQuickSwitch");
        QVERIFY(settings.seedAfterComplete());
        QTRY_VERIFY(find(window, u"seedRatioRow"_s));
        QQuickItem* ratio = controlIn(find(window, u"seedRatioRow"_s), "QQuickTextField");
        QCOMPARE(ratio->property("text").toString(), u"1.0"_s);
        typeInto(window, u"seedRatioRow"_s, u"2.5"_s);
        QCOMPARE(settings.seedRatio(), 2.5);
        QCOMPARE(ratio->property("text").toString(), u"2.5"_s);
        // Not a ratio: the stored one stays and shows again.
        typeInto(window, u"seedRatioRow"_s, u"x"_s);
        QCOMPARE(settings.seedRatio(), 2.5);
        QCOMPARE(ratio->property("text").toString(), u"2.5"_s);

        clickControl(window, u"enableDHTToggle"_s, "QQuickSwitch");
        QVERIFY(settings.enableDHT());
        QQuickItem* port = controlIn(find(window, u"btListenPortRow"_s), "QQuickTextField");
        QCOMPARE(port->property("text").toString(), QString::number(oldPort));
        typeInto(window, u"btListenPortRow"_s, QString::number(newPort));
        QCOMPARE(settings.btListenPort(), newPort);
        typeInto(window, u"btListenPortRow"_s, u"70000"_s);
        QCOMPARE(settings.btListenPort(), newPort);

        const QStringList running = commandLineOf(m_ui->h.manager->aria2().processId());
        QVERIFY(running.contains(u"--listen-port=%1"_s.arg(oldPort)));
        QVERIFY(running.contains(u"--enable-dht=false"_s));

        m_windows.reset();
        m_engine.reset();
        m_ui->context.reset();
        m_ui->h.quit();
        QVERIFY(m_ui->h.boot());
        const QStringList next = commandLineOf(m_ui->h.manager->aria2().processId());
        QVERIFY2(next.contains(u"--listen-port=%1"_s.arg(newPort)), qPrintable(next.join(u' ')));
        QVERIFY(next.contains(u"--dht-listen-port=%1"_s.arg(newPort)));
        QVERIFY(next.contains(u"--enable-dht=true"_s));
        QVERIFY(next.contains(u"--seed-ratio=2.5"_s));
    }

    // Pictures for a person to look at, light and dark.
    void screenshots()
    {
        const QString folder = qEnvironmentVariable("VEXLO_SCREENSHOT_DIR");
        if (folder.isEmpty())
            QSKIP("set VEXLO_SCREENSHOT_DIR to write pictures of the panes");
        QDir().mkpath(folder);
        m_ui->h.settings.setSeedAfterComplete(true);
        QQuickWindow* window = openPane(u"video"_s);
        QVERIFY(window);
        QTRY_VERIFY_WITH_TIMEOUT(find(window, u"version_ffmpeg"_s)->property("value").toString() != u"\u2026"_s,
                                 20000);
        QVERIFY(saveLightAndDark(window, folder, u"settings-video.png"_s));
        window = openPane(u"torrent"_s);
        QVERIFY(window);
        QVERIFY(saveLightAndDark(window, folder, u"settings-torrent.png"_s));

        hideSystemTools();
        m_components->setSpecs({ytDlpSpec(u"/yt-dlp_big?rate=20000"_s, u"yt-dlp_big"_s),
                                ffmpegSpec(u"ffmpeg-linux64.tar.gz"_s)});
        window = openPane(u"components"_s);
        QVERIFY(window);
        QVERIFY(saveLightAndDark(window, folder, u"settings-components-missing.png"_s));
        m_components->install(u"yt-dlp"_s);
        QTRY_VERIFY_WITH_TIMEOUT(m_components->state(u"yt-dlp"_s).progress > 0.2, 20000);
        QVERIFY(saveLightAndDark(window, folder, u"settings-components-downloading.png"_s));
        m_components->cancel(u"yt-dlp"_s);
        m_components->setSpecs({ytDlpSpec(u"/yt-dlp_test"_s), ffmpegSpec(u"ffmpeg-linux64.tar.gz"_s)});
        m_components->installAll();
        QTRY_VERIFY_WITH_TIMEOUT(find(window, u"allInstalledLabel"_s), 30000);
        QVERIFY(saveLightAndDark(window, folder, u"settings-components-installed.png"_s));
    }
};

QTEST_MAIN(TestSettingsPanes)
#include "tst_settingspanes.moc"
