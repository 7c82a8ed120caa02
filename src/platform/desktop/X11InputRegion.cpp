#include "platform/desktop/X11InputRegion.h"

#include <QGuiApplication>
#include <QRect>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xfixes.h>

namespace X11InputRegion {

void restrictTo(QWindow& window, const QRect& area)
{
    if (QGuiApplication::platformName() != QLatin1StringView("xcb"))
        return;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return;
    // Qt's own connection has agreed on the XFixes version already, which the
    // server asks for before any other XFixes request.
    xcb_connection_t* connection = x11->connection();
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
