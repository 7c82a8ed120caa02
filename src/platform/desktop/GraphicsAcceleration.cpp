#include "platform/desktop/GraphicsAcceleration.h"

#include "platform/desktop/QtX11Connection.h"

#include <QDir>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

bool serverHas(xcb_connection_t* connection, const char* extension)
{
    const xcb_query_extension_cookie_t cookie
        = xcb_query_extension(connection, static_cast<uint16_t>(std::strlen(extension)), extension);
    const std::unique_ptr<xcb_query_extension_reply_t, decltype(&std::free)> reply(
        xcb_query_extension_reply(connection, cookie, nullptr), &std::free);
    return reply && reply->present;
}

bool hasRenderNode()
{
    return !QDir(QStringLiteral("/dev/dri")).entryList({QStringLiteral("renderD*")}, QDir::System).isEmpty();
}

} // namespace

namespace GraphicsAcceleration {

bool available()
{
    // NVIDIA's own driver offers neither DRI extension but a GLX of its own.
    if (xcb_connection_t* connection = QtX11Connection::get())
        return serverHas(connection, "DRI3") || serverHas(connection, "DRI2") || serverHas(connection, "NV-GLX");
    return hasRenderNode();
}

} // namespace GraphicsAcceleration
