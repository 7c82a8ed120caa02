#include "platform/StorageInfoDiskSpace.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

std::optional<qint64> StorageInfoDiskSpace::available(const QString& folder) const
{
    // The folder may not exist yet, nor its parent; the nearest existing ancestor is on
    // the same volume.
    QString path = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    while (!QFileInfo::exists(path) && path != u'/')
        path = QFileInfo(path).absolutePath();
    const QStorageInfo storage(path);
    if (!storage.isValid() || !storage.isReady())
        return std::nullopt;
    return storage.bytesAvailable();
}
