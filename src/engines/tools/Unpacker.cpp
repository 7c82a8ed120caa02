#include "engines/tools/Unpacker.h"

#include "engines/support/Log.h"
#include "engines/video/LineSplitter.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <limits>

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

Result extract(const QString& archive, const QString& destination, const std::function<bool()>& keepGoing)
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
    do {
        if (keepGoing && !keepGoing()) {
            process.kill();
            process.waitForFinished(-1);
            return {false, QString::fromUtf8(process.readAll()), true};
        }
    } while (!process.waitForFinished(200) && process.state() != QProcess::NotRunning);
    const QString output = QString::fromUtf8(process.readAll());
    removeEscapingLinks(destination);
    const bool clean = process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    const bool filled = !QDir(destination).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    return {clean && filled, output};
}

std::optional<qint64> unpackedSize(const QString& archive)
{
    const QString bsdtar = QStandardPaths::findExecutable(QStringLiteral("bsdtar"));
    if (bsdtar.isEmpty())
        return std::nullopt;
    QProcess process;
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(bsdtar, {QStringLiteral("-tvf"), archive});
    if (!process.waitForStarted())
        return std::nullopt;
    process.closeWriteChannel();
    // Listed like `ls -l`: mode, links, owner, group, size, date, name.
    static const QRegularExpression entry(QStringLiteral(R"(^\S+\s+\d+\s+\S+\s+\S+\s+(\d{1,18})\s)"));
    qint64 total = 0;
    bool listed = false;
    const auto take = [&](const QString& line) {
        const auto match = entry.match(line);
        if (!match.hasMatch())
            return;
        listed = true;
        const qint64 size = match.captured(1).toLongLong();
        total = size > std::numeric_limits<qint64>::max() - total ? std::numeric_limits<qint64>::max() : total + size;
    };
    // Read as it comes: the listing of a huge archive is never held whole.
    LineSplitter lines;
    while (process.waitForReadyRead(-1) || process.bytesAvailable() > 0) {
        for (const QString& line : lines.append(process.readAllStandardOutput()))
            take(line);
    }
    take(QString::fromUtf8(lines.pending()));
    process.waitForFinished(-1);
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0 || !listed)
        return std::nullopt;
    return total;
}

} // namespace Unpacker
