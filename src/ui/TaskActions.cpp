#include "ui/TaskActions.h"

#include "core/DownloadManager.h"
#include "engines/checksum/Checksum.h"
#include "engines/checksum/ChecksumVerification.h"
#include "engines/support/Paths.h"
#include "intake/DropHandler.h"
#include "platform/Clipboard.h"
#include "platform/FileManager.h"
#include "ui/LinkUpdate.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QPointer>

TaskActions::TaskActions(UiServices services, QObject* parent)
    : QObject(parent)
    , m_services(services)
{
}

std::optional<DownloadTask> TaskActions::task(const QString& id) const
{
    return m_services.manager.task(QUuid(id));
}

void TaskActions::pause(const QString& id)
{
    m_services.manager.pause(QUuid(id));
}

void TaskActions::resume(const QString& id)
{
    m_services.manager.resume(QUuid(id));
}

void TaskActions::reveal(const QString& id)
{
    if (const auto found = task(id))
        m_services.manager.reveal(*found);
}

void TaskActions::open(const QString& id)
{
    const auto found = task(id);
    if (!found)
        return;
    if (found->filePath && QFileInfo::exists(*found->filePath))
        QDesktopServices::openUrl(QUrl::fromLocalFile(*found->filePath));
    else
        m_services.manager.reveal(*found);
}

void TaskActions::remove(const QString& id, bool deleteFiles)
{
    m_services.manager.remove(QUuid(id), deleteFiles);
}

void TaskActions::copyLink(const QString& id)
{
    const auto found = task(id);
    if (!found)
        return;
    // A torrent's link is the .torrent file Vexlo keeps, when it has one.
    const bool torrentFile = found->kind == DownloadKind::torrent && found->filePath;
    m_services.clipboard.setText(torrentFile ? *found->filePath : found->source);
}

void TaskActions::downloadAgain(const QString& id)
{
    const auto found = task(id);
    if (!found)
        return;
    AddRequest request;
    request.url = found->source;
    request.forceVideo = found->kind == DownloadKind::video;
    request.video = found->video;
    m_services.manager.add(request);
}

void TaskActions::verifyChecksum(const QString& id)
{
    if (const auto found = task(id))
        Checksum::verify(*found, m_services.prompter, m_services.clipboard);
}

void TaskActions::updateLink(const QString& id)
{
    if (const auto found = task(id))
        LinkUpdate::prompt(*found, m_services.manager, m_services.prompter, m_services.clipboard);
}

QVariantMap TaskActions::menuFor(const QString& id) const
{
    const auto found = task(id);
    if (!found)
        return {};
    const bool completed = found->status == DownloadStatus::completed;
    return {
        {QStringLiteral("open"), completed},
        {QStringLiteral("verify"), completed && !found->isTorrentLike()},
        {QStringLiteral("pause"), canPause(found->status)},
        {QStringLiteral("resume"), canResume(found->status)},
        {QStringLiteral("downloadAgain"), completed && found->kind != DownloadKind::torrent},
        {QStringLiteral("updateLink"), !completed && found->kind == DownloadKind::http},
    };
}

void TaskActions::pauseAll()
{
    m_services.manager.pauseAll();
}

void TaskActions::resumeAll()
{
    m_services.manager.resumeAll();
}

void TaskActions::clearCompleted()
{
    m_services.manager.clearCompleted();
}

void TaskActions::openBaseFolder()
{
    m_services.manager.openBaseFolder();
}

void TaskActions::openCategoryFolder(const QString& category)
{
    if (const auto c = fromRawValue<FileCategory>(category))
        m_services.fileManager.openFolder(m_services.paths.folder(*c));
}

bool TaskActions::drop(const QList<QUrl>& urls, const QString& text)
{
    if (urls.isEmpty() && text.trimmed().isEmpty())
        return false;
    [](QPointer<TaskActions> self, DropHandler::Contents contents, DownloadManager& manager) -> QCoro::Task<> {
        const bool taken = co_await DropHandler::handle(std::move(contents), manager);
        if (self)
            emit self->dropHandled(taken);
    }(this, DropHandler::Contents {urls, text}, m_services.manager);
    return true;
}
