#include "platform/StorageInfoDiskSpace.h"

#include <QDir>
#include <QStorageInfo>

std::optional<qint64> StorageInfoDiskSpace::available(const QString& folder) const
{
    // The folder may not exist yet; its nearest existing parent is on the same volume.
    QDir dir(folder);
    while (!dir.exists() && !dir.isRoot()) {
        if (!dir.cdUp())
            break;
    }
    const QStorageInfo storage(dir.absolutePath());
    if (!storage.isValid() || !storage.isReady())
        return std::nullopt;
    return storage.bytesAvailable();
}
