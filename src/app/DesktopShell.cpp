#include "app/DesktopShell.h"

#include "app/AppDelegate.h"
#include "intake/ClipboardWatcher.h"
#include "ui/QmlPrompter.h"
#include "ui/UiModule.h"

#include <QCoreApplication>
#include <QQuickWindow>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr std::chrono::seconds toolCheckPatience {10};

} // namespace

DesktopShell::DesktopShell(AppDelegate& delegate, QmlPrompter& prompter, ClipboardWatcher* watcher, QObject* parent)
    : QObject(parent)
    , m_delegate(delegate)
    , m_updater(prompter)
    , m_context(UiServices {delegate.manager(), delegate.settings(), delegate.paths(), prompter, m_clipboard,
                            delegate.fileManager(), delegate.clock(), &delegate.extensionState(),
                            &delegate.captureServer(), &m_updater})
    , m_windows(m_engine, delegate.settings(), stateFile())
    , m_panelModel(m_context, watcher, &delegate.components())
    , m_compositing(Compositing::ofThisDesktop())
    , m_menuBar(m_engine, m_context, m_panelModel, m_updater, *m_compositing)
    , m_dropZone(delegate.settings(), delegate.manager(), delegate.clock(), m_engine)
{
    m_context.setComponents(&delegate.components());
    UiModule::prepare(m_engine);
    prompter.attach(m_engine, delegate.clock());
    connect(&m_engine, &QQmlEngine::quit, QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
    connect(&delegate, &AppDelegate::showMainRequested, &m_windows, &WindowManager::showMain);
    connect(&m_context, &AppContext::windowRequested, this, [this](const QString& id, const QString& detail) {
        if (id == u"add"_s)
            m_windows.showAdd(detail);
        else if (id == u"settings"_s)
            m_windows.showSettings(detail);
        else
            m_windows.show(id);
    });
    connect(&m_windows, &WindowManager::windowClosed, this, &DesktopShell::windowClosed);
    connect(&m_menuBar, &MenuBarPresenter::quitRequested, QCoreApplication::instance(), &QCoreApplication::quit,
            Qt::QueuedConnection);
    // Copied links that wait for a decision are offered in the panel, tray or not.
    if (watcher)
        connect(watcher, &ClipboardWatcher::confirmationRequested, &m_menuBar, &MenuBarPresenter::show);
}

DesktopShell::~DesktopShell() = default;

QString DesktopShell::stateFile()
{
    return Paths::support() + u"/windows.ini"_s;
}

void DesktopShell::start(bool trayAvailable)
{
    m_trayAvailable = trayAvailable;
    // A tray that comes up after Vexlo (a panel still starting with the session)
    // takes the icon then.
    m_menuBar.install();
    m_dropZone.start();
    if (!trayAvailable)
        showMainFirst();
    connect(&m_delegate, &AppDelegate::booted, this, &DesktopShell::showTourOnFirstStart);
}

void DesktopShell::showMainFirst()
{
    QQuickWindow* window = m_windows.showMain();
    if (!window)
        return;
    m_delegate.holdToolChecks();
    // Swapped on the render thread; queued, it arrives once the GUI thread is free again.
    connect(window, &QQuickWindow::frameSwapped, this, [this] { m_delegate.releaseToolChecks(); },
            Qt::SingleShotConnection);
    // A window that never draws (closed at once, or never exposed) holds them no longer than this.
    m_toolCheckLimit = m_delegate.clock().schedule(toolCheckPatience, [this] { m_delegate.releaseToolChecks(); });
}

void DesktopShell::showTourOnFirstStart()
{
    AppSettings& settings = m_delegate.settings();
    if (settings.onboarded())
        return;
    settings.setOnboarded();
    m_windows.showOnboarding();
}

void DesktopShell::windowClosed(const QString& id)
{
    if (id != u"main"_s || m_trayAvailable || m_toldStillRunning)
        return;
    // Without a tray icon nothing shows that Vexlo still runs: say so, once.
    m_toldStillRunning = true;
    m_delegate.notifier().post({u"still-running"_s, tr("Vexlo keeps running"),
                                tr("Your downloads go on. To open the window again, start Vexlo from the "
                                   "applications menu or choose Open Vexlo there."),
                                {}});
}
