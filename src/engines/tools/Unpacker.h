#pragma once

#include <QString>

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
};

// Blocks until bsdtar is done: run it off the main thread. Success means bsdtar
// exited cleanly and the destination holds something.
Result extract(const QString& archive, const QString& destination);

} // namespace Unpacker
