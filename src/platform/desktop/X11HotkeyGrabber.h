#pragma once

#include "platform/HotkeyGrabber.h"

#include <QList>
#include <QObject>

struct xcb_connection_t;
class QSocketNotifier;

// A key grab on the X server's root window (XGrabKey), through a connection of
// its own so that it works whatever Qt platform plugin draws the windows. The
// grab is repeated with Caps Lock and Num Lock on, which X counts as modifiers.
// Wayland offers no such grab: in a Wayland session, or without an X display, the
// grabber is unavailable.
class X11HotkeyGrabber final : public QObject, public HotkeyGrabber
{
    Q_OBJECT

public:
    // `display` as in $DISPLAY; empty takes the environment's.
    explicit X11HotkeyGrabber(const QByteArray& display = {}, QObject* parent = nullptr);
    Q_DISABLE_COPY_MOVE(X11HotkeyGrabber)
    ~X11HotkeyGrabber() override;

    bool isAvailable() const override { return m_connection != nullptr; }
    QString unavailableReason() const override { return m_unavailableReason; }
    // Letters and digits with any of Ctrl, Alt, Shift and Meta.
    bool grab(QKeyCombination keys, std::function<void()> pressed) override;
    void release() override;
    bool isGrabbed() const override { return !m_grabs.isEmpty(); }

private:
    struct Grab
    {
        quint8 keycode;
        quint16 modifiers;
    };

    QList<quint8> keycodesFor(quint32 keysym) const;
    quint16 numLockMask() const;
    void readEvents();

    xcb_connection_t* m_connection = nullptr;
    quint32 m_root = 0;
    QSocketNotifier* m_notifier = nullptr;
    QString m_unavailableReason;
    QList<Grab> m_grabs;
    std::function<void()> m_pressed;
    // X repeats a held key as release-press pairs with one timestamp.
    quint32 m_lastReleaseTime = 0;
};
