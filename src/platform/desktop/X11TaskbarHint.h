#pragma once

class QWindow;

// Whether a window has an entry in the task bar, through the window manager's
// skip-taskbar state (EWMH). Does nothing outside X11.
namespace X11TaskbarHint {

void setShownInTaskbar(QWindow& window, bool shown);

} // namespace X11TaskbarHint
