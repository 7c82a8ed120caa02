#pragma once

#include "platform/DragMonitor.h"

#include <QObject>

#include <xcb/xcb.h>

class QSocketNotifier;

// Drags and the pointer on an X11 desktop, through a connection of its own and
// only from events, so that an idle desktop costs nothing:
// - a drag begins when a program takes the XDND selection (XFixes tells every
//   change of its owner); the drag's types are the selection's targets, and its
//   links are asked for when it offers text/uri-list;
// - the button release that ends it comes from XInput 2 raw events, which reach
//   a client whatever grab the dragging program holds, and are asked for only
//   while a drag is on;
// - the hot strip is a window without pixels (InputOnly) at the top edge whose
//   enter and leave events are the pointer crossing it. It takes the clicks that
//   land on those few pixels, as the island would.
// Wayland lets no program see another's drags: there the monitor is unavailable.
class X11DragMonitor final : public QObject, public DragMonitor
{
    Q_OBJECT

public:
    // `display` as in $DISPLAY; empty takes the environment's.
    explicit X11DragMonitor(const QByteArray& display = {}, QObject* parent = nullptr);
    Q_DISABLE_COPY_MOVE(X11DragMonitor)
    ~X11DragMonitor() override;

    bool isAvailable() const override { return m_connection != nullptr; }
    QString unavailableReason() const override { return m_unavailableReason; }
    void start(Listener listener) override;
    void stop() override;
    void setHotStrip(const QRect& strip) override;
    std::optional<QPoint> pointer() const override;

private:
    bool connectTo(const QByteArray& display);
    quint32 atom(const char* name) const;
    QString atomName(quint32 atom) const;
    // Our own answers are deleted once read, as the selection protocol asks.
    enum class Afterwards { Keep, Delete };
    QByteArray readProperty(quint32 window, quint32 property, quint32 type, Afterwards afterwards) const;
    void readEvents();
    void handle(const xcb_generic_event_t* event);
    void selectionOwnerChanged(quint32 owner);
    void selectionConverted(quint32 property);
    // Tells the listener of the drag once its types (and links) are known.
    void offer(Drag drag);
    void released();
    void watchRelease(bool watch);
    void raiseStrip();

    xcb_connection_t* m_connection = nullptr;
    QSocketNotifier* m_notifier = nullptr;
    QString m_unavailableReason;
    quint32 m_root = 0;
    quint8 m_xfixesEvent = 0;
    quint8 m_xinputOpcode = 0;
    // Asks for the drag's data and hears the answers; never shown.
    quint32 m_requestor = 0;
    quint32 m_strip = 0;
    bool m_stripMapped = false;
    quint32 m_xdndSelection = 0;
    quint32 m_targets = 0;
    quint32 m_uriList = 0;
    quint32 m_transfer = 0;
    Listener m_listener;
    bool m_started = false;
    // From the selection's new owner until the button is let go.
    bool m_dragOn = false;
    // The types are being asked for; a release meanwhile waits until they are told.
    bool m_awaitingTypes = false;
    bool m_releasedEarly = false;
    quint32 m_dragOwner = 0;
    // The conversion of the drag's data under way (TARGETS or text/uri-list).
    quint32 m_asked = 0;
    QStringList m_dragTypes;
};
