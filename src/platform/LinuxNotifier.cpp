#include "platform/LinuxNotifier.h"

#include "platform/FileManager.h"

#include <QDBusConnection>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QFileInfo>

namespace {

const QString service = QStringLiteral("org.freedesktop.Notifications");
const QString objectPath = QStringLiteral("/org/freedesktop/Notifications");

} // namespace

LinuxNotifier::LinuxNotifier(FileManager& fileManager, QObject* parent)
    : QObject(parent)
    , m_fileManager(fileManager)
{
    QDBusConnection::sessionBus().connect(service, objectPath, service, QStringLiteral("ActionInvoked"), this,
                                          SLOT(actionInvoked(uint, QString)));
}

void LinuxNotifier::post(const Notification& notification)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    QDBusMessage call = QDBusMessage::createMethodCall(service, objectPath, service, QStringLiteral("Notify"));
    const QStringList actions = notification.path.isEmpty() ? QStringList()
                                                            : QStringList {QStringLiteral("default"), tr("Show")};
    call << QStringLiteral("Vexlo") << uint(0) << QStringLiteral("com.ombrel.vexlo") << notification.title
         << notification.body << actions << QVariantMap {{QStringLiteral("desktop-entry"), QStringLiteral("com.ombrel.vexlo")}}
         << int(-1);
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), this);
    const QString path = notification.path;
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, path](QDBusPendingCallWatcher* w) {
        const QDBusPendingReply<uint> reply = *w;
        if (!reply.isError() && !path.isEmpty())
            m_paths.insert(reply.value(), path);
        w->deleteLater();
    });
}

void LinuxNotifier::actionInvoked(uint id, const QString& action)
{
    const QString path = m_paths.take(id);
    if (action == QStringLiteral("default") && !path.isEmpty() && QFileInfo::exists(path))
        m_fileManager.reveal(path);
}
