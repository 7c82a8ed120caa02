#include "app/MenuBarPresenter.h"

#include "core/DownloadManager.h"
#include "engines/updates/UpdaterController.h"
#include "platform/desktop/Compositing.h"
#include "platform/desktop/X11TaskbarHint.h"
#include "ui/AppContext.h"
#include "ui/Fmt.h"
#include "ui/MenuBarModel.h"
#include "ui/QmlFiles.h"

#include <QCursor>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPropertyAnimation>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QScreen>
#include <QSurfaceFormat>
#include <QTimer>

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int fadeInMs = 140;
constexpr int fadeOutMs = 100;
// A click on the icon arrives this long after the focus left the panel for it.
constexpr qint64 sameClickMs = 300;

} // namespace

MenuBarPresenter::MenuBarPresenter(QQmlEngine& engine, AppContext& context, MenuBarModel& panelModel,
                                   UpdaterController& updater, const Compositing& compositing, QObject* parent)
    : QObject(parent)
    , m_engine(engine)
    , m_context(context)
    , m_panelModel(panelModel)
    , m_updater(updater)
    , m_compositing(compositing)
    , m_idleIcon(u":/vexlo/icons/vexlo-tray-idle.svg"_s)
    , m_activeIcon(u":/vexlo/icons/vexlo-tray-active.svg"_s)
{
    buildMenu();
    m_tray.setContextMenu(&m_menu);
    connect(&m_tray, &QSystemTrayIcon::activated, this, &MenuBarPresenter::trayActivated);
    connect(&compositing, &Compositing::activeChanged, this, [this](bool active) {
        if (m_panel)
            m_panel->setProperty("translucent", active);
    });
    connect(context.manager(), &DownloadManager::totalsChanged, this,
            [this] { updateItem(m_context.manager()->totalDownloadSpeed()); });
    updateItem(context.manager()->totalDownloadSpeed());
}

MenuBarPresenter::~MenuBarPresenter()
{
    // The panel hides as it goes: nothing here is to hear of it any more.
    if (m_panel) {
        m_panel->removeEventFilter(this);
        m_panel->disconnect(this);
    }
}

void MenuBarPresenter::install()
{
    m_tray.show();
}

void MenuBarPresenter::buildMenu()
{
    m_menu.addAction(tr("Open Vexlo"), this, [this] { m_context.showWindow(u"main"_s); });
    m_menu.addAction(tr("Open Downloads Folder"), this, [this] { m_context.actions()->openBaseFolder(); });
    m_menu.addSeparator();
    m_menu.addAction(tr("Pause All"), this, [this] { m_context.actions()->pauseAll(); });
    m_menu.addAction(tr("Resume All"), this, [this] { m_context.actions()->resumeAll(); });
    m_menu.addSeparator();
    m_menu.addAction(tr("Check for Updates…"), this, [this] { m_updater.checkForUpdates(); });
    QAction* settings = m_menu.addAction(tr("Settings…"), this, [this] { m_context.showWindow(u"settings"_s); });
    settings->setShortcut(QKeySequence(tr("Ctrl+,")));
    m_menu.addSeparator();
    QAction* quit = m_menu.addAction(tr("Quit Vexlo"), this, &MenuBarPresenter::quitRequested);
    quit->setShortcut(QKeySequence(tr("Ctrl+Q")));
}

void MenuBarPresenter::trayActivated(QSystemTrayIcon::ActivationReason reason)
{
    switch (reason) {
    case QSystemTrayIcon::Trigger:
        // Ctrl and a click is a right click for those who have one button.
        if (QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ControlModifier)) {
            close();
            m_menu.popup(QCursor::pos());
        } else if (isPanelOpen())
            close();
        else if (!m_closedByItself.isValid() || m_closedByItself.elapsed() > sameClickMs)
            show();
        break;
    case QSystemTrayIcon::Context:
        // The tray shows the menu itself.
        close();
        break;
    case QSystemTrayIcon::DoubleClick:
    case QSystemTrayIcon::MiddleClick:
    case QSystemTrayIcon::Unknown:
        break;
    }
}

void MenuBarPresenter::updateItem(qint64 bytesPerSecond)
{
    const bool active = bytesPerSecond > 0;
    const QIcon& wanted = icon(active);
    if (m_tray.icon().cacheKey() != wanted.cacheKey())
        m_tray.setIcon(wanted);
    // A tray item has no title on Linux: the speed goes in the tooltip. The totals
    // come with every poll; a tray host hears only of real changes.
    const QString tip = active ? tr("Vexlo · %1").arg(Fmt::speed(bytesPerSecond)) : tr("Vexlo");
    if (m_tray.toolTip() != tip)
        m_tray.setToolTip(tip);
}

QQuickWindow* MenuBarPresenter::panel() const
{
    return m_panel.get();
}

QQuickWindow* MenuBarPresenter::ensurePanel()
{
    if (m_panel)
        return m_panel.get();
    QQmlComponent component(&m_engine, QmlFiles::url(u"Panel/MenuBarPanel.qml"_s));
    std::unique_ptr<QObject> made(
        component.isReady()
            ? component.createWithInitialProperties({{u"menuModel"_s, QVariant::fromValue(&m_panelModel)},
                                                     {u"translucent"_s, m_compositing.isActive()}})
            : nullptr);
    auto* window = qobject_cast<QQuickWindow*>(made.get());
    if (!window) {
        qWarning("Vexlo: the tray panel could not be made: %s", qPrintable(component.errorString()));
        return nullptr;
    }
    made.release();
    m_panel.reset(window);
    // Made with an alpha channel whatever the compositor does now, so that it can take
    // either form at any time: without a compositor the square form has no
    // transparent pixel to show black.
    QSurfaceFormat format = window->format();
    format.setAlphaBufferSize(8);
    window->setFormat(format);
    window->resize(PanelPlacement::width, PanelPlacement::initialHeight);
    X11TaskbarHint::setShownInTaskbar(*window, false);
    window->installEventFilter(this);
    connect(window, SIGNAL(dismissRequested()), this, SLOT(close()));
    connect(window, SIGNAL(fittingHeightChanged()), this, SLOT(refit()), Qt::QueuedConnection);
    connect(window, &QWindow::activeChanged, this, [this] {
        if (!m_panel->isActive())
            panelDeactivated();
    });
    connect(window, &QWindow::visibleChanged, this, [this](bool visible) {
        if (!visible)
            panelHidden();
    });
    return window;
}

bool MenuBarPresenter::isPanelOpen() const
{
    return m_panel && m_panel->isVisible() && !m_closing;
}

void MenuBarPresenter::show()
{
    QQuickWindow* window = ensurePanel();
    if (!window)
        return;
    if (isPanelOpen()) {
        window->raise();
        window->requestActivate();
        return;
    }
    if (m_fade)
        m_fade->stop();
    m_closing = false;
    const QRect at = anchor();
    const QRect available = availableArea(at);
    m_placement = PanelPlacement::place(at, available, PanelPlacement::fittedHeight(contentHeight()));
    window->setGeometry(m_placement.frame);
    window->setOpacity(0);
    window->show();
    window->raise();
    window->requestActivate();
    auto* fade = new QPropertyAnimation(window, "opacity", window);
    fade->setDuration(fadeInMs);
    fade->setEndValue(1.0);
    fade->start(QAbstractAnimation::DeleteWhenStopped);
    m_fade = fade;
}

void MenuBarPresenter::close()
{
    if (!isPanelOpen())
        return;
    m_closing = true;
    m_panel->setMouseGrabEnabled(false);
    if (m_fade)
        m_fade->stop();
    auto* fade = new QPropertyAnimation(m_panel.get(), "opacity", m_panel.get());
    fade->setDuration(fadeOutMs);
    fade->setEndValue(0.0);
    connect(fade, &QPropertyAnimation::finished, m_panel.get(), &QWindow::hide);
    fade->start(QAbstractAnimation::DeleteWhenStopped);
    m_fade = fade;
}

void MenuBarPresenter::panelHidden()
{
    m_closing = false;
    if (m_fade)
        m_fade->stop();
    m_panel->setMouseGrabEnabled(false);
}

void MenuBarPresenter::panelDeactivated()
{
    // The focus may only pass through another window of Vexlo's: look again once
    // the events of the change are handled.
    QTimer::singleShot(0, this, [this] {
        if (isPanelOpen() && !m_panel->isActive())
            closeByItself();
    });
}

void MenuBarPresenter::closeByItself()
{
    m_closedByItself.start();
    close();
}

void MenuBarPresenter::refit()
{
    if (!isPanelOpen())
        return;
    const int height = PanelPlacement::fittedHeight(contentHeight());
    if (std::abs(height - m_panel->height()) <= 1)
        return;
    m_placement.frame = PanelPlacement::refit(m_placement, availableArea(m_placement.frame), height);
    m_panel->setGeometry(m_placement.frame);
}

qreal MenuBarPresenter::contentHeight() const
{
    return m_panel ? m_panel->property("fittingHeight").toReal() : 0;
}

QRect MenuBarPresenter::anchor() const
{
    // A StatusNotifierItem host does not tell where the icon is; the pointer that
    // just clicked it is near.
    const QRect icon = m_tray.geometry();
    if (icon.isValid() && !icon.isEmpty())
        return icon;
    return QRect(QCursor::pos(), QSize(1, 1));
}

QRect MenuBarPresenter::availableArea(const QRect& anchor) const
{
    const QScreen* screen = QGuiApplication::screenAt(anchor.center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(QPoint(), QSize(1920, 1080));
}

bool MenuBarPresenter::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_panel.get())
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Expose:
        // While open, the panel holds the pointer so that a click anywhere else is
        // seen and closes it. Without grabs (Wayland) losing the focus does that.
        if (isPanelOpen() && m_panel->isExposed())
            m_panel->setMouseGrabEnabled(true);
        break;
    case QEvent::MouseButtonPress: {
        const auto* press = static_cast<QMouseEvent*>(event);
        if (!QRect(QPoint(), m_panel->size()).contains(press->position().toPoint())) {
            closeByItself();
            return true;
        }
        break;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
