#pragma once

#include <QByteArray>
#include <QString>

// Replaces a file so that a crash at any moment leaves either the old or the new
// content, never a mix: temporary file in the same folder, flushed to disk,
// renamed over the old one, then the folder flushed so the rename itself sticks.
namespace AtomicFile {

bool write(const QString& path, const QByteArray& content);

} // namespace AtomicFile
