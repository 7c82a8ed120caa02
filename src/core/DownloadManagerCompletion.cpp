// What happens when a download finishes, and the file operations on a task.
#include "core/DownloadManager.h"

#include "core/AppSettings.h"
#include "core/SafeFileName.h"
#include "engines/support/Log.h"
#include "engines/support/Paths.h"
#include "engines/tools/Unpacker.h"
#include "platform/DiskSpace.h"
#include "platform/FileManager.h"
#include "platform/Notifier.h"
#include "ui/Fmt.h"

#include <QCoro/QCoroFuture>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTimer>
#include <QtConcurrent>

#include <cstdio>

using namespace Qt::Literals::StringLiterals;

namespace {

const QStringList& extractable()
{
    static const QStringList extensions {u"zip"_s, u"rar"_s, u"7z"_s,  u"tar"_s, u"tgz"_s,
                                         u"tbz"_s, u"txz"_s, u"gz"_s, u"bz2"_s, u"xz"_s};
    return extensions;
}

// Where an archive unpacks: beside it, named like it without ".zip" or ".tar.gz".
std::optional<QString> extractionFolder(const QString& archive)
{
    const QFileInfo info(archive);
    const QString extension = info.suffix().toLower();
    const QString name = info.fileName().toLower();
    if (!extractable().contains(extension))
        return std::nullopt;
    // The volumes of a multi-part RAR set, the first one included, are left for the user.
    static const QRegularExpression rarVolume(u"\\.part\\d+\\.rar$"_s);
    if (rarVolume.match(name).hasMatch())
        return std::nullopt;
    // A lone compressed file is not an archive of files.
    if ((extension == u"gz"_s || extension == u"bz2"_s || extension == u"xz"_s) && !name.contains(u".tar."_s))
        return std::nullopt;
    QString folder = archive.chopped(extension.size() + 1);
    if (folder.endsWith(u".tar"_s, Qt::CaseInsensitive))
        folder.chop(4);
    return Paths::uniqueDestination(folder);
}

} // namespace

void DownloadManager::markCompleted(int row, const QStringList& aria2Files)
{
    if (m_tasks[row].status == DownloadStatus::completed)
        return;
    modify(row, [this](DownloadTask& task) {
        task.status = DownloadStatus::completed;
        task.completedAt = m_clock.now();
    });
    recordActivity(std::max(m_tasks[row].totalBytes, m_tasks[row].completedBytes));
    modify(row, [](DownloadTask& task) {
        task.downloadSpeed = 0;
        task.uploadSpeed = 0;
        task.etaSeconds.reset();
        if (task.totalBytes > 0)
            task.completedBytes = task.totalBytes;
    });

    if (m_tasks[row].kind == DownloadKind::http && !aria2Files.isEmpty()) {
        const QString file = aria2Files.first();
        QString name = QFileInfo(file).fileName();
        if (m_tasks[row].partialSuffix.value_or(false) && name.endsWith(u".vexlo"_s))
            name.chop(6);
        const QString placed = organize(file, SafeFileName::withoutBidiControls(name));
        releaseFolder(m_tasks[row]);
        const QString placedName = QFileInfo(placed).fileName();
        modify(row, [&](DownloadTask& task) {
            task.filePath = placed;
            task.category = FileCategories::from(placedName);
            task.title = placedName;
        });
        if (QFileInfo(placed).suffix().toLower() == u"torrent"_s) {
            // A downloaded .torrent becomes a torrent task of its own.
            QPointer self(this);
            QTimer::singleShot(0, this, [self, placed] {
                if (self) {
                    AddRequest request;
                    request.url = placed;
                    self->add(request);
                }
            });
        }
    }

    const DownloadTask& task = m_tasks[row];
    if (task.gid)
        m_aria2.remove(*task.gid);
    Log::write(u"done "_s + rawValue(task.kind) + u' ' + task.title + u' ' + QString::number(task.totalBytes) + u'B');
    if (m_settings.autoExtract() && task.kind == DownloadKind::http && task.filePath)
        extractArchive(*task.filePath, task.id);
    notifyCompleted(task);
    checkAllDone();
    scheduleSave();
    updateSleepAssertion();
}

QString DownloadManager::organize(const QString& file, const QString& name)
{
    const QString target = m_paths.folder(FileCategories::from(name));
    const QFileInfo info(file);
    if (QDir::cleanPath(info.absolutePath()) == QDir::cleanPath(target) && info.fileName() == name)
        return file;
    const QString destination = Paths::uniqueDestination(target + u'/' + name);
    // Never over a file of that name that appeared meanwhile: QFile refuses to replace one.
    QFile moving(file);
    if (!moving.rename(destination)) {
        const QString reason = moving.errorString();
        Log::write(u"move failed "_s + Log::redact(file) + u" -> "_s + Log::redact(destination) + u": "_s + reason);
        const QByteArray line = "Vexlo: move failed " + file.toUtf8() + " -> " + destination.toUtf8() + ": " + reason.toUtf8();
        qWarning("%s", line.constData());
        std::printf("%s\n", line.constData());
        std::fflush(stdout);
        return file;
    }
    QFile::remove(file + u".aria2"_s);
    return destination;
}

void DownloadManager::releaseFolder(const DownloadTask& task) const
{
    // Only a folder of the task's own in .Incomplete goes, and only once nothing is left in it.
    if (task.directory && QDir::cleanPath(QFileInfo(*task.directory).absolutePath()) == QDir::cleanPath(m_paths.incomplete()))
        QDir().rmdir(*task.directory);
}

void DownloadManager::extractArchive(const QString& archive, const QUuid& taskId)
{
    const auto destination = extractionFolder(archive);
    if (!destination)
        return;
    const bool trash = m_settings.trashArchiveAfterExtract();
    QPointer self(this);
    [](QPointer<DownloadManager> self, QString archive, QString destination, bool trash,
       QUuid taskId) -> QCoro::Task<> {
        const QString name = QFileInfo(archive).fileName();
        // An archive too big for the disk would fill it and stop every download on it.
        // A named future: GCC 12 destroys the result of an awaited temporary one twice.
        QFuture<std::optional<qint64>> measuring = QtConcurrent::run([archive] { return Unpacker::unpackedSize(archive); });
        const std::optional<qint64> needed = co_await measuring;
        if (!self)
            co_return;
        const QString folder = QFileInfo(archive).absolutePath();
        // What cannot be listed cannot be measured: it might hold anything.
        if (!needed) {
            Log::write(u"extract skipped "_s + name + u": the archive cannot be listed"_s);
            self->notifyNotUnpacked(taskId, name, tr("the archive cannot be read"));
            co_return;
        }
        if (!self->hasRoomFor(folder, *needed)) {
            Log::write(u"extract skipped "_s + name + u": needs "_s + QString::number(*needed) + u" bytes"_s);
            self->notifyNotUnpacked(taskId, name, tr("needs %1 of free space").arg(Fmt::bytes(*needed)));
            co_return;
        }
        // The listing may understate what comes out: the disk is watched while it does.
        DiskSpace* const disk = self->m_desktop.diskSpace;
        const auto roomLeft = [disk, folder] {
            const auto available = disk ? disk->available(folder) : std::nullopt;
            return !available || *available >= diskMargin;
        };
        QFuture<Unpacker::Result> unpacking = QtConcurrent::run(
            [archive, destination, roomLeft] { return Unpacker::extract(archive, destination, roomLeft); });
        const Unpacker::Result result = co_await unpacking;
        if (!result.ok) {
            QDir(destination).removeRecursively();
            if (result.stopped) {
                Log::write(u"extract stopped "_s + name + u": the disk is nearly full"_s);
                if (self)
                    self->notifyNotUnpacked(taskId, name, tr("the disk is nearly full"));
            } else {
                Log::write(u"extract failed "_s + name + u": "_s + result.output.left(200));
            }
            co_return;
        }
        const bool trashed = trash && QFile::moveToTrash(archive);
        Log::write(u"extracted "_s + name);
        if (!trashed || !self)
            co_return;
        if (const auto row = self->index(taskId)) {
            self->modify(*row, [&](DownloadTask& task) { task.filePath = destination; });
            self->scheduleSave();
        }
    }(self, archive, *destination, trash, taskId);
}

void DownloadManager::notifyNotUnpacked(const QUuid& taskId, const QString& name, const QString& reason)
{
    m_desktop.notifier.post(Notifier::Notification {
        u"unpack-"_s + taskId.toString(QUuid::WithoutBraces).toUpper(),
        tr("Not unpacked"),
        name + u": "_s + reason,
        QString(),
    });
}

void DownloadManager::notifyCompleted(const DownloadTask& task)
{
    if (!m_settings.notifyOnComplete())
        return;
    m_desktop.notifier.post(Notifier::Notification {
        task.id.toString(QUuid::WithoutBraces).toUpper(),
        tr("Download complete"),
        task.title,
        task.filePath.value_or(QString()),
    });
}

void DownloadManager::notifyFailed(const DownloadTask& task)
{
    if (!m_settings.notifyOnComplete())
        return;
    m_desktop.notifier.post(Notifier::Notification {
        u"failed-"_s + task.id.toString(QUuid::WithoutBraces).toUpper(),
        tr("Download failed"),
        task.title + u": "_s + task.errorMessage.value_or(tr("unknown error")),
        QString(),
    });
}

void DownloadManager::recordActivity(qint64 bytes)
{
    const QString key = DayActivity::dayKey(m_clock.now().toLocalTime().date());
    DayActivity& day = m_activity[key];
    day.bytes += std::max<qint64>(0, bytes);
    day.files += 1;
    m_store.saveActivity(m_activity);
    emit activityChanged();
}

void DownloadManager::deleteFiles(const DownloadTask& task)
{
    QStringList candidates;
    if (task.filePath)
        candidates << *task.filePath << *task.filePath + u".aria2"_s << *task.filePath + u".part"_s;
    if (task.directory && task.suggestedFilename) {
        // The name aria2 was given, not the raw suggestion, which may be a path of its own.
        const QString path = *task.directory + u'/' + SafeFileName::forEngine(*task.suggestedFilename);
        candidates << path << path + u".aria2"_s << path + u".vexlo"_s << path + u".vexlo.aria2"_s;
    }
    for (const QString& path : std::as_const(candidates)) {
        if (QFileInfo::exists(path) || QFileInfo(path).isSymLink())
            QFile::moveToTrash(path);
    }
}

void DownloadManager::reveal(const DownloadTask& task)
{
    // Showing a folder would make it.
    if (m_demo)
        return;
    if (task.filePath && QFileInfo::exists(*task.filePath))
        m_desktop.fileManager.reveal(*task.filePath);
    // A finished download's own folder in .Incomplete is gone with its file.
    else if (task.directory && QFileInfo::exists(*task.directory))
        m_desktop.fileManager.openFolder(*task.directory);
    else
        m_desktop.fileManager.openFolder(m_paths.folder(task.category));
}

void DownloadManager::openBaseFolder()
{
    if (m_demo)
        return;
    m_desktop.fileManager.openFolder(Paths::ensure(m_settings.baseFolderPath()));
}
