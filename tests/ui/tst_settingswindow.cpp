// The settings window offscreen on a real download manager: its sidebar and
// keyboard, and what its shared actions do (choosing the download folder,
// restarting).
#include "QuickFinder.h"
#include "UiHarness.h"
#include "app/WindowManager.h"
#include "ui/SettingsWindowModel.h"
#include "ui/UiModule.h"

#include <QQmlEngine>
#include <QQuickStyle>
#include <QSignalSpy>
#include <QtTest>

using namespace Qt::Literals::StringLiterals;
using namespace QuickFinder;

class TestSettingsWindow : public QObject
{
    Q_OBJECT

    std::unique_ptr<UiHarness> m_ui;
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<WindowManager> m_windows;

    QQuickWindow* openSettings()
    {
        QQuickWindow* window = m_windows->showSettings();
        return window && QTest::qWaitForWindowExposed(window) ? window : nullptr;
    }

    static SettingsWindowModel* viewOf(QQuickWindow* window)
    {
        return window->findChild<SettingsWindowModel*>(u"settingsWindowModel"_s);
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
        QVERIFY(m_ui->boot());
        m_engine = std::make_unique<QQmlEngine>();
        UiModule::prepare(*m_engine);
        m_windows = std::make_unique<WindowManager>(*m_engine, m_ui->h.settings,
                                                    m_ui->h.env.supportFolder() + u"/windows.ini"_s);
    }

    void cleanup()
    {
        m_windows.reset();
        m_engine.reset();
        m_ui.reset();
    }

    void panesInSidebarOrder()
    {
        SettingsWindowModel view;
        QStringList ids;
        for (const QVariant& pane : view.panes())
            ids << pane.toMap().value(u"id"_s).toString();
        QCOMPARE(ids, (QStringList {u"general"_s, u"downloads"_s, u"video"_s, u"components"_s, u"torrent"_s,
                                    u"browser"_s, u"about"_s, u"openSource"_s}));
        // No selection reads as General.
        QCOMPARE(view.pane(), QString());
        QCOMPARE(view.current(), u"general"_s);
        QCOMPARE(view.title(), u"General"_s);
    }

    void movingStopsAtTheEnds()
    {
        SettingsWindowModel view;
        view.move(-1);
        QCOMPARE(view.current(), u"general"_s);
        view.move(2);
        QCOMPARE(view.current(), u"video"_s);
        view.move(100);
        QCOMPARE(view.current(), u"openSource"_s);
        QCOMPARE(view.title(), u"Open Source"_s);
        view.move(1);
        QCOMPARE(view.current(), u"openSource"_s);
    }

    void sidebarClicksAndKeys()
    {
        QQuickWindow* window = openSettings();
        QVERIFY(window);
        QCOMPARE(textOf(window, u"settingsPaneTitle"_s), u"General"_s);
        QVERIFY(find(window, u"settingsPane_general"_s)->property("selected").toBool());
        QVERIFY(find(window, u"languagePicker"_s));

        click(window, find(window, u"settingsPane_downloads"_s));
        QTRY_VERIFY(find(window, u"speedLimitField"_s));
        QVERIFY(!find(window, u"languagePicker"_s));

        click(window, find(window, u"settingsPane_torrent"_s));
        QTRY_COMPARE(textOf(window, u"settingsPaneTitle"_s), u"Torrent"_s);
        QVERIFY(find(window, u"settingsPane_torrent"_s)->property("selected").toBool());
        QVERIFY(!find(window, u"settingsPane_general"_s)->property("selected").toBool());

        QTest::keyClick(window, Qt::Key_Down);
        QTRY_COMPARE(textOf(window, u"settingsPaneTitle"_s), u"Browsers"_s);
        QTest::keyClick(window, Qt::Key_Up);
        QTest::keyClick(window, Qt::Key_Up);
        QTRY_COMPARE(textOf(window, u"settingsPaneTitle"_s), u"Components"_s);
        QCOMPARE(viewOf(window)->pane(), u"components"_s);
    }

    void reopeningStartsOnGeneral()
    {
        QQuickWindow* window = openSettings();
        QVERIFY(window);
        click(window, find(window, u"settingsPane_about"_s));
        QTRY_COMPARE(textOf(window, u"settingsPaneTitle"_s), u"About"_s);
        QTest::keyClick(window, Qt::Key_W, Qt::ControlModifier);
        QTRY_VERIFY(!m_windows->window(u"settings"_s));

        window = openSettings();
        QVERIFY(window);
        QCOMPARE(textOf(window, u"settingsPaneTitle"_s), u"General"_s);
    }

    void choosingTheDownloadFolder()
    {
        const QString chosen = m_ui->h.env.home() + u"/Elsewhere/Vexlo"_s;
        const QString before = m_ui->h.settings.baseFolderPath();
        // Cancelled first: nothing changes.
        m_ui->h.run(m_ui->context->settingsActions()->chooseBaseFolderAsync());
        QCOMPARE(m_ui->h.prompter.askedFolder.size(), 1);
        QCOMPARE(m_ui->h.prompter.askedFolder.first().startFolder, before);
        QCOMPARE(m_ui->h.settings.baseFolderPath(), before);

        m_ui->h.prompter.folderAnswers.enqueue(chosen);
        m_ui->h.run(m_ui->context->settingsActions()->chooseBaseFolderAsync());
        QCOMPARE(m_ui->h.settings.baseFolderPath(), chosen);
        QVERIFY(QFileInfo(chosen + u"/Videos"_s).isDir());
        QVERIFY(QFileInfo(chosen + u"/Others"_s).isDir());
        // Stored at once, for the next start.
        QSettings stored(m_ui->h.env.configHome() + u"/Vexlo/Vexlo.conf"_s, QSettings::IniFormat);
        QCOMPARE(stored.value(u"baseFolderPath"_s).toString(), chosen);
    }

    void restartSavesTheListFirst()
    {
        QVERIFY(m_ui->h.add(u"https://127.0.0.1:1/never.iso"_s).task);
        const QString list = m_ui->h.env.supportFolder() + u"/tasks.json"_s;
        QFile::remove(list);
        QSignalSpy restarting(m_ui->context->settingsActions(), &SettingsActions::restartRequested);
        m_ui->context->settingsActions()->restart();
        QCOMPARE(restarting.size(), 1);
        QFile saved(list);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QVERIFY(saved.readAll().contains("never.iso"));
    }
};

QTEST_MAIN(TestSettingsWindow)
#include "tst_settingswindow.moc"
