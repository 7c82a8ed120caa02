#include "ui/MainWindowModel.h"

#include "core/DownloadManager.h"
#include "ui/AppContext.h"
#include "ui/FolderCounter.h"
#include "ui/TaskFilterModel.h"
#include "ui/TaskPresentation.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Counts by category raw value, as the sidebar reads them.
QVariantMap toVariant(const FolderCounter::Counts& counts)
{
    QVariantMap map;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        map.insert(rawValue(it.key()), it.value());
    return map;
}

} // namespace

MainWindowModel::MainWindowModel(QObject* parent)
    : QObject(parent)
{
}

MainWindowModel::~MainWindowModel() = default;

void MainWindowModel::setContext(AppContext* context)
{
    if (context == m_context || !context)
        return;
    m_context = context;
    if (context->demo() && context->demo()->show == u"downloads"_s)
        m_page = u"downloads"_s;
    m_tasks = std::make_unique<TaskFilterModel>(*context->tasks());
    connect(m_tasks.get(), &TaskFilterModel::filterKeyChanged, this, &MainWindowModel::filterChanged);
    connect(m_tasks.get(), &TaskFilterModel::searchChanged, this, &MainWindowModel::searchChanged);
    for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(m_tasks.get(), signal, this, &MainWindowModel::emptyStateChanged);
    connect(m_tasks.get(), &QAbstractItemModel::modelReset, this, &MainWindowModel::emptyStateChanged);
    connect(this, &MainWindowModel::filterChanged, this, &MainWindowModel::emptyStateChanged);
    connect(this, &MainWindowModel::searchChanged, this, &MainWindowModel::emptyStateChanged);

    const AppSettings* settings = context->settings();
    connect(context->tasks(), &TaskListModel::countsChanged, this, &MainWindowModel::refreshFolderCounts);
    connect(settings, &AppSettings::baseFolderPathChanged, this, &MainWindowModel::refreshFolderCounts);
    connect(settings, &AppSettings::autoSortByCategoryChanged, this, &MainWindowModel::refreshFolderCounts);
    emit contextChanged();
    emit pageChanged();
    emit filterChanged();
    emit emptyStateChanged();
    refreshFolderCounts();
}

void MainWindowModel::setPage(const QString& page)
{
    if (page == m_page || (page != u"dashboard"_s && page != u"downloads"_s))
        return;
    m_page = page;
    emit pageChanged();
}

QString MainWindowModel::filterKey() const
{
    return m_tasks ? m_tasks->filterKey() : u"all"_s;
}

void MainWindowModel::setFilterKey(const QString& key)
{
    if (m_tasks)
        m_tasks->setFilterKey(key);
}

QString MainWindowModel::filterTitle() const
{
    return titleOf(filterKey());
}

QString MainWindowModel::filterSymbol() const
{
    const auto filter = DownloadFilter::fromKey(filterKey());
    return filter && filter->which() == DownloadFilter::Case::category
               ? TaskPresentation::categorySymbol(filter->fileCategory())
               : QString();
}

QString MainWindowModel::titleOf(const QString& filterKey) const
{
    const auto filter = DownloadFilter::fromKey(filterKey);
    return filter ? filter->title() : QString();
}

QString MainWindowModel::search() const
{
    return m_tasks ? m_tasks->search() : QString();
}

void MainWindowModel::setSearch(const QString& search)
{
    if (m_tasks)
        m_tasks->setSearch(search);
}

QVariantMap MainWindowModel::emptyState() const
{
    if (!m_tasks || !listEmpty())
        return {};
    const QString hint = tr("Copy or click a download link, drag a .torrent onto the notch, or paste a link with +.");
    if (!m_tasks->search().isEmpty())
        return {{u"symbol"_s, u"magnifyingglass"_s}, {u"title"_s, tr("No results")},
                {u"text"_s, tr("Try a different name or link.")}, {u"addButton"_s, false}};
    if (m_tasks->filter().which() != DownloadFilter::Case::all)
        return {{u"symbol"_s, u"tray"_s}, {u"title"_s, tr("Nothing in %1").arg(filterTitle())}, {u"text"_s, hint},
                {u"addButton"_s, true}};
    return {{u"symbol"_s, u"tray"_s}, {u"title"_s, tr("No downloads yet")}, {u"text"_s, hint},
            {u"addButton"_s, true}};
}

QVariantList MainWindowModel::categories()
{
    return TaskPresentation::categoryList();
}

void MainWindowModel::click(int row, int modifiers)
{
    if (!m_tasks || row < 0 || row >= m_tasks->rowCount())
        return;
    const auto flags = Qt::KeyboardModifiers::fromInt(modifiers);
    m_selection.click(m_tasks->idAt(row),
                      TaskSelection::Modifiers {flags.testFlag(Qt::ControlModifier), flags.testFlag(Qt::ShiftModifier)},
                      m_tasks->ids());
    selectionEdited();
}

bool MainWindowModel::isSelected(const QString& id) const
{
    return m_selection.contains(QUuid(id));
}

void MainWindowModel::selectAll()
{
    if (!m_tasks)
        return;
    m_selection.selectAll(m_tasks->ids());
    selectionEdited();
}

void MainWindowModel::clearSelection()
{
    m_selection.clear();
    selectionEdited();
}

int MainWindowModel::step(int delta, bool extend)
{
    if (!m_tasks)
        return -1;
    const QList<QUuid> listed = m_tasks->ids();
    const auto reached = m_selection.step(delta, extend, listed);
    selectionEdited();
    return reached ? int(listed.indexOf(*reached)) : -1;
}

QStringList MainWindowModel::selectedIds() const
{
    QStringList ids;
    for (const QUuid& id : m_selection.ids())
        ids << id.toString(QUuid::WithoutBraces);
    return ids;
}

void MainWindowModel::removeSelected()
{
    if (!m_context)
        return;
    for (const QUuid& id : m_selection.ids())
        m_context->manager()->remove(id, false);
    m_selection.clear();
    selectionEdited();
}

void MainWindowModel::resumeSelectedOrAll()
{
    if (!m_context)
        return;
    if (m_selection.count() == 0) {
        m_context->manager()->resumeAll();
        return;
    }
    for (const QUuid& id : m_selection.ids())
        m_context->manager()->resume(id);
}

void MainWindowModel::pauseSelectedOrAll()
{
    if (!m_context)
        return;
    if (m_selection.count() == 0) {
        m_context->manager()->pauseAll();
        return;
    }
    for (const QUuid& id : m_selection.ids()) {
        if (m_context->manager()->index(id))
            m_context->manager()->pause(id);
    }
}

void MainWindowModel::showActiveDownloads()
{
    setFilterKey(u"active"_s);
    setPage(u"downloads"_s);
}

void MainWindowModel::selectionEdited()
{
    ++m_selectionRevision;
    emit selectionChanged();
}

QString MainWindowModel::folderCountKey() const
{
    const AppSettings* settings = m_context->settings();
    return QString::number(m_context->tasks()->counts().value(u"completed"_s).toInt()) + u'|'
           + settings->baseFolderPath() + u'|' + (settings->autoSortByCategory() ? u"true"_s : u"false"_s);
}

void MainWindowModel::refreshFolderCounts()
{
    if (!m_context)
        return;
    const QString key = folderCountKey();
    if (key == m_countedKey)
        return;
    m_countedKey = key;
    const int request = ++m_countRequest;
    if (m_context->demo()) {
        m_folderCounts = toVariant(DemoMode::folderCounts());
        emit folderCountsChanged();
        return;
    }
    if (!m_context->settings()->autoSortByCategory()) {
        m_folderCounts.clear();
        emit folderCountsChanged();
        return;
    }
    [](QPointer<MainWindowModel> self, QString base, int request) -> QCoro::Task<> {
        const FolderCounter::Counts counts = co_await FolderCounter::count(base);
        if (!self || request != self->m_countRequest)
            co_return;
        self->m_folderCounts = toVariant(counts);
        emit self->folderCountsChanged();
    }(this, m_context->settings()->baseFolderPath(), request);
}
