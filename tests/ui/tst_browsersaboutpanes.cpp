// The Browsers, About and Open Source panes of the settings window offscreen, on a
// real manager: each control and what it does (a native-host manifest in the test's
// home, a diagnostics archive where the scripted person chose, source archives in
// the download list).
#include "QuickFinder.h"
#include "DarkPalette.h"
#include "UiHarness.h"
#include "app/WindowManager.h"
#include "engines/opensource/OpenSource.h"
#include "engines/tools/BinaryManager.h"
#include "engines/updates/UpdaterController.h"
#include "intake/ExtensionState.h"
#include "intake/LocalServer.h"
#include "ui/AboutModel.h"
#include "ui/BrowsersModel.h"
#include "ui/OpenSourceModel.h"
#include "ui/UiModule.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QtTest>

using namespace Qt::Literals::StringLiterals;
using namespace QuickFinder;

class TestBrowsersAboutPanes : public QObject
{
    Q_OBJECT

    std::unique_ptr<UiHarness> m_ui;
    std::unique_ptr<ExtensionState> m_extension;
    std::unique_ptr<LocalServer> m_server;
    std::unique_ptr<UpdaterController> m_updater;
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<WindowManager> m_windows;

    QString home() const { return m_ui->h.env.home(); }

    // The settings window on `pane`, once the pane's form is there.
    QQuickWindow* openPane(const QString& pane)
    {
        QQuickWindow* window = m_windows->showSettings();
        if (!window || !QTest::qWaitForWindowExposed(window))
            return nullptr;
        window->findChild<QObject*>(u"settingsWindowModel"_s)->setProperty("pane", pane);
        return window;
    }

    // The pane's model, once the window's loader has made the pane; null when it never does.
    template<class Model>
    static Model* modelOf(QQuickWindow* window, const QString& name)
    {
        Model* found = nullptr;
        const bool made = QTest::qWaitFor([&] { return (found = window->findChild<Model*>(name)) != nullptr; }, 5000);
        return made ? found : nullptr;
    }

    static bool clickNamed(QQuickWindow* window, const QString& name)
    {
        QQuickItem* item = find(window, name);
        if (!item || !item->isEnabled())
            return false;
        revealInPane(window, item);
        click(window, item);
        return true;
    }

    // A toggle row's switch, at its right.
    static void flip(QQuickWindow* window, QQuickItem* row)
    {
        revealInPane(window, row);
        click(window, row->childItems().last());
    }

    static QString chipText(QQuickWindow* window, const QString& browser)
    {
        QQuickItem* chip = find(window, u"extensionState_"_s + browser);
        return chip ? chip->property("text").toString() : QString();
    }

private slots:
    void initTestCase()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QQuickStyle::setStyle(u"Fusion"_s);
        // Source archives are real links: aria2c must not reach out of the machine.
        for (const char* name : {"http_proxy", "https_proxy", "all_proxy"})
            qputenv(name, "http://127.0.0.1:9");
    }

    void init()
    {
        m_ui = std::make_unique<UiHarness>();
        // The browsers this user has run, before anyone looks for them.
        QDir().mkpath(m_ui->h.env.configHome() + u"/google-chrome"_s);
        QDir().mkpath(home() + u"/.mozilla/firefox"_s);
        QVERIFY(m_ui->h.boot());
        m_extension = std::make_unique<ExtensionState>(m_ui->h.clock);
        m_server = std::make_unique<LocalServer>(m_ui->h.settings, m_ui->h.clock);
        m_updater = std::make_unique<UpdaterController>(m_ui->h.prompter);
        m_ui->context = std::make_unique<AppContext>(UiServices {*m_ui->h.manager, m_ui->h.settings, m_ui->h.paths,
                                                                 m_ui->h.prompter, m_ui->clipboard, m_ui->h.fileManager,
                                                                 m_ui->h.clock, m_extension.get(), m_server.get(),
                                                                 m_updater.get()});
        m_engine = std::make_unique<QQmlEngine>();
        UiModule::prepare(*m_engine);
        m_windows = std::make_unique<WindowManager>(*m_engine, m_ui->h.settings,
                                                    m_ui->h.env.supportFolder() + u"/windows.ini"_s);
    }

    void cleanup()
    {
        m_windows.reset();
        m_engine.reset();
        m_ui->context.reset();
        m_updater.reset();
        m_server.reset();
        m_extension.reset();
        m_ui.reset();
    }

    void browsersPaneShowsTheCaptureServer()
    {
        QQuickWindow* window = openPane(u"browser"_s);
        QVERIFY(window);
        QVERIFY(modelOf<BrowsersModel>(window, u"browsersModel"_s));
        QTRY_COMPARE(textOf(window, u"serverStatus"_s), u"Not running"_s);
        QVERIFY(m_server->start(0));
        QTRY_COMPARE(textOf(window, u"serverStatus"_s), u"Listening on 127.0.0.1:%1"_s.arg(m_server->port()));

        // A new port is kept for the next start, and said so; the server stays where it is.
        const int listening = m_server->port();
        m_ui->h.settings.setLocalServerPort(listening);
        QTRY_COMPARE(textOf(window, u"localServerPortNote"_s), QString());
        typeInto(window, u"localServerPortRow"_s, u"52111"_s);
        QTRY_COMPARE(m_ui->h.settings.localServerPort(), 52111);
        QTRY_COMPARE(textOf(window, u"localServerPortNote"_s), u"Vexlo listens on port 52111 from its next start."_s);
        QCOMPARE(m_server->port(), listening);
        // Ports a user's program cannot take are not kept.
        typeInto(window, u"localServerPortRow"_s, u"80"_s);
        QTest::qWait(50);
        QCOMPARE(m_ui->h.settings.localServerPort(), 52111);

        const bool before = m_ui->h.settings.captureFromBrowser();
        QQuickItem* toggle = find(window, u"captureFromBrowser"_s);
        QVERIFY(toggle);
        flip(window, toggle);
        QTRY_COMPARE(m_ui->h.settings.captureFromBrowser(), !before);
    }

    // One click registers the host with a browser the user has run, the state
    // follows, and one more click takes it away again.
    void browsersPaneRegistersTheHost()
    {
        QQuickWindow* window = openPane(u"browser"_s);
        QVERIFY(window);
        auto* browsers = modelOf<BrowsersModel>(window, u"browsersModel"_s);
        QVERIFY(browsers);
        const QString host = QStringLiteral(VEXLO_BIN_DIR "/vexlo-native-host");
        QVERIFY2(QFileInfo(host).isExecutable(), qPrintable(host));
        browsers->setRegistration(NativeHostRegistration(host));

        const QString manifest = m_ui->h.env.configHome() + u"/google-chrome/NativeMessagingHosts/com.ombrel.vexlo.json"_s;
        QTRY_COMPARE(chipText(window, u"chrome"_s), u"Chrome can’t see it yet"_s);
        QCOMPARE(textOf(window, u"registerHost_chrome"_s), u"Install"_s);
        // Chromium was never run here: there is nowhere to register it yet.
        QVERIFY(!find(window, u"registerHost_chromium"_s)->isEnabled());

        QVERIFY(clickNamed(window, u"registerHost_chrome"_s));
        QVERIFY(QFile::exists(manifest));
        QFile written(manifest);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(QJsonDocument::fromJson(written.readAll()).object().value(u"path"_s).toString(), host);
        QTRY_COMPARE(chipText(window, u"chrome"_s), u"Not turned on in Chrome yet"_s);
        QCOMPARE(textOf(window, u"registerHost_chrome"_s), u"Remove"_s);
        QCOMPARE(chipText(window, u"firefox"_s), u"Firefox can’t see it yet"_s);

        // Chrome's extension pings the capture server.
        m_extension->notePing({{u"origin"_s, u"chrome-extension://mlekiecmbnlikecacbjkfhgilhpmpmaf"_s},
                               {u"sec-ch-ua"_s, u"\"Chromium\";v=\"120\", \"Google Chrome\";v=\"120\""_s}});
        QTRY_COMPARE(chipText(window, u"chrome"_s), u"Enabled in Chrome"_s);

        QVERIFY(clickNamed(window, u"registerHost_chrome"_s));
        QVERIFY(!QFile::exists(manifest));
        QTRY_COMPARE(chipText(window, u"chrome"_s), u"Chrome can’t see it yet"_s);

        // Firefox's manifest goes to its own folder.
        QVERIFY(clickNamed(window, u"registerHost_firefox"_s));
        QVERIFY(QFile::exists(home() + u"/.mozilla/native-messaging-hosts/com.ombrel.vexlo.json"_s));
        QTRY_COMPARE(chipText(window, u"firefox"_s), u"Not turned on in Firefox yet"_s);
        QVERIFY(textOf(window, u"browsersError"_s).isEmpty());

        // Without a host program nothing is written, and the pane says why.
        browsers->setRegistration(NativeHostRegistration(home() + u"/nowhere/vexlo-native-host"_s));
        QVERIFY(clickNamed(window, u"registerHost_chrome"_s));
        QVERIFY(!QFile::exists(manifest));
        QTRY_VERIFY(textOf(window, u"browsersError"_s).contains(u"Chrome"_s));
    }

    void browsersPaneShowsAFreshExtensionFolder()
    {
        QQuickWindow* window = openPane(u"browser"_s);
        QVERIFY(window);
        QVERIFY(modelOf<BrowsersModel>(window, u"browsersModel"_s));
        QVERIFY(!find(window, u"showExtensionFolder"_s));
        QVERIFY(clickNamed(window, u"extensionSteps"_s));
        QTRY_VERIFY(find(window, u"showExtensionFolder"_s));
        QVERIFY(textOf(window, u"extensionStepsText"_s).contains(u"Load unpacked"_s));

        const QString folder = m_ui->h.env.supportFolder() + u"/ChromiumExtension"_s;
        QDir().mkpath(folder);
        QFile stale(folder + u"/stale.js"_s);
        QVERIFY(stale.open(QIODevice::WriteOnly));
        stale.close();
        QVERIFY(clickNamed(window, u"showExtensionFolder"_s));
        QCOMPARE(m_ui->h.fileManager.revealed, QStringList {folder});
        QVERIFY(!QFile::exists(folder + u"/stale.js"_s));
        QFile manifest(folder + u"/manifest.json"_s);
        QVERIFY(manifest.open(QIODevice::ReadWrite));
        QCOMPARE(QJsonDocument::fromJson(manifest.readAll()).object().value(u"name"_s).toString(), u"Vexlo"_s);
        QVERIFY(QFile::exists(folder + u"/background.js"_s));
    }

    void aboutPaneUpdatesAndVersion()
    {
        QQuickWindow* window = openPane(u"about"_s);
        QVERIFY(window);
        QVERIFY(modelOf<AboutModel>(window, u"aboutModel"_s));
        QTRY_VERIFY(find(window, u"version"_s));
        QCOMPARE(find(window, u"version"_s)->property("value").toString(), QStringLiteral(VEXLO_VERSION " ()"));

        for (const QString& name : {u"automaticallyChecks"_s, u"automaticallyDownloads"_s}) {
            QQuickItem* row = find(window, name);
            QVERIFY(row);
            QVERIFY(!m_updater->property(qPrintable(name)).toBool());
            flip(window, row);
            QVERIFY2(m_updater->property(qPrintable(name)).toBool(), qPrintable(name));
        }
        QVERIFY(clickNamed(window, u"checkForUpdates"_s));
        QCOMPARE(m_ui->h.prompter.informed, QStringList {u"Updates are off in test builds"_s});
    }

    void aboutPaneExportsDiagnostics_data()
    {
        QTest::addColumn<bool>("chosen");
        QTest::newRow("saved where chosen") << true;
        QTest::newRow("cancelled") << false;
    }

    void aboutPaneExportsDiagnostics()
    {
        QFETCH(bool, chosen);
        QQuickWindow* window = openPane(u"about"_s);
        QVERIFY(window);
        auto* about = modelOf<AboutModel>(window, u"aboutModel"_s);
        QVERIFY(about);
        const QString destination = home() + u"/reports/for support.zip"_s;
        QDir().mkpath(home() + u"/reports"_s);
        if (chosen)
            m_ui->h.prompter.saveAnswers.enqueue(destination);
        QSignalSpy finished(about, &AboutModel::exportFinished);
        QVERIFY(clickNamed(window, u"exportDiagnostics"_s));
        // A cancelled question ends the export at once, inside the click.
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 30000);

        QCOMPARE(m_ui->h.prompter.askedSave.size(), 1);
        const Prompter::SaveQuestion asked = m_ui->h.prompter.askedSave.first();
        QCOMPARE(asked.fileName, u"Vexlo-Diagnostics-%1.zip"_s.arg(QDate::currentDate().toString(u"yyyy-MM-dd"_s)));
        QCOMPARE(QFile::exists(destination), chosen);
        QCOMPARE(m_ui->h.fileManager.revealed, chosen ? QStringList {destination} : QStringList {});
        QVERIFY(find(window, u"exportDiagnostics"_s)->isEnabled());
        if (!chosen)
            return;
        QProcess list;
        list.start(u"bsdtar"_s, {u"-tf"_s, destination});
        QVERIFY(list.waitForFinished());
        QVERIFY2(QString::fromUtf8(list.readAllStandardOutput()).contains(u"/summary.txt"_s), "no summary");
    }

    void openSourcePaneListsAndQueuesSources()
    {
        QQuickWindow* window = openPane(u"openSource"_s);
        QVERIFY(window);
        auto* sources = modelOf<OpenSourceModel>(window, u"openSourceModel"_s);
        QVERIFY(sources);
        QTRY_VERIFY_WITH_TIMEOUT(!sources->loading() && sources->rowCount() > 0, 30000);
        const auto aria2Version = BinaryManager::shortVersion(BinaryManager::Tool::aria2c);
        QVERIFY2(aria2Version, "needs aria2c");
        QTRY_VERIFY(find(window, u"downloadSource_aria2"_s));
        QCOMPARE(textOf(window, u"downloadSource_aria2"_s), u"Download Source %1"_s.arg(*aria2Version));

        QSignalSpy windows(m_ui->context.get(), &AppContext::windowRequested);
        QVERIFY(clickNamed(window, u"downloadSource_aria2"_s));
        QTRY_COMPARE(m_ui->h.manager->tasks().size(), 1);
        QCOMPARE(m_ui->h.manager->tasks().first().source, sources->components().first().sourceURL);
        QTRY_COMPARE(windows.size(), 1);
        QCOMPARE(windows.first().first().toString(), u"main"_s);

        // Every component with its exact archive through "Download All", the list empty again first
        // (a link already downloading is not added twice).
        m_ui->h.manager->remove(m_ui->h.manager->tasks().first().id, false);
        QTRY_VERIFY(m_ui->h.manager->tasks().isEmpty());
        QStringList exact;
        for (const ThirdPartyComponent& component : sources->components()) {
            if (component.exactVersion)
                exact << component.sourceURL;
        }
        QVERIFY(clickNamed(window, u"downloadAllSources"_s));
        QTRY_COMPARE(m_ui->h.manager->tasks().size(), exact.size());
        QStringList queued;
        for (const DownloadTask& task : m_ui->h.manager->tasks())
            queued << task.source;
        queued.sort();
        exact.sort();
        QCOMPARE(queued, exact);
        m_ui->h.manager->pauseAll();
    }

    void openSourcePaneShowsLicenceTexts()
    {
        QQuickWindow* window = openPane(u"openSource"_s);
        QVERIFY(window);
        auto* sources = modelOf<OpenSourceModel>(window, u"openSourceModel"_s);
        QVERIFY(sources);
        QTRY_VERIFY_WITH_TIMEOUT(!sources->loading() && sources->rowCount() > 0, 30000);
        QQuickItem* section = nullptr;
        QTRY_VERIFY((section = find(window, u"component_aria2"_s)));
        QQuickItem* view = nullptr;
        for (QQuickItem* button : section->findChildren<QQuickItem*>()) {
            if (button->property("text").toString() == u"View License"_s)
                view = button;
        }
        QVERIFY(view);
        revealInPane(window, view);
        click(window, view);
        QTRY_VERIFY(find(window, u"licenseText"_s));
        const QString text = textOf(window, u"licenseText"_s);
        QVERIFY2(text.size() > 200 && !text.contains(u"is missing from this build"_s), qPrintable(text.left(200)));
        QVERIFY(clickNamed(window, u"closeLicense"_s));
        QTRY_VERIFY(!find(window, u"licenseText"_s));
    }

    // Pictures of the three panes for a person to look at, light and dark.
    void screenshots()
    {
        const QString folder = qEnvironmentVariable("VEXLO_SCREENSHOT_DIR");
        if (folder.isEmpty())
            QSKIP("set VEXLO_SCREENSHOT_DIR to write pictures of the panes");
        QDir().mkpath(folder);
        QVERIFY(m_server->start(0));
        for (const QString& pane : {u"browser"_s, u"about"_s, u"openSource"_s}) {
            QQuickWindow* window = openPane(pane);
            QVERIFY(window);
            if (pane == u"openSource"_s) {
                auto* sources = modelOf<OpenSourceModel>(window, u"openSourceModel"_s);
                QTRY_VERIFY_WITH_TIMEOUT(sources && !sources->loading() && sources->rowCount() > 0, 30000);
            }
            if (pane == u"browser"_s)
                QVERIFY(clickNamed(window, u"extensionSteps"_s));
            QVERIFY(saveLightAndDark(window, folder, u"settings-%1.png"_s.arg(pane)));
        }
    }
};

QTEST_MAIN(TestBrowsersAboutPanes)
#include "tst_browsersaboutpanes.moc"
