#pragma once

#include "platform/DiskSpace.h"

// QStorageInfo's view of the volume: the space available to this user.
class StorageInfoDiskSpace final : public DiskSpace
{
public:
    std::optional<qint64> available(const QString& folder) const override;
};
