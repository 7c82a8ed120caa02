#include "platform/desktop/X11InputRegion.h"

#include "platform/desktop/QtX11Connection.h"

#include <QRect>
#include <QWindow>

#include <xcb/xfixes.h>

namespace X11InputRegion {

void restrictTo(QWindow& window, const QRect& area)
{
    // Qt's own connection has agreed on the XFixes version already, which the
    // server asks for before any other XFixes request.
    xcb_connection_t* connection = QtX11Connection::get();
    if (!connection)
        return;
    const QRect pixels(area.topLeft() * window.devicePixelRatio(), area.size() * window.devicePixelRatio());
    const xcb_rectangle_t rectangle {qint16(pixels.x()), qint16(pixels.y()), quint16(qMax(0, pixels.width())),
                                     quint16(qMax(0, pixels.height()))};
    const xcb_xfixes_region_t region = xcb_generate_id(connection);
    xcb_xfixes_create_region(connection, region, 1, &rectangle);
    xcb_xfixes_set_window_shape_region(connection, xcb_window_t(window.winId()), XCB_SHAPE_SK_INPUT, 0, 0, region);
    xcb_xfixes_destroy_region(connection, region);
    xcb_flush(connection);
}

} // namespace X11InputRegion
