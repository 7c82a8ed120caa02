// The General and Downloads panes of the settings window offscreen, on a real
// download manager: each control stores its setting, the rows that depend on
// another show and hide with it, and what a change does is seen where it acts
// (aria2c's own options, the login item, the default applications, the folders).
#include "DarkPalette.h"
#include "QuickFinder.h"
#include "UiHarness.h"
#include "app/WindowManager.h"
#include "core/ManagerExtras.h"
#include "platform/DefaultApps.h"
#include "platform/XdgDefaultApps.h"
#include "platform/desktop/X11DragMonitor.h"
#include "platform/desktop/X11HotkeyGrabber.h"
#include "ui/Fmt.h"
#include "ui/GeneralSettingsModel.h"
#include "ui/UiModule.h"

#include <QQmlEngine>
#include <QQuickStyle>
#include <QSignalSpy>
#include <QtTest>

using namespace Qt::Literals::StringLiterals;
using namespace QuickFinder;

namespace {

// Default applications that answer as the test says and remember what was asked.
class FakeDefaultApps final : public DefaultApps
{
public:
    std::optional<QString> schemeFailure;
    std::optional<QString> typeFailure;
    QStringList asked;

    QCoro::Task<std::optional<QString>> makeDefaultForScheme(QString scheme) override
    {
        asked << u"scheme "_s + scheme;
        co_return schemeFailure;
    }
    QCoro::Task<std::optional<QString>> makeDefaultForType(QString mimeType) override
    {
        asked << u"type "_s + mimeType;
        co_return typeFailure;
    }
};

} // namespace

class TestGeneralDownloadsPanes : public QObject
{
    Q_OBJECT

    std::unique_ptr<UiHarness> m_ui;
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<WindowManager> m_windows;

    AppSettings& settings() { return m_ui->h.settings; }

    QQuickWindow* openPane(const QString& pane)
    {
        QQuickWindow* window = m_windows->showSettings();
        if (!window || !QTest::qWaitForWindowExposed(window))
            return nullptr;
        if (pane != u"general"_s) {
            QQuickItem* row = find(window, u"settingsPane_"_s + pane);
            if (!row)
                return nullptr;
            click(window, row);
        }
        // The pane's form is loaded, and laid out.
        const QString sample = pane == u"general"_s ? u"languagePicker"_s : u"speedLimitField"_s;
        if (!QTest::qWaitFor([&] { return find(window, sample) != nullptr; }))
            return nullptr;
        QTest::qWait(50);
        return window;
    }

    // Scrolls the form until the item is inside the pane, then clicks it.
    static bool clickShown(QQuickWindow* window, const QString& name)
    {
        QQuickItem* item = find(window, name);
        if (!item)
            return false;
        revealInPane(window, item);
        click(window, item);
        return true;
    }

    // Focus on a control, then keys, as a person tabbing to it would.
    static void keysTo(QQuickWindow* window, QQuickItem* item, Qt::Key key, int times)
    {
        revealInPane(window, item);
        item->forceActiveFocus();
        for (int i = 0; i < times; ++i)
            QTest::keyClick(window, key);
    }

    static bool shown(QQuickWindow* window, const QString& name) { return find(window, name) != nullptr; }

    static GeneralSettingsModel* generalOf(QQuickWindow* window)
    {
        return window->findChild<GeneralSettingsModel*>(u"generalSettingsModel"_s);
    }

private slots:
    void initTestCase()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QQuickStyle::setStyle(u"Fusion"_s);
    }

    void init()
    {
        m_ui = std::make_unique<UiHarness>();
        // aria2c through a wrapper that keeps its arguments, so its options can be read.
        QVERIFY(Aria2Probe::install());
        QVERIFY(m_ui->boot());
        m_engine = std::make_unique<QQmlEngine>();
        UiModule::prepare(*m_engine);
        m_windows = std::make_unique<WindowManager>(*m_engine, settings(),
                                                    m_ui->h.env.supportFolder() + u"/windows.ini"_s);
    }

    void cleanup()
    {
        m_windows.reset();
        m_engine.reset();
        m_ui.reset();
    }

    void generalTogglesStoreTheirSetting_data()
    {
        QTest::addColumn<QString>("toggle");
        QTest::addColumn<QString>("key");

        QTest::newRow("launch at login") << u"launchAtLoginToggle"_s << u"launchAtLogin"_s;
        QTest::newRow("task bar") << u"showDockIconToggle"_s << u"showDockIcon"_s;
        QTest::newRow("notify") << u"notifyOnCompleteToggle"_s << u"notifyOnComplete"_s;
        QTest::newRow("drop zone") << u"notchDropToggle"_s << u"notchDropEnabled"_s;
        QTest::newRow("progress by the drop zone") << u"notchLiveActivityToggle"_s << u"notchLiveActivity"_s;
        QTest::newRow("shortcut") << u"hotkeyToggle"_s << u"hotkeyEnabled"_s;
        QTest::newRow("clipboard") << u"watchClipboardToggle"_s << u"watchClipboard"_s;
        QTest::newRow("clipboard starts") << u"clipboardAutoStartToggle"_s << u"clipboardAutoStart"_s;
        QTest::newRow("clipboard pages") << u"clipboardWebsitesToggle"_s << u"clipboardWebsites"_s;
    }

    void generalTogglesStoreTheirSetting()
    {
        QFETCH(QString, toggle);
        QFETCH(QString, key);

        QQuickWindow* window = openPane(u"general"_s);
        QVERIFY(window);
        const bool before = settings().property(key.toLatin1()).toBool();
        QVERIFY(clickShown(window, toggle + u"Switch"_s));
        QTRY_COMPARE(settings().property(key.toLatin1()).toBool(), !before);
        QVERIFY(clickShown(window, toggle + u"Switch"_s));
        QTRY_COMPARE(settings().property(key.toLatin1()).toBool(), before);
        // A change made elsewhere (the tray, the file) shows in the switch.
        settings().setProperty(key.toLatin1(), !before);
        QTRY_COMPARE(find(window, toggle + u"Switch"_s)->property("checked").toBool(), !before);
    }

    void launchAtLoginReachesTheLoginItem()
    {
        QQuickWindow* window = openPane(u"general"_s);
        QVERIFY(window);
        QVERIFY(!m_ui->h.login.enabled);
        QVERIFY(clickShown(window, u"launchAtLoginToggleSwitch"_s));
        QTRY_VERIFY(m_ui->h.login.enabled);
        QVERIFY(clickShown(window, u"launchAtLoginToggleSwitch"_s));
        QTRY_VERIFY(!m_ui->h.login.enabled);
    }

    void progressToggleFollowsTheDropZone()
    {
        QQuickWindow* window = openPane(u"general"_s);
        QVERIFY(window);
        QVERIFY(find(window, u"notchLiveActivityToggle"_s)->isEnabled());
        QVERIFY(clickShown(window, u"notchDropToggleSwitch"_s));
        QTRY_VERIFY(!find(window, u"notchLiveActivityToggle"_s)->isEnabled());
        QVERIFY(settings().notchLiveActivity());
    }

    // Where the drop zone and the shortcut cannot work, the pane says why under each.
    void unavailableCaptureIsExplained_data()
    {
        QTest::addColumn<bool>("wayland");
        QTest::newRow("X11") << false;
        QTest::newRow("Wayland") << true;
    }

    void unavailableCaptureIsExplained()
    {
        QFETCH(bool, wayland);
        if (wayland) {
            qputenv("WAYLAND_DISPLAY", "wayland-0");
            const X11DragMonitor monitor;
            const X11HotkeyGrabber grabber;
            qunsetenv("WAYLAND_DISPLAY");
            m_ui->context->setUnavailable(monitor.unavailableReason(), grabber.unavailableReason());
        }
        QQuickWindow* window = openPane(u"general"_s);
        QVERIFY(window);
        // Shown only with something to say.
        QCOMPARE(find(window, u"notchDropUnavailable"_s) != nullptr, wayland);
        QCOMPARE(find(window, u"hotkeyUnavailable"_s) != nullptr, wayland);
        if (wayland) {
            QCOMPARE(textOf(window, u"notchDropUnavailable"_s),
                     u"The drop zone is not available in a Wayland session."_s);
            QCOMPARE(textOf(window, u"hotkeyUnavailable"_s), u"Global shortcuts are not available in a Wayland session."_s);
        }
    }

    void clipboardRowsFollowTheCapture()
    {
        settings().setClipboardAutoStart(false);
        QQuickWindow* window = openPane(u"general"_s);
        QVERIFY(window);
        const QStringList dependent {u"clipboardAutoStartToggle"_s, u"clipboardWebsitesToggle"_s,
                                     u"categoryChip_Videos"_s};
        for (const QString& name : dependent)
            QVERIFY2(shown(window, name), qPrintable(name));

        QVERIFY(clickShown(window, u"watchClipboardToggleSwitch"_s));
        QTRY_VERIFY(!settings().watchClipboard());
        for (const QString& name : dependent)
            QVERIFY2(!shown(window, name), qPrintable(name));

        QVERIFY(clickShown(window, u"watchClipboardToggleSwitch"_s));
        QTRY_VERIFY(shown(window, u"clipboardAutoStartToggle"_s));
        // Back with what was stored.
        QVERIFY(!find(window, u"clipboardAutoStartToggleSwitch"_s)->property("checked").toBool());
        QVERIFY(find(window, u"clipboardWebsitesToggleSwitch"_s)->property("checked").toBool());
    }

    void fileTypeChipsToggleTheirCategory()
    {
        QQuickWindow* window = openPane(u"general"_s);
        QVERIFY(window);
        QStringList on;
        for (const QString& category : {u"Videos"_s, u"Music"_s, u"Documents"_s, u"Images"_s, u"Archives"_s,
                                        u"Programs"_s, u"Torrents"_s, u"Others"_s}) {
            QQuickItem* chip = find(window, u"categoryChip_"_s + category);
            QVERIFY2(chip, qPrintable(category));
            if (chip->property("isOn").toBool())
                on << category;
        }
        on.sort();
        QStringList stored = settings().clipboardCategories();
        stored.sort();
        QCOMPARE(on, stored);

        QVERIFY(settings().clipboardCategories().contains(u"Videos"_s));
        QVERIFY(clickShown(window, u"categoryChip_Videos"_s));
        QTRY_VERIFY(!settings().clipboardCategories().contains(u"Videos"_s));
        QTRY_VERIFY(!find(window, u"categoryChip_Videos"_s)->property("isOn").toBool());
        QVERIFY(clickShown(window, u"categoryChip_Videos"_s));
        QTRY_VERIFY(settings().clipboardCategories().contains(u"Videos"_s));
        QCOMPARE(settings().clipboardCategories().count(u"Videos"_s), 1);
        QVERIFY(clickShown(window, u"categoryChip_Documents"_s));
        QTRY_VERIFY(settings().clipboardCategories().contains(u"Documents"_s));
    }

    void languageChangeAsksForARestart()
    {
        QQuickWindow* window = openPane(u"general"_s);
        QVERIFY(window);
        QVERIFY(!shown(window, u"restartNotice"_s));
        QQuickItem* menu = find(window, u"languagePickerMenu"_s);
        QVERIFY(menu);
        QCOMPARE(menu->property("currentText").toString(), u"English"_s);

        // English, Tiếng Việt, 简体中文, 日本語, 한국어, Deutsch.
        keysTo(window, menu, Qt::Key_Down, 5);
        QTRY_COMPARE(settings().language(), u"de"_s);
        QCOMPARE(menu->property("currentText").toString(), u"Deutsch"_s);
        QTRY_VERIFY(shown(window, u"restartNotice"_s));

        keysTo(window, menu, Qt::Key_Up, 5);
        QTRY_COMPARE(settings().language(), u"en"_s);
        QTRY_VERIFY(!shown(window, u"restartNotice"_s));
    }

    void restartNowAndShowAgain()
    {
        settings().setLanguage(u"fr"_s);
        QQuickWindow* window = openPane(u"general"_s);
        QVERIFY(window);
        settings().setLanguage(u"ja"_s);
        QSignalSpy restarting(m_ui->context->settingsActions(), &SettingsActions::restartRequested);
        QTRY_VERIFY(shown(window, u"restartNowButton"_s));
        QVERIFY(clickShown(window, u"restartNowButton"_s));
        QCOMPARE(restarting.size(), 1);

        QSignalSpy windows(m_ui->context.get(), &AppContext::windowRequested);
        QVERIFY(clickShown(window, u"showOnboardingButton"_s));
        QCOMPARE(windows.size(), 1);
        QCOMPARE(windows.first().first().toString(), u"onboarding"_s);
    }

    void makeDefaultReportsEachStep_data()
    {
        QTest::addColumn<std::optional<QString>>("schemeFailure");
        QTest::addColumn<std::optional<QString>>("typeFailure");
        QTest::addColumn<QStringList>("asked");
        QTest::addColumn<QString>("message");

        const QStringList both {u"scheme magnet"_s, u"type application/x-bittorrent"_s};
        QTest::newRow("both") << std::optional<QString>() << std::optional<QString>() << both
                              << u"Vexlo is now the default app."_s;
        QTest::newRow("the scheme fails") << std::optional<QString>(u"no handler list"_s) << std::optional<QString>()
                                          << QStringList {u"scheme magnet"_s}
                                          << u"Could not set as default: no handler list"_s;
        QTest::newRow("the file type fails") << std::optional<QString>() << std::optional<QString>(u"read-only"_s)
                                             << both << u"Could not set as default: read-only"_s;
    }

    void makeDefaultReportsEachStep()
    {
        QFETCH(std::optional<QString>, schemeFailure);
        QFETCH(std::optional<QString>, typeFailure);
        QFETCH(QStringList, asked);
        QFETCH(QString, message);

        QQuickWindow* window = openPane(u"general"_s);
        QVERIFY(window);
        FakeDefaultApps apps;
        apps.schemeFailure = schemeFailure;
        apps.typeFailure = typeFailure;
        generalOf(window)->setDefaultApps(&apps);
        QVERIFY(!shown(window, u"defaultMessage"_s));
        QVERIFY(clickShown(window, u"makeDefaultButton"_s));
        QTRY_COMPARE(textOf(window, u"defaultMessage"_s), message);
        QCOMPARE(apps.asked, asked);

        // Leaving the pane forgets the message.
        click(window, find(window, u"settingsPane_downloads"_s));
        click(window, find(window, u"settingsPane_general"_s));
        QTRY_VERIFY(find(window, u"languagePicker"_s));
        QVERIFY(!shown(window, u"defaultMessage"_s));
    }

    void makeDefaultWritesTheUsersHandlers()
    {
        if (QStandardPaths::findExecutable(u"xdg-mime"_s).isEmpty())
            QSKIP("needs xdg-mime (xdg-utils)");
        GeneralSettingsModel general;
        general.setContext(m_ui->context.get());
        QVERIFY(m_ui->h.run(general.makeDefaultAsync()));
        QCOMPARE(general.defaultMessage(), u"Vexlo is now the default app."_s);
        QFile list(m_ui->h.env.configHome() + u"/mimeapps.list"_s);
        QVERIFY(list.open(QIODevice::ReadOnly));
        const QByteArray written = list.readAll();
        QVERIFY2(written.contains("x-scheme-handler/magnet=com.ombrel.vexlo.desktop"), written.constData());
        QVERIFY2(written.contains("application/x-bittorrent=com.ombrel.vexlo.desktop"), written.constData());
    }

    void downloadsFolderChangeAndOpen()
    {
        QQuickWindow* window = openPane(u"downloads"_s);
        QVERIFY(window);
        QCOMPARE(textOf(window, u"baseFolderLabel"_s), settings().baseFolderPath());
        const QString chosen = m_ui->h.env.home() + u"/Chosen"_s;
        m_ui->h.prompter.folderAnswers.enqueue(chosen);
        QVERIFY(clickShown(window, u"changeFolderButton"_s));
        QTRY_COMPARE(textOf(window, u"baseFolderLabel"_s), chosen);
        QVERIFY(QFileInfo(chosen + u"/Torrents"_s).isDir());

        QVERIFY(clickShown(window, u"openFolderButton"_s));
        QTRY_COMPARE(m_ui->h.fileManager.opened.value(0), chosen);
    }

    void sortingShowsTheFolders()
    {
        QQuickWindow* window = openPane(u"downloads"_s);
        QVERIFY(window);
        QCOMPARE(textOf(window, u"categoryFoldersCaption"_s),
                 u"Videos · Music · Documents · Images · Archives · Programs · Torrents · Others"_s);
        QVERIFY(clickShown(window, u"autoSortToggleSwitch"_s));
        QTRY_VERIFY(!settings().autoSortByCategory());
        QVERIFY(!shown(window, u"categoryFoldersCaption"_s));
    }

    void steppersKeepTheirBounds_data()
    {
        QTest::addColumn<QString>("stepper");
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("ups");
        QTest::addColumn<int>("expected");

        QTest::newRow("downloads up to 20") << u"maxConcurrentStepper"_s << u"maxConcurrent"_s << 18 << 5 << 20;
        QTest::newRow("downloads down to 1") << u"maxConcurrentStepper"_s << u"maxConcurrent"_s << 2 << -5 << 1;
        QTest::newRow("connections up to 16") << u"connectionsStepper"_s << u"connectionsPerServer"_s << 15 << 4 << 16;
        QTest::newRow("retries down to 0") << u"maxRetriesStepper"_s << u"maxRetries"_s << 1 << -3 << 0;
        QTest::newRow("retries up to 20") << u"maxRetriesStepper"_s << u"maxRetries"_s << 19 << 3 << 20;
    }

    void steppersKeepTheirBounds()
    {
        QFETCH(QString, stepper);
        QFETCH(QString, key);
        QFETCH(int, start);
        QFETCH(int, ups);
        QFETCH(int, expected);

        settings().setProperty(key.toLatin1(), start);
        QQuickWindow* window = openPane(u"downloads"_s);
        QVERIFY(window);
        QQuickItem* spin = find(window, stepper + u"Spin"_s);
        QVERIFY(spin);
        keysTo(window, spin, ups > 0 ? Qt::Key_Up : Qt::Key_Down, std::abs(ups));
        QTRY_COMPARE(settings().property(key.toLatin1()).toInt(), expected);
        QCOMPARE(spin->property("value").toInt(), expected);
    }

    void simultaneousDownloadsReachAria2()
    {
        QQuickWindow* window = openPane(u"downloads"_s);
        QVERIFY(window);
        Aria2Probe aria2(*m_ui->h.manager);
        QCOMPARE(aria2.globalOption(u"max-concurrent-downloads"_s), u"5"_s);
        keysTo(window, find(window, u"maxConcurrentStepperSpin"_s), Qt::Key_Up, 2);
        QTRY_COMPARE(settings().maxConcurrent(), 7);
        QTRY_COMPARE(aria2.globalOption(u"max-concurrent-downloads"_s), u"7"_s);
    }

    void speedLimitReachesAria2()
    {
        QQuickWindow* window = openPane(u"downloads"_s);
        QVERIFY(window);
        Aria2Probe aria2(*m_ui->h.manager);
        // Smart speed on: the field is there, greyed, with its value.
        settings().setSpeedLimitKB(250);
        QQuickItem* field = find(window, u"speedLimitField"_s);
        QTRY_COMPARE(field->property("text").toString(), u"250"_s);
        QVERIFY(!find(window, u"speedLimitRow"_s)->isEnabled());
        QCOMPARE(aria2.globalOption(u"max-overall-download-limit"_s), u"0"_s);

        QVERIFY(clickShown(window, u"smartSpeedToggleSwitch"_s));
        QTRY_VERIFY(!settings().smartSpeed());
        QTRY_VERIFY(find(window, u"speedLimitRow"_s)->isEnabled());
        QTRY_COMPARE(aria2.globalOption(u"max-overall-download-limit"_s), u"256000"_s);

        field->setProperty("text", QString());
        keysTo(window, field, Qt::Key_3, 1);
        QTest::keyClick(window, Qt::Key_0);
        QTest::keyClick(window, Qt::Key_0);
        QTest::keyClick(window, Qt::Key_Return);
        QTRY_COMPARE(settings().speedLimitKB(), 300);
        QTRY_COMPARE(aria2.globalOption(u"max-overall-download-limit"_s), u"307200"_s);

        // Emptied: no limit.
        field->forceActiveFocus();
        field->setProperty("text", QString());
        QTest::keyClick(window, Qt::Key_Return);
        QTRY_COMPARE(settings().speedLimitKB(), 0);
        QTRY_COMPARE(aria2.globalOption(u"max-overall-download-limit"_s), u"0"_s);
    }

    void afterDownloadingRows()
    {
        QQuickWindow* window = openPane(u"downloads"_s);
        QVERIFY(window);
        QVERIFY(!shown(window, u"trashArchiveToggle"_s));
        QVERIFY(clickShown(window, u"autoExtractToggleSwitch"_s));
        QTRY_VERIFY(shown(window, u"trashArchiveToggle"_s));
        QVERIFY(clickShown(window, u"trashArchiveToggleSwitch"_s));
        QTRY_VERIFY(settings().trashArchiveAfterExtract());

        QQuickItem* menu = find(window, u"whenDonePickerMenu"_s);
        QCOMPARE(menu->property("currentText").toString(), u"Do nothing"_s);
        QVERIFY(!shown(window, u"whenDoneCaption"_s));
        keysTo(window, menu, Qt::Key_Down, 3);
        QTRY_COMPARE(settings().whenDone(), u"quit"_s);
        QTRY_VERIFY(shown(window, u"whenDoneCaption"_s));
        keysTo(window, menu, Qt::Key_Up, 3);
        QTRY_COMPARE(settings().whenDone(), u"none"_s);
        QTRY_VERIFY(!shown(window, u"whenDoneCaption"_s));
    }

    void scheduleHours()
    {
        QQuickWindow* window = openPane(u"downloads"_s);
        QVERIFY(window);
        QVERIFY(!shown(window, u"scheduleRange"_s));
        QVERIFY(clickShown(window, u"scheduleToggleSwitch"_s));
        QTRY_VERIFY(settings().scheduleEnabled());
        QTRY_VERIFY(shown(window, u"scheduleRange"_s));
        // 1380 and 420 read 23:00 and 07:00.
        const auto shows = [&](const QString& picker) -> QString {
            QQuickItem* hours = find(window, picker + u"Hours"_s);
            QQuickItem* minutes = find(window, picker + u"Minutes"_s);
            if (!hours || !minutes)
                return u"(no picker %1)"_s.arg(picker);
            return hours->property("displayText").toString() + u':' + minutes->property("displayText").toString();
        };
        QCOMPARE(shows(u"timeRangeStart"_s), u"23:00"_s);
        QCOMPARE(shows(u"timeRangeEnd"_s), u"07:00"_s);

        // 09:30 in the first: 570.
        keysTo(window, find(window, u"timeRangeStartHours"_s), Qt::Key_Down, 14);
        QTRY_COMPARE(settings().scheduleStart(), 540);
        keysTo(window, find(window, u"timeRangeStartMinutes"_s), Qt::Key_Up, 30);
        QTRY_COMPARE(settings().scheduleStart(), 570);
        QCOMPARE(shows(u"timeRangeStart"_s), u"09:30"_s);
        QCOMPARE(settings().scheduleEnd(), 420);
    }

    void limitedHoursCaption()
    {
        QQuickWindow* window = openPane(u"downloads"_s);
        QVERIFY(window);
        QVERIFY(!shown(window, u"limitCaption"_s));
        QVERIFY(clickShown(window, u"limitScheduleToggleSwitch"_s));
        QTRY_VERIFY(shown(window, u"limitCaption"_s));
        // Never set: 1 MiB/s.
        QCOMPARE(textOf(window, u"limitCaption"_s),
                 u"Uses the Limited speed from the Dashboard (%1)."_s.arg(Fmt::speed(1048576)));
        settings().setSpeedLimitKB(300);
        settings().setSpeedLimitKB(0);
        QTRY_COMPARE(textOf(window, u"limitCaption"_s),
                     u"Uses the Limited speed from the Dashboard (%1)."_s.arg(Fmt::speed(307200)));
    }

    void screenshots()
    {
        const QString folder = qEnvironmentVariable("VEXLO_SCREENSHOT_DIR");
        if (folder.isEmpty())
            QSKIP("set VEXLO_SCREENSHOT_DIR to write pictures of the settings panes");
        settings().setScheduleEnabled(true);
        settings().setLimitScheduleEnabled(true);
        settings().setWhenDone(u"sleep"_s);
        for (const QString& pane : {u"general"_s, u"downloads"_s}) {
            QQuickWindow* window = openPane(pane);
            QVERIFY(window);
            QVERIFY(saveLightAndDark(window, folder, u"settings-"_s + pane + u".png"_s));
        }
    }
};

QTEST_MAIN(TestGeneralDownloadsPanes)
#include "tst_generaldownloadspanes.moc"
