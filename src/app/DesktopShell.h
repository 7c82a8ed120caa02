#pragma once

#include "app/DropZone.h"
#include "app/MenuBarPresenter.h"
#include "app/WindowManager.h"
#include "core/Clock.h"
#include "engines/updates/UpdaterController.h"
#include "platform/desktop/Compositing.h"
#include "platform/desktop/QtClipboard.h"
#include "ui/AppContext.h"
#include "ui/MenuBarModel.h"

#include <QObject>
#include <QQmlEngine>

#include <memory>

class AppDelegate;
class ClipboardWatcher;
class QmlPrompter;

// The windows of a desktop session: the QML engine and its view models, the
// window manager, the dialogs of the prompter, the tray item and its panel, the
// drop zone, and what happens when Vexlo has no tray icon to be found by.
class DesktopShell final : public QObject
{
    Q_OBJECT

public:
    // The panel offers the links `watcher` keeps waiting; without one it never does.
    DesktopShell(AppDelegate& delegate, QmlPrompter& prompter, ClipboardWatcher* watcher, QObject* parent = nullptr);
    Q_DISABLE_COPY_MOVE(DesktopShell)
    ~DesktopShell() override;

    // Vexlo lives in the tray; with no system tray to open it from at start, the
    // main window shows at once as well. The first start that completes shows the
    // tour. The drop zone follows its setting from now on.
    void start(bool trayAvailable);

    WindowManager& windows() { return m_windows; }
    MenuBarPresenter& menuBar() { return m_menuBar; }
    DropZone& dropZone() { return m_dropZone; }
    QQmlEngine& engine() { return m_engine; }
    AppContext& context() { return m_context; }

    // Where window frames are kept between runs.
    static QString stateFile();

private:
    void windowClosed(const QString& id);
    // The main window at start, with the tool checks held until its first frame.
    void showMainFirst();
    void showTourOnFirstStart();

    AppDelegate& m_delegate;
    QtClipboard m_clipboard;
    QQmlEngine m_engine;
    // Before the context, which hands it to the About pane.
    UpdaterController m_updater;
    AppContext m_context;
    WindowManager m_windows;
    MenuBarModel m_panelModel;
    std::unique_ptr<Compositing> m_compositing;
    MenuBarPresenter m_menuBar;
    // After the engine, which its window needs while it lasts.
    DropZone m_dropZone;
    bool m_trayAvailable = true;
    bool m_toldStillRunning = false;
    ScheduledWork m_toolCheckLimit;
};
