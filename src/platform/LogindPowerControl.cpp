#include "platform/LogindPowerControl.h"

#include <QDBusConnection>
#include <QDBusMessage>

namespace {

std::optional<QString> callManager(const QString& method)
{
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected())
        return QStringLiteral("the system bus is not available");
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
        QStringLiteral("org.freedesktop.login1.Manager"), method);
    // false: not interactive; a policy that needs a password refuses instead of hanging.
    call << false;
    const QDBusMessage reply = bus.call(call, QDBus::Block, 5000);
    if (reply.type() == QDBusMessage::ErrorMessage)
        return reply.errorMessage();
    return std::nullopt;
}

} // namespace

std::optional<QString> LogindPowerControl::suspend()
{
    return callManager(QStringLiteral("Suspend"));
}

std::optional<QString> LogindPowerControl::powerOff()
{
    return callManager(QStringLiteral("PowerOff"));
}
