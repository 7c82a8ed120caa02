#pragma once

#include <QString>

#include <functional>
#include <optional>

// Unpacks an archive of any format libarchive reads (zip, rar, 7z, tar and the
// compressed tars) with bsdtar. Nothing is ever written outside the destination:
// bsdtar refuses ".." and absolute entries and will not extract through links, and
// links left pointing out of the destination are removed afterwards.
namespace Unpacker {

struct Result
{
    bool ok = false;
    // What bsdtar said, for the log when it failed.
    QString output;
    // Stopped because `keepGoing` said so.
    bool stopped = false;
};

// Blocks until bsdtar is done: run it off the main thread. Success means bsdtar
// exited cleanly and the destination holds something. `keepGoing` is asked a few
// times a second, on the calling thread, while bsdtar runs; when it answers false,
// bsdtar is stopped and what it wrote stays for the caller to remove.
Result extract(const QString& archive, const QString& destination, const std::function<bool()>& keepGoing = {});

// What the entries add up to once unpacked, as the archive's own listing states it
// (an archive may understate it); none when bsdtar cannot list the archive. Blocks
// like extract().
std::optional<qint64> unpackedSize(const QString& archive);

} // namespace Unpacker
