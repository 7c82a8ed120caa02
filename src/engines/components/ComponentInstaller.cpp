#include "engines/components/ComponentInstaller.h"

#include "engines/components/ComponentSpec.h"
#include "engines/tools/Unpacker.h"

#include <QCoreApplication>
#include <QCoro/QCoroFuture>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QtConcurrent/QtConcurrentRun>

#include <filesystem>

namespace ComponentInstaller {

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("ComponentInstaller", text);
}

ComponentError failure(QString text)
{
    return ComponentError::message(std::move(text));
}

// A regular file in its own right: a folder or a link of the executable's name is not
// the executable.
bool isPlainFile(const QString& path)
{
    const QFileInfo info(path);
    return info.isFile() && !info.isSymLink();
}

// The executable somewhere below `folder`: the shallowest match, the first by name
// among equals, so the choice does not depend on the order the disk lists entries in.
std::optional<QString> findExecutable(const QString& folder, const QString& name)
{
    std::optional<QString> best;
    qsizetype bestDepth = 0;
    QDirIterator it(folder, {name}, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (!isPlainFile(path))
            continue;
        const qsizetype depth = path.count(u'/');
        if (!best || depth < bestDepth || (depth == bestDepth && path < *best)) {
            best = path;
            bestDepth = depth;
        }
    }
    return best;
}

// Removes the staging folder however the installation ends.
class StagingFolder
{
public:
    explicit StagingFolder(QString path)
        : m_path(std::move(path))
    { }
    ~StagingFolder() { QDir(m_path).removeRecursively(); }
    StagingFolder(const StagingFolder&) = delete;
    StagingFolder& operator=(const StagingFolder&) = delete;

private:
    QString m_path;
};

} // namespace

namespace {

// For the thread pool: GCC 12 mishandles lambdas that capture a coroutine's parameters,
// so the asynchronous call hands them over as arguments instead.
Expected<void, ComponentError> verifyAndInstallShared(const QString& downloaded, const ComponentSpec& spec,
    const std::optional<QString>& expectedSHA256, const QString& dest,
    const std::shared_ptr<std::atomic<bool>>& cancelled)
{
    return verifyAndInstall(downloaded, spec, expectedSHA256, dest, cancelled.get());
}

} // namespace

Expected<QString, ComponentError> sha256(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Unexpected(failure(file.errorString()));
    QCryptographicHash digest(QCryptographicHash::Sha256);
    QByteArray buffer(chunkSize, Qt::Uninitialized);
    for (;;) {
        const qint64 read = file.read(buffer.data(), chunkSize);
        if (read < 0)
            return Unexpected(failure(file.errorString()));
        if (read == 0)
            break;
        digest.addData(QByteArrayView(buffer.constData(), read));
    }
    return QString::fromLatin1(digest.result().toHex());
}

std::optional<QString> digestFromList(const QByteArray& list, const QString& name)
{
    const QStringList lines = QString::fromUtf8(list).split(u'\n', Qt::SkipEmptyParts);
    static const QRegularExpression whiteSpace(QStringLiteral("\\s+"));
    for (const QString& line : lines) {
        // Any white space separates, so lists written with tabs or CRLF line ends read too.
        const QStringList pieces = line.split(whiteSpace, Qt::SkipEmptyParts);
        if (pieces.size() < 2)
            continue;
        QString listed = pieces.at(1);
        while (listed.startsWith(u'*'))
            listed.remove(0, 1);
        while (listed.endsWith(u'*'))
            listed.chop(1);
        if (listed == name)
            return pieces.at(0).toLower();
    }
    return std::nullopt;
}

QString stagingFolder(const ComponentSpec& spec, const QString& dest)
{
    return QFileInfo(dest).absolutePath() + QStringLiteral("/.staging-") + spec.id;
}

Expected<void, ComponentError> verifyAndInstall(const QString& downloaded, const ComponentSpec& spec,
    const std::optional<QString>& expectedSHA256, const QString& dest, const std::atomic<bool>* cancelled)
{
    // Without a code signature to fall back on, a digest is the only proof of what was
    // downloaded: nothing unproven is installed.
    if (!expectedSHA256)
        return Unexpected(failure(tr("%1 has no integrity information").arg(spec.name)));
    const auto actual = sha256(downloaded);
    if (!actual)
        return Unexpected(actual.error());
    if (*actual != expectedSHA256->toLower())
        return Unexpected(failure(tr("Checksum mismatch \u2013 the downloaded file may be corrupted")));

    // Names from a remote list are checked when it is read; this guards every other caller.
    if (spec.id.contains(u'/') || spec.executable.isEmpty() || spec.executable.contains(u'/') || spec.executable == u"."
        || spec.executable == u"..")
        return Unexpected(failure(tr("Invalid component description")));

    const QString staging = stagingFolder(spec, dest);
    QDir(staging).removeRecursively();
    if (!QDir().mkpath(staging))
        return Unexpected(failure(tr("Could not create the folder %1").arg(staging)));
    const StagingFolder cleanup(staging);

    QString staged = staging + u'/' + spec.executable;
    if (spec.isZip) {
        const Unpacker::Result unpacked = Unpacker::extract(downloaded, staging);
        if (!unpacked.ok)
            return Unexpected(failure(tr("Unzip failed: %1").arg(unpacked.output.trimmed())));
        if (!isPlainFile(staged)) {
            const auto found = findExecutable(staging, spec.executable);
            if (!found)
                return Unexpected(failure(tr("%1 not found in the archive").arg(spec.executable)));
            staged = *found;
        }
    } else {
        QFile source(downloaded);
        if (!source.copy(staged))
            return Unexpected(failure(source.errorString()));
    }

    const auto mode = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup
        | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;
    QFile executable(staged);
    if (!executable.setPermissions(mode))
        return Unexpected(failure(executable.errorString()));

    if (cancelled && cancelled->load())
        return Unexpected(ComponentError::cancelled());
    // rename(2) replaces the destination in one step: there is never a moment without an
    // executable, and a failure leaves the previous one where it was.
    std::error_code error;
    std::filesystem::rename(QFile::encodeName(staged).toStdString(), QFile::encodeName(dest).toStdString(), error);
    if (error)
        return Unexpected(failure(QString::fromLocal8Bit(error.message())));
    return {};
}

QCoro::Task<Expected<void, ComponentError>> verifyAndInstallAsync(QString downloaded, ComponentSpec spec,
    std::optional<QString> expectedSHA256, QString dest, std::shared_ptr<std::atomic<bool>> cancelled)
{
    co_return co_await QtConcurrent::run(&verifyAndInstallShared, downloaded, spec, expectedSHA256, dest, cancelled);
}

} // namespace ComponentInstaller
