#pragma once

class QRect;
class QWindow;

// Where a window takes the pointer, through its X11 input shape (XFixes). Drag
// sources look at the same shape to find the window under a drag, so the rest of
// the window lets drops through to the windows below as well as clicks.
namespace X11InputRegion {

// Only `area`, in the window's own coordinates, takes input. Does nothing outside
// X11.
void restrictTo(QWindow& window, const QRect& area);

} // namespace X11InputRegion
