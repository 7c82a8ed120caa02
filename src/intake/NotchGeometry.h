#pragma once

#include <QRect>

// Where the drop zone's parts sit on a screen without a camera housing, in the
// screen's own coordinates (origin at the top left).
namespace NotchGeometry {

inline constexpr QSize panelSize {520, 260};

// The panel, flush with the top edge and centred.
QRect panel(const QRect& screen);
// Where resting the pointer opens the list of downloads.
QRect hotStrip(const QRect& screen);
// The list of downloads stays open while the pointer is inside this.
QRect statusArea(const QRect& screen);

} // namespace NotchGeometry
