#pragma once

#include "core/AppSettings.h"
#include "core/DownloadManager.h"
#include "core/EventLoopClock.h"
#include "core/NetworkMonitor.h"
#include "engines/components/ComponentManager.h"
#include "engines/support/Diagnostics.h"
#include "engines/support/Paths.h"
#include "intake/AutomationService.h"
#include "intake/ExtensionState.h"
#include "intake/LocalServer.h"
#include "intake/ManagerIntakeTarget.h"
#include "intake/ShortcutActions.h"
#include "platform/LinuxFileManager.h"
#include "platform/LinuxNotifier.h"
#include "platform/LogindPowerControl.h"
#include "platform/LogindSleepInhibitor.h"
#include "platform/StorageInfoDiskSpace.h"
#include "platform/SystemReachability.h"
#include "platform/XdgAutostart.h"

#include <QObject>
#include <QUrl>

class Prompter;
class QualityAsker;

// Builds the long-lived objects of the running program, starts them in order,
// routes opened links and files to the download manager, and takes everything
// down again when the program quits.
class AppDelegate final : public QObject
{
    Q_OBJECT

public:
    // `qualityAsker` asks about new videos; without one they start with their defaults.
    explicit AppDelegate(Prompter& prompter, QualityAsker* qualityAsker = nullptr, QObject* parent = nullptr);
    Q_DISABLE_COPY_MOVE(AppDelegate)

    static QString settingsPath();

    AppSettings& settings() { return m_settings; }
    DownloadManager& manager() { return m_manager; }
    IntakeTarget& intake() { return m_intake; }
    Notifier& notifier() { return m_notifier; }
    const Paths& paths() const { return m_paths; }
    FileManager& fileManager() { return m_fileManager; }
    Clock& clock() { return m_clock; }
    ExtensionState& extensionState() { return m_extensionState; }
    const LocalServer& captureServer() const { return m_captureServer; }
    ComponentManager& components() { return m_components; }
    const Diagnostics& diagnostics() const { return m_diagnostics; }
    bool isBooted() const { return m_booted; }

    QCoro::Task<> start();
    // Asking the video tools for their versions runs two programs, which would compete
    // with drawing the first window; a start that shows one holds them until it is
    // on screen. Releasing runs what was held, once.
    void holdToolChecks();
    void releaseToolChecks();
    // A vexlo:// or magnet: link, or a local .torrent/.metalink file. Whatever
    // arrives before the download manager has booted waits for it, in order.
    QCoro::Task<std::optional<AddOutcome>> handle(QUrl url);
    // Every link in text typed or pasted on a command line, once the manager has booted.
    QCoro::Task<QList<DownloadManager::LinkAdded>> addText(QString text, AddRequest base);
    // Returns at once after the boot, and when it is over otherwise.
    QCoro::Task<> waitForBoot();
    void shutdown();

signals:
    void booted();
    // Someone asked for the main window (vexlo://open).
    void showMainRequested();
    void quitRequested();

private:
    // A link from a browser extension; links that come before the boot wait for it.
    QCoro::Task<bool> addCaptured(AddRequest request);
    void checkTools();

    EventLoopClock m_clock;
    XdgAutostart m_loginItem;
    AppSettings m_settings;
    Paths m_paths;
    LinuxFileManager m_fileManager;
    LinuxNotifier m_notifier;
    LogindSleepInhibitor m_sleepInhibitor;
    StorageInfoDiskSpace m_diskSpace;
    LogindPowerControl m_power;
    SystemReachability m_reachability;
    NetworkMonitor m_network;
    DownloadManager m_manager;
    ComponentManager m_components;
    Diagnostics m_diagnostics;
    ManagerIntakeTarget m_intake;
    ShortcutActions m_shortcutActions;
    AutomationService m_automation;
    ExtensionState m_extensionState;
    // Last, so that it stops taking links before the manager it hands them to goes.
    LocalServer m_captureServer;
    bool m_booted = false;
    bool m_toolsPrepared = false;
    bool m_toolChecksHeld = false;
};
