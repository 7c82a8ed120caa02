#include "platform/desktop/X11HotkeyGrabber.h"

#include <QSocketNotifier>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace {

constexpr quint32 numLockKeysym = 0xff7f;

struct FreeDeleter
{
    void operator()(void* p) const { std::free(p); }
};
template<class T> using XcbReply = std::unique_ptr<T, FreeDeleter>;

// Latin letters and digits: their X keysym is the character, letters in lower case.
std::optional<quint32> keysymFor(Qt::Key key)
{
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return quint32('a' + (key - Qt::Key_A));
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return quint32('0' + (key - Qt::Key_0));
    return std::nullopt;
}

quint16 modifierMask(Qt::KeyboardModifiers modifiers)
{
    quint16 mask = 0;
    if (modifiers & Qt::ShiftModifier)
        mask |= XCB_MOD_MASK_SHIFT;
    if (modifiers & Qt::ControlModifier)
        mask |= XCB_MOD_MASK_CONTROL;
    if (modifiers & Qt::AltModifier)
        mask |= XCB_MOD_MASK_1;
    if (modifiers & Qt::MetaModifier)
        mask |= XCB_MOD_MASK_4;
    return mask;
}

} // namespace

X11HotkeyGrabber::X11HotkeyGrabber(const QByteArray& display, QObject* parent)
    : QObject(parent)
{
    const QByteArray name = display.isEmpty() ? qgetenv("DISPLAY") : display;
    const bool wayland = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    const QString why = wayland ? tr("Global shortcuts are not available in a Wayland session.")
                                : tr("No X11 display is available.");
    // XWayland accepts the grab, but only sees the keys while one of its own windows
    // has the focus: in a Wayland session the shortcut would seem to work and never fire.
    if (name.isEmpty() || wayland) {
        m_unavailableReason = why;
        return;
    }
    int screenNumber = 0;
    xcb_connection_t* connection = xcb_connect(name.constData(), &screenNumber);
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        m_unavailableReason = why;
        return;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < screenNumber && screens.rem > 0; ++i)
        xcb_screen_next(&screens);
    if (screens.rem == 0) {
        xcb_disconnect(connection);
        m_unavailableReason = why;
        return;
    }
    m_connection = connection;
    m_root = screens.data->root;
    m_notifier = new QSocketNotifier(xcb_get_file_descriptor(m_connection), QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &X11HotkeyGrabber::readEvents);
}

X11HotkeyGrabber::~X11HotkeyGrabber()
{
    release();
    if (m_connection)
        xcb_disconnect(m_connection);
}

QList<quint8> X11HotkeyGrabber::keycodesFor(quint32 keysym) const
{
    const xcb_setup_t* setup = xcb_get_setup(m_connection);
    const int first = setup->min_keycode;
    const int count = setup->max_keycode - setup->min_keycode + 1;
    const XcbReply<xcb_get_keyboard_mapping_reply_t> mapping(xcb_get_keyboard_mapping_reply(
        m_connection, xcb_get_keyboard_mapping(m_connection, setup->min_keycode, quint8(count)), nullptr));
    QList<quint8> keycodes;
    if (!mapping || mapping->keysyms_per_keycode == 0)
        return keycodes;
    const xcb_keysym_t* keysyms = xcb_get_keyboard_mapping_keysyms(mapping.get());
    const int perKeycode = mapping->keysyms_per_keycode;
    const int available = xcb_get_keyboard_mapping_keysyms_length(mapping.get());
    for (int index = 0; index < available; ++index) {
        // The first two columns are the key without and with Shift.
        if (index % perKeycode < 2 && keysyms[index] == keysym) {
            const quint8 keycode = quint8(first + index / perKeycode);
            if (!keycodes.contains(keycode))
                keycodes << keycode;
        }
    }
    return keycodes;
}

quint16 X11HotkeyGrabber::numLockMask() const
{
    const QList<quint8> numLock = keycodesFor(numLockKeysym);
    if (numLock.isEmpty())
        return 0;
    const XcbReply<xcb_get_modifier_mapping_reply_t> mapping(
        xcb_get_modifier_mapping_reply(m_connection, xcb_get_modifier_mapping(m_connection), nullptr));
    if (!mapping)
        return 0;
    const xcb_keycode_t* keycodes = xcb_get_modifier_mapping_keycodes(mapping.get());
    const int perModifier = mapping->keycodes_per_modifier;
    for (int modifier = 0; modifier < 8; ++modifier) {
        for (int i = 0; i < perModifier; ++i) {
            if (numLock.contains(keycodes[modifier * perModifier + i]))
                return quint16(1u << modifier);
        }
    }
    return 0;
}

bool X11HotkeyGrabber::grab(QKeyCombination keys, std::function<void()> pressed)
{
    release();
    if (!m_connection || xcb_connection_has_error(m_connection))
        return false;
    const auto keysym = keysymFor(keys.key());
    if (!keysym)
        return false;
    const QList<quint8> keycodes = keycodesFor(*keysym);
    if (keycodes.isEmpty())
        return false;
    const quint16 base = modifierMask(keys.keyboardModifiers());
    const quint16 numLock = numLockMask();
    QList<quint16> variants {0, XCB_MOD_MASK_LOCK};
    if (numLock != 0)
        variants << numLock << quint16(numLock | XCB_MOD_MASK_LOCK);

    for (const quint8 keycode : keycodes) {
        for (const quint16 variant : std::as_const(variants)) {
            const quint16 modifiers = base | variant;
            const xcb_void_cookie_t cookie = xcb_grab_key_checked(
                m_connection, 1, m_root, modifiers, keycode, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
            const XcbReply<xcb_generic_error_t> error(xcb_request_check(m_connection, cookie));
            if (!error) {
                m_grabs << Grab {keycode, modifiers};
            } else if (variant == 0) {
                // Another program holds the combination itself: the shortcut is not ours.
                release();
                return false;
            }
            // A lock variant held elsewhere only means the shortcut needs the locks off.
        }
    }
    m_pressed = std::move(pressed);
    // Waiting for the answers may have queued events without waking the notifier.
    QMetaObject::invokeMethod(this, &X11HotkeyGrabber::readEvents, Qt::QueuedConnection);
    return true;
}

void X11HotkeyGrabber::release()
{
    m_pressed = nullptr;
    if (m_grabs.isEmpty())
        return;
    if (m_connection && !xcb_connection_has_error(m_connection)) {
        for (const Grab& grab : std::as_const(m_grabs))
            xcb_ungrab_key(m_connection, grab.keycode, m_root, grab.modifiers);
        xcb_flush(m_connection);
    }
    m_grabs.clear();
}

void X11HotkeyGrabber::readEvents()
{
    if (!m_connection)
        return;
    while (xcb_generic_event_t* raw = xcb_poll_for_event(m_connection)) {
        const XcbReply<xcb_generic_event_t> event(raw);
        const quint8 type = event->response_type & 0x7f;
        if (type == XCB_KEY_RELEASE) {
            m_lastReleaseTime = reinterpret_cast<const xcb_key_release_event_t*>(event.get())->time;
        } else if (type == XCB_KEY_PRESS) {
            const auto* press = reinterpret_cast<const xcb_key_press_event_t*>(event.get());
            const bool repeat = press->time == m_lastReleaseTime;
            // A copy: the handler may release the grab, which drops m_pressed.
            if (const auto pressed = m_pressed; !repeat && pressed)
                pressed();
        }
    }
    if (xcb_connection_has_error(m_connection)) {
        // The X server went away; nothing more will arrive on this connection.
        m_notifier->setEnabled(false);
        m_grabs.clear();
    }
}
