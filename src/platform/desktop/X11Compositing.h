#pragma once

#include "platform/desktop/Compositing.h"

#include <QByteArray>

struct xcb_connection_t;
class QSocketNotifier;

// A compositing manager on X11 owns the selection _NET_WM_CM_S<screen> (EWMH) for
// as long as it runs. The owner is asked once, and XFixes reports every change of
// owner afterwards, so nothing is polled. Uses a connection of its own; without an
// X display, or without XFixes, nothing composites.
class X11Compositing final : public Compositing
{
    Q_OBJECT

public:
    // `display` as in $DISPLAY; empty takes the environment's.
    explicit X11Compositing(const QByteArray& display = {}, QObject* parent = nullptr);
    Q_DISABLE_COPY_MOVE(X11Compositing)
    ~X11Compositing() override;

private:
    bool connectTo(const QByteArray& display);
    void readEvents();

    xcb_connection_t* m_connection = nullptr;
    quint8 m_xfixesEvent = 0;
    QSocketNotifier* m_notifier = nullptr;
};
