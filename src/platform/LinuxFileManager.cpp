#include "platform/LinuxFileManager.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

namespace {

bool showItems(const QString& method, const QString& path)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.FileManager1"),
                                                       QStringLiteral("/org/freedesktop/FileManager1"),
                                                       QStringLiteral("org.freedesktop.FileManager1"), method);
    call << QStringList {QUrl::fromLocalFile(path).toString()} << QString();
    return bus.call(call, QDBus::Block, 2000).type() == QDBusMessage::ReplyMessage;
}

void xdgOpen(const QString& path)
{
    QProcess::startDetached(QStringLiteral("xdg-open"), {path});
}

} // namespace

void LinuxFileManager::reveal(const QString& path)
{
    if (!showItems(QStringLiteral("ShowItems"), path))
        xdgOpen(QFileInfo(path).absolutePath());
}

void LinuxFileManager::openFolder(const QString& path)
{
    if (!showItems(QStringLiteral("ShowFolders"), path))
        xdgOpen(path);
}
