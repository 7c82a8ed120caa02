#include "app/PanelPlacement.h"

#include <algorithm>
#include <cmath>

namespace PanelPlacement {

namespace {

// The top edge moved as little as needed to bring the whole frame inside `available`.
int keptInside(int top, int height, const QRect& available)
{
    const int lowest = available.y() + available.height() - height;
    return std::max(available.y(), std::min(top, lowest));
}

} // namespace

int fittedHeight(qreal contentHeight)
{
    if (!(contentHeight > 0))
        return minimumHeight;
    return std::clamp(int(std::ceil(contentHeight)), minimumHeight, maximumHeight);
}

Placement place(const QRect& anchor, const QRect& available, int height)
{
    const int right = available.x() + available.width();
    const int centred = anchor.x() + anchor.width() / 2 - width / 2;
    const int x = std::min(right - width - edgeMargin, std::max(centred, available.x() + edgeMargin));
    const bool below = anchor.center().y() < available.center().y();
    const int top = below ? anchor.y() + anchor.height() + iconGap : anchor.y() - iconGap - height;
    return {QRect(x, keptInside(top, height, available), width, height), below};
}

QRect refit(const Placement& placement, const QRect& available, int height)
{
    const QRect& frame = placement.frame;
    const int top = placement.below ? frame.y() : frame.y() + frame.height() - height;
    return QRect(frame.x(), keptInside(top, height, available), frame.width(), height);
}

} // namespace PanelPlacement
