#include "intake/HotkeyManager.h"

#include "engines/support/Log.h"
#include "intake/Announcer.h"
#include "intake/IntakeTarget.h"
#include "platform/Clipboard.h"
#include "platform/HotkeyGrabber.h"
#include "platform/Notifier.h"

#include <QDebug>
#include <QMetaMethod>
#include <QPointer>

using namespace Qt::Literals::StringLiterals;

HotkeyManager::HotkeyManager(HotkeyGrabber& grabber, Clipboard& clipboard, IntakeTarget& target, Announcer& announcer,
    Notifier& notifier, QObject* parent)
    : QObject(parent)
    , m_grabber(grabber)
    , m_clipboard(clipboard)
    , m_target(target)
    , m_announcer(announcer)
    , m_notifier(notifier)
{ }

HotkeyManager::~HotkeyManager()
{
    m_grabber.release();
}

QString HotkeyManager::keysText()
{
    return u"Ctrl+Alt+D"_s;
}

bool HotkeyManager::isAvailable() const
{
    return m_grabber.isAvailable();
}

QString HotkeyManager::unavailableReason() const
{
    return isAvailable() ? QString() : m_grabber.unavailableReason();
}

bool HotkeyManager::isRegistered() const
{
    return m_grabber.isGrabbed();
}

void HotkeyManager::setEnabled(bool enabled)
{
    const bool before = isRegistered();
    m_grabber.release();
    if (enabled && m_grabber.isAvailable()) {
        // The press is answered at once; the work runs from the event loop afterwards.
        const bool grabbed = m_grabber.grab(keys, [self = QPointer(this)] {
            if (self)
                QMetaObject::invokeMethod(
                    self.data(), [self] { self->fire(); }, Qt::QueuedConnection);
        });
        if (!grabbed)
            qWarning().noquote() << u"Vexlo: shortcut "_s + keysText() + u" registration failed"_s;
    } else if (enabled) {
        qWarning().noquote() << u"Vexlo: shortcut "_s + keysText() + u" unavailable: "_s
                + m_grabber.unavailableReason();
    }
    if (isRegistered() != before)
        emit registeredChanged();
}

QCoro::Task<int> HotkeyManager::fire()
{
    QPointer self(this);
    const int added = co_await m_target.addMany(m_clipboard.text());
    if (!self)
        co_return added;
    if (added > 0) {
        const QString title = added == 1 ? tr("Link added") : tr("%n links added", nullptr, added);
        m_announcer.announce(title, tr("From clipboard · %1").arg(keysText()));
        co_return added;
    }
    if (isSignalConnected(QMetaMethod::fromSignal(&HotkeyManager::addWindowRequested))) {
        emit addWindowRequested();
        co_return added;
    }
    // No add window to show in this program (headless, or before the windows
    // exist): say at least that the press was heard.
    Log::write(u"skipped shortcut: no links on the clipboard"_s);
    m_notifier.post(Notifier::Notification {
        {}, tr("No links on the clipboard"), tr("Copy a link, then press %1.").arg(keysText()), {}});
    co_return added;
}
