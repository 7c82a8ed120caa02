#pragma once

#include <QKeyCombination>
#include <QString>

#include <functional>

// One system-wide key combination delivered to this application whatever window
// has the focus.
class HotkeyGrabber
{
public:
    virtual ~HotkeyGrabber() = default;

    // False where the desktop offers no way to grab keys (a Wayland session, no display).
    virtual bool isAvailable() const = 0;
    // Why isAvailable() is false, for the log and the settings pane.
    virtual QString unavailableReason() const = 0;
    // Replaces any earlier grab; `pressed` runs on the main thread at each press.
    // False when the combination cannot be had, for example because another
    // program holds it.
    virtual bool grab(QKeyCombination keys, std::function<void()> pressed) = 0;
    virtual void release() = 0;
    virtual bool isGrabbed() const = 0;
};
