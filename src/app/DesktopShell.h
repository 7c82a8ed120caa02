#pragma once

#include "app/WindowManager.h"
#include "platform/desktop/QtClipboard.h"
#include "ui/AppContext.h"

#include <QObject>
#include <QQmlEngine>

class AppDelegate;
class QmlPrompter;

// The windows of a desktop session: the QML engine and its view models, the
// window manager, the dialogs of the prompter, and what happens when Vexlo has no
// tray icon to be found by.
class DesktopShell final : public QObject
{
    Q_OBJECT

public:
    DesktopShell(AppDelegate& delegate, QmlPrompter& prompter, QObject* parent = nullptr);
    Q_DISABLE_COPY_MOVE(DesktopShell)
    ~DesktopShell() override;

    // With no system tray to open it from, the main window shows at once.
    void start(bool trayAvailable);

    WindowManager& windows() { return m_windows; }
    QQmlEngine& engine() { return m_engine; }

    // Where window frames are kept between runs.
    static QString stateFile();

private:
    void windowClosed(const QString& id);

    AppDelegate& m_delegate;
    QtClipboard m_clipboard;
    QQmlEngine m_engine;
    AppContext m_context;
    WindowManager m_windows;
    bool m_trayAvailable = true;
    bool m_toldStillRunning = false;
};
