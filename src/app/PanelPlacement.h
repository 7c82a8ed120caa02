#pragma once

#include <QRect>

// Where the tray panel goes: beside its tray icon, on the side of the screen the
// icon is not on, centred on it where the screen allows, and always inside the
// screen's available area.
namespace PanelPlacement {

inline constexpr int width = 272;
inline constexpr int minimumHeight = 110;
inline constexpr int maximumHeight = 440;
inline constexpr int initialHeight = 200;
// Between the panel and the screen's side edges, and between the panel and its icon.
inline constexpr int edgeMargin = 8;
inline constexpr int iconGap = 6;

// The panel's height for content of `contentHeight`; the minimum when the content
// has not reported one yet.
int fittedHeight(qreal contentHeight);

struct Placement
{
    QRect frame;
    // Whether the panel hangs below its icon (a tray at the top of the screen) or
    // stands above it.
    bool below = true;
};

// `anchor` is the icon's frame, or a 1 × 1 rectangle at the pointer when the tray
// does not say where its icon is.
Placement place(const QRect& anchor, const QRect& available, int height);

// The frame for a new height while the panel is open: the edge facing the icon stays.
QRect refit(const Placement& placement, const QRect& available, int height);

} // namespace PanelPlacement
