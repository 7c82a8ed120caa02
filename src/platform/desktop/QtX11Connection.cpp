#include "platform/desktop/QtX11Connection.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

namespace QtX11Connection {

xcb_connection_t* get()
{
    if (QGuiApplication::platformName() != QLatin1StringView("xcb"))
        return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

} // namespace QtX11Connection
