#include "ui/IslandStatus.h"

#include "core/DownloadManager.h"
#include "ui/AppContext.h"
#include "ui/Fmt.h"

using namespace Qt::Literals::StringLiterals;

IslandStatus::IslandStatus(QObject* parent)
    : QObject(parent)
{ }

IslandStatus::~IslandStatus() = default;

void IslandStatus::setContext(AppContext* context)
{
    if (context == m_context || !context)
        return;
    m_context = context;
    m_tasks = std::make_unique<IslandTaskModel>(*context->tasks());
    connect(m_tasks.get(), &IslandTaskModel::runningCountChanged, this, &IslandStatus::textsChanged);
    connect(context->manager(), &DownloadManager::totalsChanged, this, &IslandStatus::textsChanged);
    emit contextChanged();
    emit textsChanged();
}

QString IslandStatus::title() const
{
    if (!running())
        return tr("No active downloads");
    return tr("%n downloading", nullptr, m_tasks->runningCount());
}

QString IslandStatus::subtitle() const
{
    if (!running())
        return tr("Drag a link or .torrent here");
    const DownloadManager& manager = *m_context->manager();
    return speedLine(manager.totalDownloadSpeed(), manager.totalUploadSpeed());
}

QString IslandStatus::speedLine(qint64 download, qint64 upload)
{
    QStringList parts;
    if (download >= 1)
        parts << u"↓ "_s + Fmt::speed(download);
    if (upload >= 1)
        parts << u"↑ "_s + Fmt::speed(upload);
    return parts.isEmpty() ? tr("Starting…") : parts.join(u"  "_s);
}
