#pragma once

#include "core/AppSettings.h"
#include "core/DownloadManager.h"
#include "core/EventLoopClock.h"
#include "engines/support/Paths.h"
#include "platform/XdgAutostart.h"

#include <QObject>

// Builds the long-lived objects of the running program, starts them in order and
// takes them down again when the program quits.
class AppDelegate final : public QObject
{
    Q_OBJECT

public:
    explicit AppDelegate(QObject* parent = nullptr);
    Q_DISABLE_COPY_MOVE(AppDelegate)

    static QString settingsPath();

    AppSettings& settings() { return m_settings; }

    QCoro::Task<> start();
    // Saves the list at once; called when the program is about to quit.
    void shutdown();

private:
    EventLoopClock m_clock;
    XdgAutostart m_loginItem;
    AppSettings m_settings;
    Paths m_paths;
    DownloadManager m_manager;
};
