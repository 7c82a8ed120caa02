#pragma once

#include <QByteArray>
#include <QString>

// Replaces a file so that a crash at any moment leaves either the old or the new
// content, never a mix: temporary file in the same folder, flushed to disk,
// renamed over the old one, then the folder flushed so the rename itself sticks.
namespace AtomicFile {

// `error`, when given, receives the system's reason of a failure.
bool write(const QString& path, const QByteArray& content, QString* error = nullptr);

} // namespace AtomicFile
