#pragma once

#include <QByteArray>

#include <sys/types.h>

// A private Xvfb for one test program, started before the QGuiApplication so that
// Qt's xcb plugin connects to it. DISPLAY points at it and WAYLAND_DISPLAY is
// cleared while it runs; it ends with the object.
class XvfbServer
{
public:
    XvfbServer();
    ~XvfbServer();
    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;

    bool isRunning() const { return !m_display.isEmpty(); }
    QByteArray display() const { return m_display; }

private:
    pid_t m_pid = -1;
    QByteArray m_display;
};
