#pragma once

#include "intake/NotchDropController.h"
#include "platform/desktop/X11DragMonitor.h"

#include <QObject>

class AppSettings;
class Clock;
class DownloadManager;
class QQmlEngine;

// The drop zone of a desktop session: the X11 drag monitor and the controller
// with its island window, on or off with the `notchDropEnabled` setting.
class DropZone final : public QObject
{
    Q_OBJECT

public:
    DropZone(const AppSettings& settings, DownloadManager& manager, Clock& clock, QQmlEngine& engine,
        QObject* parent = nullptr);
    Q_DISABLE_COPY_MOVE(DropZone)

    // From now on the drop zone follows its setting.
    void start();

    NotchDropController& controller() { return m_controller; }

private:
    void follow();

    const AppSettings& m_settings;
    X11DragMonitor m_monitor;
    NotchDropController m_controller;
};
