#pragma once

#include <xcb/xcb.h>

// The X server connection of Qt's own windows, for asking of them what Qt has no
// API for. None outside X11.
namespace QtX11Connection {

xcb_connection_t* get();

} // namespace QtX11Connection
