#include "platform/desktop/X11Compositing.h"

#include <QSocketNotifier>

#include <xcb/xcb.h>
#include <xcb/xfixes.h>

#include <cstdlib>
#include <memory>

namespace {

struct FreeDeleter
{
    void operator()(void* p) const { std::free(p); }
};
template<class T> using XcbReply = std::unique_ptr<T, FreeDeleter>;

} // namespace

X11Compositing::X11Compositing(const QByteArray& display, QObject* parent)
    : Compositing(false, parent)
{
    if (!connectTo(display.isEmpty() ? qgetenv("DISPLAY") : display) && m_connection) {
        xcb_disconnect(m_connection);
        m_connection = nullptr;
    }
}

X11Compositing::~X11Compositing()
{
    if (m_connection)
        xcb_disconnect(m_connection);
}

bool X11Compositing::connectTo(const QByteArray& display)
{
    if (display.isEmpty())
        return false;
    int screenNumber = 0;
    m_connection = xcb_connect(display.constData(), &screenNumber);
    if (xcb_connection_has_error(m_connection))
        return false;
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(m_connection));
    for (int i = 0; i < screenNumber && screens.rem > 0; ++i)
        xcb_screen_next(&screens);
    if (screens.rem == 0)
        return false;
    const xcb_query_extension_reply_t* xfixes = xcb_get_extension_data(m_connection, &xcb_xfixes_id);
    if (!xfixes || !xfixes->present)
        return false;
    m_xfixesEvent = xfixes->first_event;
    // XFixes answers nothing until the client says which version it speaks.
    XcbReply<xcb_xfixes_query_version_reply_t>(xcb_xfixes_query_version_reply(
        m_connection, xcb_xfixes_query_version(m_connection, XCB_XFIXES_MAJOR_VERSION, XCB_XFIXES_MINOR_VERSION),
        nullptr));

    const QByteArray name = "_NET_WM_CM_S" + QByteArray::number(screenNumber);
    const XcbReply<xcb_intern_atom_reply_t> atom(xcb_intern_atom_reply(
        m_connection, xcb_intern_atom(m_connection, 0, quint16(name.size()), name.constData()), nullptr));
    if (!atom)
        return false;
    // Watching first and asking after: a change in between is then seen either way.
    xcb_xfixes_select_selection_input(m_connection, screens.data->root, atom->atom,
                                      XCB_XFIXES_SELECTION_EVENT_MASK_SET_SELECTION_OWNER
                                          | XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_WINDOW_DESTROY
                                          | XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_CLIENT_CLOSE);
    const XcbReply<xcb_get_selection_owner_reply_t> owner(
        xcb_get_selection_owner_reply(m_connection, xcb_get_selection_owner(m_connection, atom->atom), nullptr));
    if (!owner)
        return false;
    setActive(owner->owner != XCB_NONE);
    m_notifier = new QSocketNotifier(xcb_get_file_descriptor(m_connection), QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &X11Compositing::readEvents);
    // Events that came with the replies are already read from the socket.
    QMetaObject::invokeMethod(this, &X11Compositing::readEvents, Qt::QueuedConnection);
    return true;
}

void X11Compositing::readEvents()
{
    while (xcb_generic_event_t* raw = xcb_poll_for_event(m_connection)) {
        const XcbReply<xcb_generic_event_t> event(raw);
        if ((event->response_type & 0x7f) != m_xfixesEvent + XCB_XFIXES_SELECTION_NOTIFY)
            continue;
        const auto* notify = reinterpret_cast<const xcb_xfixes_selection_notify_event_t*>(event.get());
        // A manager that goes away loses the selection with its window or its client.
        setActive(notify->subtype == XCB_XFIXES_SELECTION_EVENT_SET_SELECTION_OWNER && notify->owner != XCB_NONE);
    }
    if (xcb_connection_has_error(m_connection)) {
        // The X server went away; nothing more will arrive on this connection.
        m_notifier->setEnabled(false);
    }
}
