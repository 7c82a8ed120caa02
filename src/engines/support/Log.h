#pragma once

#include <QString>

// The application log: vexlo.log in the support folder, with one older
// generation (vexlo.old.log) once it grows past a megabyte. Writing never blocks
// the caller and never fails visibly.
namespace Log {

// One line, whatever `message` holds: its control characters are written as escapes
// ("\n", "\r", "\t", "\u001b").
void write(const QString& message);

// Waits until every line written so far is on disk.
void flush();

// A link or path reduced to what is safe to keep: no query, fragment or user
// information; magnet links entirely hidden; local paths reduced to file names.
QString redact(const QString& linkOrPath);

constexpr qint64 rotationSize = 1'000'000;

} // namespace Log
