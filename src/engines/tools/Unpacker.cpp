#include "engines/tools/Unpacker.h"

#include "engines/support/Log.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace {

bool isInside(const QString& path, const QString& folder)
{
    return path == folder || path.startsWith(folder + u'/');
}

// Links whose target lies outside the destination would lead whoever opens them
// out of the folder they unpacked; they are dropped.
void removeEscapingLinks(const QString& destination)
{
    const QString root = QFileInfo(destination).canonicalFilePath();
    QDirIterator it(destination, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo entry(it.next());
        if (!entry.isSymLink())
            continue;
        const QString target = QDir::cleanPath(QDir(entry.absolutePath()).absoluteFilePath(entry.symLinkTarget()));
        const QString resolved = QFileInfo(target).canonicalFilePath();
        if (!isInside(resolved.isEmpty() ? target : resolved, root)) {
            QFile::remove(entry.filePath());
            Log::write(QStringLiteral("extract dropped link ") + entry.fileName());
        }
    }
}

} // namespace

namespace Unpacker {

Result extract(const QString& archive, const QString& destination)
{
    const QString bsdtar = QStandardPaths::findExecutable(QStringLiteral("bsdtar"));
    if (bsdtar.isEmpty())
        return {false, QStringLiteral("bsdtar is not installed")};
    QDir().mkpath(destination);
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    // No -P: bsdtar then refuses absolute paths, ".." and extraction through links.
    process.start(bsdtar, {QStringLiteral("-xf"), archive, QStringLiteral("-C"), destination});
    if (!process.waitForStarted())
        return {false, process.errorString()};
    process.waitForFinished(-1);
    const QString output = QString::fromUtf8(process.readAll());
    removeEscapingLinks(destination);
    const bool clean = process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    const bool filled = !QDir(destination).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    return {clean && filled, output};
}

} // namespace Unpacker
