#pragma once

#include <QString>

#include <optional>

// Sizes, speeds and time left as every view and message shows them.
namespace Fmt {

// Decimal units as file managers count them: "532 bytes", "12 KB", "1.5 MB", "2.34 GB".
QString bytes(qint64 count);
// A speed in bytes per second: bytes(...) followed by "/s".
QString speed(qint64 bytesPerSecond);
// "m:ss" below an hour, "h:mm:ss" above; empty when unknown, below 1 or above 359999.
QString eta(std::optional<qint64> seconds);

} // namespace Fmt
