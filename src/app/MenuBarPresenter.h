#pragma once

#include "app/PanelPlacement.h"

#include <QElapsedTimer>
#include <QIcon>
#include <QMenu>
#include <QObject>
#include <QPointer>
#include <QSystemTrayIcon>

#include <memory>

class AppContext;
class Compositing;
class MenuBarModel;
class QPropertyAnimation;
class QQmlEngine;
class QQuickWindow;
class UpdaterController;

// Vexlo's tray item and its panel. The icon turns active while anything downloads
// and the tooltip gives the total speed; a left click opens or closes the panel
// beside the icon, a right click shows the menu. The panel closes on Escape, on a
// click anywhere else and when it loses the focus. Where a compositor draws the
// desktop the panel is rounded and see-through; elsewhere it is a plain square, and
// it changes form when a compositor starts or stops.
class MenuBarPresenter final : public QObject
{
    Q_OBJECT

public:
    MenuBarPresenter(QQmlEngine& engine, AppContext& context, MenuBarModel& panelModel, UpdaterController& updater,
                     const Compositing& compositing, QObject* parent = nullptr);
    Q_DISABLE_COPY_MOVE(MenuBarPresenter)
    ~MenuBarPresenter() override;

    // The item shows in the tray from now on and follows the total speed.
    void install();

    // Opens the panel by the tray icon, or by the pointer when the tray does not
    // say where its icon is. An open panel just comes forward.
    void show();
    bool isPanelOpen() const;

    QSystemTrayIcon& trayIcon() { return m_tray; }
    QMenu& menu() { return m_menu; }
    // None until the panel first opens; it is kept from then on.
    QQuickWindow* panel() const;
    const QIcon& icon(bool active) const { return active ? m_activeIcon : m_idleIcon; }

public slots:
    void close();

signals:
    // "Quit Vexlo" in the menu.
    void quitRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void refit();

private:
    void buildMenu();
    void trayActivated(QSystemTrayIcon::ActivationReason reason);
    void updateItem(qint64 bytesPerSecond);
    QQuickWindow* ensurePanel();
    QRect anchor() const;
    QRect availableArea(const QRect& anchor) const;
    qreal contentHeight() const;
    void panelDeactivated();
    // Closed by a click elsewhere or by the focus going elsewhere.
    void closeByItself();
    void panelHidden();

    QQmlEngine& m_engine;
    AppContext& m_context;
    MenuBarModel& m_panelModel;
    UpdaterController& m_updater;
    const Compositing& m_compositing;
    QIcon m_idleIcon;
    QIcon m_activeIcon;
    QSystemTrayIcon m_tray;
    QMenu m_menu;
    std::unique_ptr<QQuickWindow> m_panel;
    PanelPlacement::Placement m_placement;
    QPointer<QPropertyAnimation> m_fade;
    bool m_closing = false;
    // A click on the icon that closed the panel by taking the focus must not open
    // it again at once.
    QElapsedTimer m_closedByItself;
};
