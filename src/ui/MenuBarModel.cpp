#include "ui/MenuBarModel.h"

#include "engines/components/ComponentManager.h"
#include "intake/ClipboardWatcher.h"
#include "platform/Clipboard.h"
#include "ui/AppContext.h"
#include "ui/Fmt.h"

MenuBarModel::MenuBarModel(AppContext& context, ClipboardWatcher* watcher, ComponentManager* components,
                           QObject* parent)
    : QObject(parent)
    , m_context(context)
    , m_watcher(watcher)
    , m_components(components)
    , m_tasks(*context.tasks())
{
    DownloadManager& manager = *context.manager();
    connect(&manager, &DownloadManager::countersChanged, this, &MenuBarModel::statusLineChanged);
    connect(&manager, &DownloadManager::totalsChanged, this, &MenuBarModel::statusLineChanged);
    connect(&manager, &DownloadManager::engineErrorChanged, this, &MenuBarModel::engineErrorChanged);
    if (watcher)
        connect(watcher, &ClipboardWatcher::pendingLinksChanged, this, &MenuBarModel::pendingLinksChanged);
    if (components)
        connect(components, &ComponentManager::statesChanged, this, &MenuBarModel::componentProgressChanged);
}

QString MenuBarModel::statusLine() const
{
    const DownloadManager& manager = *m_context.manager();
    const int active = manager.activeCount();
    if (active < 1)
        return tr("Ready");
    const qint64 speed = manager.totalDownloadSpeed();
    return tr("%1 active · %2").arg(active).arg(speed >= 1 ? Fmt::speed(speed) : QString());
}

int MenuBarModel::pendingCount() const
{
    return m_watcher ? int(m_watcher->pendingLinks().size()) : 0;
}

QString MenuBarModel::pendingPrompt() const
{
    const int count = pendingCount();
    if (count == 0)
        return {};
    if (count == 1)
        return tr("Download the copied link?");
    return tr("Download %n copied links?", nullptr, count);
}

QString MenuBarModel::engineError() const
{
    return m_context.manager()->engineError();
}

QVariant MenuBarModel::componentProgress() const
{
    const auto progress = m_components ? m_components->overallProgress() : std::nullopt;
    return progress ? QVariant(*progress) : QVariant();
}

void MenuBarModel::setQuickLink(const QString& link)
{
    if (link == m_quickLink)
        return;
    m_quickLink = link;
    emit quickLinkChanged();
}

QCoro::Task<int> MenuBarModel::addQuickLink()
{
    const QString text = m_quickLink;
    if (text.trimmed().isEmpty())
        co_return 0;
    QPointer self(this);
    const int added = co_await m_context.manager()->addMany(text);
    // Text typed while the links were being added is the person's next attempt: it stays.
    if (self && added > 0 && m_quickLink == text)
        setQuickLink({});
    co_return added;
}

void MenuBarModel::addQuick()
{
    addQuickLink();
}

void MenuBarModel::pasteFromClipboard()
{
    const QString text = m_context.services().clipboard.text();
    if (!text.isEmpty())
        setQuickLink(text);
}

void MenuBarModel::acceptPending()
{
    if (m_watcher)
        m_watcher->acceptPending();
}

void MenuBarModel::dismissPending()
{
    if (m_watcher)
        m_watcher->setPendingLinks({});
}
