#include "platform/desktop/X11DragMonitor.h"

#include <QSocketNotifier>

#include <xcb/xcb.h>
#include <xcb/xfixes.h>
#include <xcb/xinput.h>

#include <cstdlib>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

struct FreeDeleter
{
    void operator()(void* p) const { std::free(p); }
};
template<class T> using XcbReply = std::unique_ptr<T, FreeDeleter>;

// Buttons 4 to 7 are the wheel: scrolling during a drag does not end it.
bool isWheel(quint32 button)
{
    return button >= 4 && button <= 7;
}

constexpr quint16 anyButtonMask = XCB_BUTTON_MASK_1 | XCB_BUTTON_MASK_2 | XCB_BUTTON_MASK_3;

} // namespace

X11DragMonitor::X11DragMonitor(const QByteArray& display, QObject* parent)
    : QObject(parent)
{
    if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        // XWayland sees only the drags between its own windows.
        m_unavailableReason = tr("The drop zone is not available in a Wayland session.");
        return;
    }
    if (!connectTo(display.isEmpty() ? qgetenv("DISPLAY") : display))
        return;
    m_notifier = new QSocketNotifier(xcb_get_file_descriptor(m_connection), QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &X11DragMonitor::readEvents);
}

X11DragMonitor::~X11DragMonitor()
{
    if (m_connection)
        xcb_disconnect(m_connection);
}

bool X11DragMonitor::connectTo(const QByteArray& display)
{
    const QString noDisplay = tr("No X11 display is available.");
    if (display.isEmpty()) {
        m_unavailableReason = noDisplay;
        return false;
    }
    int screenNumber = 0;
    xcb_connection_t* connection = xcb_connect(display.constData(), &screenNumber);
    xcb_screen_iterator_t screens {};
    if (!xcb_connection_has_error(connection)) {
        screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
        for (int i = 0; i < screenNumber && screens.rem > 0; ++i)
            xcb_screen_next(&screens);
    }
    if (xcb_connection_has_error(connection) || screens.rem == 0) {
        xcb_disconnect(connection);
        m_unavailableReason = noDisplay;
        return false;
    }
    const xcb_query_extension_reply_t* xfixes = xcb_get_extension_data(connection, &xcb_xfixes_id);
    const xcb_query_extension_reply_t* xinput = xcb_get_extension_data(connection, &xcb_input_id);
    // Selection-owner events need XFixes 2; raw events that pass grabs XInput 2.1.
    const XcbReply<xcb_xfixes_query_version_reply_t> xfixesVersion(
        xfixes && xfixes->present
            ? xcb_xfixes_query_version_reply(connection, xcb_xfixes_query_version(connection, 5, 0), nullptr)
            : nullptr);
    const XcbReply<xcb_input_xi_query_version_reply_t> xinputVersion(
        xinput && xinput->present
            ? xcb_input_xi_query_version_reply(connection, xcb_input_xi_query_version(connection, 2, 2), nullptr)
            : nullptr);
    if (!xfixesVersion || xfixesVersion->major_version < 2 || !xinputVersion
        || std::pair(xinputVersion->major_version, xinputVersion->minor_version) < std::pair<quint16, quint16>(2, 1)) {
        xcb_disconnect(connection);
        m_unavailableReason = tr("The X server lacks the XFixes or XInput 2 extension the drop zone needs.");
        return false;
    }
    m_connection = connection;
    m_root = screens.data->root;
    m_xfixesEvent = xfixes->first_event;
    m_xinputOpcode = xinput->major_opcode;
    m_xdndSelection = atom("XdndSelection");
    m_targets = atom("TARGETS");
    m_uriList = atom("text/uri-list");
    m_transfer = atom("VEXLO_DRAG_DATA");

    m_requestor = xcb_generate_id(m_connection);
    xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, m_requestor, m_root, -1, -1, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    const quint32 stripValues[] = {1, XCB_EVENT_MASK_ENTER_WINDOW | XCB_EVENT_MASK_LEAVE_WINDOW};
    m_strip = xcb_generate_id(m_connection);
    xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, m_strip, m_root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT,
                      XCB_CW_OVERRIDE_REDIRECT | XCB_CW_EVENT_MASK, stripValues);
    xcb_flush(m_connection);
    return true;
}

quint32 X11DragMonitor::atom(const char* name) const
{
    const XcbReply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        m_connection, xcb_intern_atom(m_connection, 0, quint16(qstrlen(name)), name), nullptr));
    return reply ? reply->atom : quint32(XCB_ATOM_NONE);
}

QString X11DragMonitor::atomName(quint32 atom) const
{
    const XcbReply<xcb_get_atom_name_reply_t> reply(
        xcb_get_atom_name_reply(m_connection, xcb_get_atom_name(m_connection, atom), nullptr));
    if (!reply)
        return {};
    return QString::fromLatin1(xcb_get_atom_name_name(reply.get()), xcb_get_atom_name_name_length(reply.get()));
}

QByteArray X11DragMonitor::readProperty(quint32 window, quint32 property, quint32 type, Afterwards afterwards) const
{
    // Links of a drag fit in far less than this; larger answers come in pieces (INCR) and are not read.
    constexpr quint32 longestInWords = 64 * 1024;
    const XcbReply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        m_connection, xcb_get_property(m_connection, afterwards == Afterwards::Delete, window, property, type, 0, longestInWords), nullptr));
    if (!reply || reply->bytes_after > 0)
        return {};
    return QByteArray(static_cast<const char*>(xcb_get_property_value(reply.get())),
                      xcb_get_property_value_length(reply.get()) * (reply->format / 8));
}

void X11DragMonitor::start(Listener listener)
{
    if (!m_connection)
        return;
    m_listener = std::move(listener);
    m_started = true;
    const quint32 rootEvents[] = {XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY};
    xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, rootEvents);
    xcb_xfixes_select_selection_input(m_connection, m_requestor, m_xdndSelection,
                                      XCB_XFIXES_SELECTION_EVENT_MASK_SET_SELECTION_OWNER);
    xcb_flush(m_connection);
}

void X11DragMonitor::stop()
{
    if (!m_connection || !m_started)
        return;
    m_started = false;
    m_listener = {};
    watchRelease(false);
    m_dragOn = false;
    const quint32 none[] = {XCB_EVENT_MASK_NO_EVENT};
    xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, none);
    xcb_xfixes_select_selection_input(m_connection, m_requestor, m_xdndSelection, 0);
    xcb_unmap_window(m_connection, m_strip);
    m_stripMapped = false;
    xcb_flush(m_connection);
}

void X11DragMonitor::setHotStrip(const QRect& strip)
{
    if (!m_connection)
        return;
    if (strip.isEmpty() || !m_started) {
        xcb_unmap_window(m_connection, m_strip);
        m_stripMapped = false;
    } else {
        const quint32 geometry[] = {quint32(strip.x()), quint32(strip.y()), quint32(strip.width()),
                                    quint32(strip.height()), XCB_STACK_MODE_ABOVE};
        xcb_configure_window(m_connection, m_strip,
                             XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH
                                 | XCB_CONFIG_WINDOW_HEIGHT | XCB_CONFIG_WINDOW_STACK_MODE,
                             geometry);
        xcb_map_window(m_connection, m_strip);
        m_stripMapped = true;
    }
    xcb_flush(m_connection);
}

void X11DragMonitor::raiseStrip()
{
    if (!m_stripMapped)
        return;
    const quint32 above[] = {XCB_STACK_MODE_ABOVE};
    xcb_configure_window(m_connection, m_strip, XCB_CONFIG_WINDOW_STACK_MODE, above);
    xcb_flush(m_connection);
}

std::optional<QPoint> X11DragMonitor::pointer() const
{
    if (!m_connection)
        return std::nullopt;
    const XcbReply<xcb_query_pointer_reply_t> reply(
        xcb_query_pointer_reply(m_connection, xcb_query_pointer(m_connection, m_root), nullptr));
    if (!reply || !reply->same_screen)
        return std::nullopt;
    return QPoint(reply->root_x, reply->root_y);
}

void X11DragMonitor::readEvents()
{
    while (xcb_generic_event_t* raw = xcb_poll_for_event(m_connection)) {
        const XcbReply<xcb_generic_event_t> event(raw);
        if (m_started)
            handle(event.get());
    }
    if (xcb_connection_has_error(m_connection)) {
        // The X server went away; nothing more will come.
        m_notifier->setEnabled(false);
    }
}

void X11DragMonitor::handle(const xcb_generic_event_t* event)
{
    const quint8 type = event->response_type & 0x7f;
    if (type == m_xfixesEvent + XCB_XFIXES_SELECTION_NOTIFY) {
        const auto* notify = reinterpret_cast<const xcb_xfixes_selection_notify_event_t*>(event);
        if (notify->subtype == XCB_XFIXES_SELECTION_EVENT_SET_SELECTION_OWNER && notify->owner != XCB_WINDOW_NONE)
            selectionOwnerChanged(notify->owner);
    } else if (type == XCB_SELECTION_NOTIFY) {
        const auto* notify = reinterpret_cast<const xcb_selection_notify_event_t*>(event);
        // A refusal names no target: the answer is to whatever was asked last.
        if (notify->requestor == m_requestor && notify->selection == m_xdndSelection)
            selectionConverted(notify->property);
    } else if (type == XCB_GE_GENERIC) {
        const auto* generic = reinterpret_cast<const xcb_ge_generic_event_t*>(event);
        if (generic->extension != m_xinputOpcode || generic->event_type != XCB_INPUT_RAW_BUTTON_RELEASE)
            return;
        const auto* release = reinterpret_cast<const xcb_input_raw_button_release_event_t*>(event);
        if (m_dragOn && !isWheel(release->detail))
            released();
    } else if (type == XCB_ENTER_NOTIFY || type == XCB_LEAVE_NOTIFY) {
        const auto* crossing = reinterpret_cast<const xcb_enter_notify_event_t*>(event);
        if (crossing->event == m_strip)
            if (const auto crossed = m_listener.hotStripCrossed)
                crossed(type == XCB_ENTER_NOTIFY);
    } else if (type == XCB_MAP_NOTIFY) {
        // A window that comes up goes on top: the strip goes back over it.
        if (reinterpret_cast<const xcb_map_notify_event_t*>(event)->window != m_strip)
            raiseStrip();
    } else if (type == XCB_CONFIGURE_NOTIFY) {
        // A window raised right over the strip.
        const auto* configure = reinterpret_cast<const xcb_configure_notify_event_t*>(event);
        if (configure->window != m_strip && configure->above_sibling == m_strip)
            raiseStrip();
    }
}

void X11DragMonitor::selectionOwnerChanged(quint32 owner)
{
    m_dragOn = true;
    m_awaitingTypes = true;
    m_releasedEarly = false;
    m_dragOwner = owner;
    m_dragTypes.clear();
    watchRelease(true);
    // Asked at once and for "now": a Qt source answers such a question only until the
    // drag first passes over a drop target.
    m_asked = m_targets;
    xcb_convert_selection(m_connection, m_requestor, m_xdndSelection, m_targets, m_transfer, XCB_CURRENT_TIME);
    xcb_flush(m_connection);
}

void X11DragMonitor::selectionConverted(quint32 property)
{
    const quint32 target = std::exchange(m_asked, quint32(XCB_ATOM_NONE));
    if (target == m_targets) {
        QStringList types;
        const QByteArray atoms = property == XCB_ATOM_NONE ? QByteArray()
                                                           : readProperty(m_requestor, m_transfer, XCB_ATOM_ATOM, Afterwards::Delete);
        QList<quint32> offered(atoms.size() / qsizetype(sizeof(quint32)));
        std::memcpy(offered.data(), atoms.constData(), std::size_t(offered.size()) * sizeof(quint32));
        if (offered.isEmpty()) {
            // A source that does not answer TARGETS still lists its types for XDND. The
            // list is the source's, read by every drop target on the way: it stays.
            const QByteArray listed = readProperty(m_dragOwner, atom("XdndTypeList"), XCB_ATOM_ATOM, Afterwards::Keep);
            offered.resize(listed.size() / qsizetype(sizeof(quint32)));
            std::memcpy(offered.data(), listed.constData(), std::size_t(offered.size()) * sizeof(quint32));
        }
        for (const quint32 offeredType : std::as_const(offered))
            types << atomName(offeredType);
        if (!types.contains(u"text/uri-list"_s)) {
            offer({types, {}});
            return;
        }
        m_dragTypes = types;
        m_asked = m_uriList;
        xcb_convert_selection(m_connection, m_requestor, m_xdndSelection, m_uriList, m_transfer, XCB_CURRENT_TIME);
        xcb_flush(m_connection);
    } else if (target == m_uriList && !m_dragTypes.isEmpty()) {
        const QStringList types = std::exchange(m_dragTypes, {});
        const QByteArray list = property == XCB_ATOM_NONE ? QByteArray()
                                                          : readProperty(m_requestor, m_transfer, XCB_ATOM_ANY, Afterwards::Delete);
        QList<QUrl> urls;
        for (const QByteArray& line : list.split('\n')) {
            const QByteArray trimmed = line.trimmed();
            if (!trimmed.isEmpty() && !trimmed.startsWith('#'))
                urls << QUrl::fromEncoded(trimmed);
        }
        offer({types, urls});
    }
}

void X11DragMonitor::offer(Drag drag)
{
    if (!m_awaitingTypes)
        return;
    m_awaitingTypes = false;
    if (const auto started = m_listener.dragStarted)
        started(drag);
    // The button went up while the types were still being asked for.
    if (m_releasedEarly && m_started) {
        m_releasedEarly = false;
        if (const auto ended = m_listener.dragEnded)
            ended();
    }
}

void X11DragMonitor::released()
{
    m_dragOn = false;
    watchRelease(false);
    if (m_awaitingTypes) {
        m_releasedEarly = true;
        return;
    }
    if (const auto ended = m_listener.dragEnded)
        ended();
}

void X11DragMonitor::watchRelease(bool watch)
{
    struct
    {
        xcb_input_event_mask_t head;
        quint32 mask;
    } selection {{XCB_INPUT_DEVICE_ALL_MASTER, 1}, watch ? quint32(XCB_INPUT_XI_EVENT_MASK_RAW_BUTTON_RELEASE) : 0};
    xcb_input_xi_select_events(m_connection, m_root, 1, &selection.head);
    xcb_flush(m_connection);
    if (!watch)
        return;
    // A drag over before the events were asked for: its release has come and gone.
    const XcbReply<xcb_query_pointer_reply_t> state(
        xcb_query_pointer_reply(m_connection, xcb_query_pointer(m_connection, m_root), nullptr));
    if (state && (state->mask & anyButtonMask) == 0) {
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (m_dragOn && m_started)
                    released();
            },
            Qt::QueuedConnection);
    }
}
