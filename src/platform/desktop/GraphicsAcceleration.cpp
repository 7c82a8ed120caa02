#include "platform/desktop/GraphicsAcceleration.h"

#include "platform/desktop/QtX11Connection.h"

#include <QDir>

#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <vector>

namespace {

// Asks for all of them before reading any answer: one round trip to the server, not
// one each, which counts on a remote display.
bool serverHasAny(xcb_connection_t* connection, std::initializer_list<const char*> extensions)
{
    std::vector<xcb_query_extension_cookie_t> cookies;
    for (const char* extension : extensions)
        cookies.push_back(xcb_query_extension(connection, static_cast<uint16_t>(std::strlen(extension)), extension));
    bool found = false;
    for (const xcb_query_extension_cookie_t cookie : cookies) {
        const std::unique_ptr<xcb_query_extension_reply_t, decltype(&std::free)> reply(
            xcb_query_extension_reply(connection, cookie, nullptr), &std::free);
        found = found || (reply && reply->present);
    }
    return found;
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
        return serverHasAny(connection, {"DRI3", "DRI2", "NV-GLX"});
    return hasRenderNode();
}

} // namespace GraphicsAcceleration
