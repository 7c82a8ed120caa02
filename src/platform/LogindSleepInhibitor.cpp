#include "platform/LogindSleepInhibitor.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusReply>

void LogindSleepInhibitor::hold(const QString& reason)
{
    // Counted as held even when logind cannot be reached, so that a missing bus is
    // not asked again at every start and pause.
    m_held = true;
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected())
        return;
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
        QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("Inhibit"));
    call << QStringLiteral("idle:sleep") << QStringLiteral("Vexlo") << reason << QStringLiteral("block");
    const QDBusReply<QDBusUnixFileDescriptor> reply = bus.call(call, QDBus::Block, 2000);
    if (reply.isValid())
        m_lock = reply.value();
}

void LogindSleepInhibitor::release()
{
    m_held = false;
    m_lock = QDBusUnixFileDescriptor();
}
