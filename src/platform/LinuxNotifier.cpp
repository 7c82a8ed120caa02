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
    QDBusConnection::sessionBus().connect(service, objectPath, service, QStringLiteral("NotificationClosed"), this,
                                          SLOT(notificationClosed(uint, uint)));
}

void LinuxNotifier::post(const Notification& notification)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    QDBusMessage call = QDBusMessage::createMethodCall(service, objectPath, service, QStringLiteral("Notify"));
    // Keys and labels in turn; a button's key is its position.
    QStringList actions = notification.path.isEmpty() ? QStringList()
                                                      : QStringList {QStringLiteral("default"), tr("Show")};
    for (qsizetype i = 0; i < notification.actions.size(); ++i)
        actions << QString::number(i) << notification.actions[i].label;
    const int expiry = notification.expiry ? int(notification.expiry->count()) : -1;
    call << QStringLiteral("Vexlo") << uint(0) << QStringLiteral("com.ombrel.vexlo") << notification.title
         << notification.body << actions << QVariantMap {{QStringLiteral("desktop-entry"), QStringLiteral("com.ombrel.vexlo")}}
         << expiry;
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), this);
    const QString path = notification.path;
    const QList<Action> buttons = notification.actions;
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, path, buttons](QDBusPendingCallWatcher* w) {
        const QDBusPendingReply<uint> reply = *w;
        if (!reply.isError()) {
            if (!path.isEmpty())
                m_paths.insert(reply.value(), path);
            if (!buttons.isEmpty())
                m_actions.insert(reply.value(), buttons);
        }
        w->deleteLater();
    });
}

void LinuxNotifier::actionInvoked(uint id, const QString& action)
{
    if (action == QStringLiteral("default")) {
        const QString path = m_paths.value(id);
        if (!path.isEmpty() && QFileInfo::exists(path))
            m_fileManager.reveal(path);
        return;
    }
    bool isNumber = false;
    const int index = action.toInt(&isNumber);
    const QList<Action> buttons = m_actions.value(id);
    if (isNumber && index >= 0 && index < buttons.size() && buttons[index].invoked)
        buttons[index].invoked();
}

void LinuxNotifier::notificationClosed(uint id, uint)
{
    m_paths.remove(id);
    m_actions.remove(id);
}
