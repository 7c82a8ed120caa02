#pragma once

#include <QString>

#include <optional>

// Free space on the volume holding a folder.
class DiskSpace
{
public:
    virtual ~DiskSpace() = default;

    // Bytes an application may still write there; none when it cannot be read.
    virtual std::optional<qint64> available(const QString& folder) const = 0;
};
