#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <optional>

// Drags and the pointer anywhere on the desktop, as the drop zone needs them: told
// when they happen, never by asking over and over. Positions are in the desktop's
// own pixels.
class DragMonitor
{
public:
    // A drag some program began.
    struct Drag
    {
        // The data types the drag offers (MIME names, or X target names such as
        // UTF8_STRING); empty when the dragging program does not tell.
        QStringList types;
        // Its links, where the program hands them out before the drop (Qt programs
        // do not).
        QList<QUrl> urls;
    };

    struct Listener
    {
        std::function<void(const Drag&)> dragStarted;
        // The mouse button that carried the drag was let go.
        std::function<void()> dragEnded;
        // The pointer came into the hot strip (true) or left it (false).
        std::function<void(bool inside)> hotStripCrossed;
    };

    virtual ~DragMonitor() = default;

    // False where the desktop does not let one program see another's drags (a
    // Wayland session, no display).
    virtual bool isAvailable() const = 0;
    // Why isAvailable() is false, for the log and the settings pane.
    virtual QString unavailableReason() const = 0;

    // Reports to `listener` until stop(); on the main thread.
    virtual void start(Listener listener) = 0;
    virtual void stop() = 0;
    // Where the pointer counts as resting at the top of the screen; empty for nowhere.
    virtual void setHotStrip(const QRect& strip) = 0;
    // Where the pointer is now; none when it cannot be told.
    virtual std::optional<QPoint> pointer() const = 0;
};
