#pragma once

#include "core/Expected.h"
#include "engines/components/ComponentError.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <atomic>
#include <memory>
#include <optional>

struct ComponentSpec;

// The checks and file operations of installing one component. The synchronous calls
// block on disk work and child processes: run them off the main thread.
namespace ComponentInstaller {

// Files are hashed in pieces of this size, so that a large archive never sits in memory.
inline constexpr qint64 chunkSize = 1024 * 1024;

// The lower-case hexadecimal SHA-256 of the file (64 digits).
Expected<QString, ComponentError> sha256(const QString& path);

// The digest a published checksum list gives for `name` ("<digest> <name>" per line, the
// name optionally marked with asterisks), lower-cased; none when the list lacks it.
std::optional<QString> digestFromList(const QByteArray& list, const QString& name);

// Checks the download against `expectedSHA256` (a component without one is refused),
// builds the executable in a staging folder next to `dest` (unpacking it with bsdtar
// when `spec.isZip`), makes it 0755 and renames it over `dest` in one step. On any
// failure, or when `cancelled` is set before that last step, `dest` is left exactly as
// it was. The staging folder is gone afterwards in every case.
Expected<void, ComponentError> verifyAndInstall(const QString& downloaded, const ComponentSpec& spec,
    const std::optional<QString>& expectedSHA256, const QString& dest, const std::atomic<bool>* cancelled = nullptr);

// The same on the shared thread pool, resuming the caller on its own thread.
QCoro::Task<Expected<void, ComponentError>> verifyAndInstallAsync(QString downloaded, ComponentSpec spec,
    std::optional<QString> expectedSHA256, QString dest, std::shared_ptr<std::atomic<bool>> cancelled);

// The staging folder verifyAndInstall() uses for `spec` next to `dest`.
QString stagingFolder(const ComponentSpec& spec, const QString& dest);

} // namespace ComponentInstaller
