#include "intake/NotchGeometry.h"

namespace NotchGeometry {

namespace {

QRect centredAtTop(const QRect& screen, QSize size)
{
    // QRect's center() rounds down; the sum keeps an odd width centred the same way.
    const int left = screen.x() + (screen.width() - size.width()) / 2;
    return QRect(QPoint(left, screen.y()), size);
}

} // namespace

QRect panel(const QRect& screen)
{
    return centredAtTop(screen, panelSize);
}

QRect hotStrip(const QRect& screen)
{
    return centredAtTop(screen, QSize(190, 4));
}

QRect statusArea(const QRect& screen)
{
    // Down to the island's lower edge and a little beyond, so that the list stays
    // open while the pointer moves over it.
    return centredAtTop(screen, QSize(420, 201));
}

} // namespace NotchGeometry
