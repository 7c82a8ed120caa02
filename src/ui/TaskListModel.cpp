#include "ui/TaskListModel.h"

#include "core/DownloadFilter.h"
#include "core/DownloadManager.h"
#include "ui/TaskPresentation.h"

using namespace Qt::Literals::StringLiterals;

namespace {

const std::array<DownloadFilter, 4>& stateFilters()
{
    static const std::array<DownloadFilter, 4> filters {
        DownloadFilter::all(), DownloadFilter::active(), DownloadFilter::completed(), DownloadFilter::failed()};
    return filters;
}

} // namespace

TaskListModel::TaskListModel(DownloadManager& manager, QObject* parent)
    : QAbstractListModel(parent)
    , m_manager(manager)
    , m_rows(manager.tasks())
{
    connect(&manager, &DownloadManager::taskInserted, this, &TaskListModel::inserted);
    connect(&manager, &DownloadManager::taskRemoved, this, &TaskListModel::removed);
    connect(&manager, &DownloadManager::taskChanged, this, &TaskListModel::changed);
    connect(&manager, &DownloadManager::taskListReset, this, &TaskListModel::reset);
    recount();
}

int TaskListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant TaskListModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    return value(m_rows.at(index.row()), role);
}

QVariant TaskListModel::value(const DownloadTask& task, int role) const
{
    switch (role) {
    case Qt::DisplayRole:
    case TitleRole:
        return task.title;
    case IdRole:
        return task.id.toString(QUuid::WithoutBraces);
    case SourceRole:
        return task.source;
    case StatusRole:
        return rawValue(task.status);
    case StatusLabelRole:
        return label(task.status);
    case KindRole:
        return rawValue(task.kind);
    case CategoryRole:
        return rawValue(task.category);
    case SymbolRole:
        return TaskPresentation::symbol(task);
    case ProgressRole:
        return task.progress();
    case DetailRole: {
        const bool waitingVideo = task.status == DownloadStatus::queued && task.kind == DownloadKind::video;
        return TaskPresentation::detailText(task, waitingVideo && TaskPresentation::videoToolsMissing());
    }
    case TooltipRole:
        return TaskPresentation::tooltip(task);
    case CanPauseRole:
        return canPause(task.status);
    case CanResumeRole:
        return canResume(task.status);
    case FilePathRole:
        return task.filePath.value_or(QString());
    case FilterKeyRole:
        return QStringList {rawValue(task.status), rawValue(task.category), task.title, task.source};
    }
    return {};
}

QHash<int, QByteArray> TaskListModel::roleNames() const
{
    return {
        {IdRole, "taskId"},
        {TitleRole, "title"},
        {SourceRole, "source"},
        {StatusRole, "status"},
        {StatusLabelRole, "statusLabel"},
        {KindRole, "kind"},
        {CategoryRole, "category"},
        {SymbolRole, "symbol"},
        {ProgressRole, "progress"},
        {DetailRole, "detail"},
        {TooltipRole, "tooltip"},
        {CanPauseRole, "canPause"},
        {CanResumeRole, "canResume"},
        {FilePathRole, "filePath"},
        {FilterKeyRole, "filterKey"},
    };
}

void TaskListModel::inserted(int row)
{
    beginInsertRows({}, row, row);
    m_rows.insert(row, m_manager.tasks().at(row));
    endInsertRows();
    count(m_rows.at(row), 1);
    publishCounts();
}

void TaskListModel::removed(int row)
{
    beginRemoveRows({}, row, row);
    count(m_rows.at(row), -1);
    m_rows.removeAt(row);
    endRemoveRows();
    publishCounts();
}

void TaskListModel::changed(int row)
{
    const DownloadTask& now = m_manager.tasks().at(row);
    QList<int> roles;
    const auto names = roleNames();
    for (auto it = names.cbegin(); it != names.cend(); ++it) {
        if (value(m_rows.at(row), it.key()) != value(now, it.key()))
            roles << it.key();
    }
    const bool countsMove = m_rows.at(row).status != now.status || m_rows.at(row).category != now.category;
    if (countsMove) {
        count(m_rows.at(row), -1);
        count(now, 1);
    }
    m_rows[row] = now;
    if (roles.isEmpty())
        return;
    if (roles.contains(TitleRole))
        roles << Qt::DisplayRole;
    std::sort(roles.begin(), roles.end());
    const QModelIndex at = index(row);
    emit dataChanged(at, at, roles);
    if (countsMove)
        publishCounts();
}

void TaskListModel::reset()
{
    beginResetModel();
    m_rows = m_manager.tasks();
    endResetModel();
    recount();
}

void TaskListModel::count(const DownloadTask& task, int sign)
{
    for (std::size_t i = 0; i < stateFilters().size(); ++i) {
        if (stateFilters()[i].matches(task))
            m_stateCounts[i] += sign;
    }
    m_categoryCounts[std::size_t(task.category)] += sign;
}

void TaskListModel::recount()
{
    m_stateCounts.fill(0);
    m_categoryCounts.fill(0);
    for (const DownloadTask& task : std::as_const(m_rows))
        count(task, 1);
    publishCounts();
}

void TaskListModel::publishCounts()
{
    QVariantMap map;
    for (std::size_t i = 0; i < stateFilters().size(); ++i)
        map.insert(stateFilters()[i].key(), m_stateCounts[i]);
    for (const FileCategory category : allCases<FileCategory>())
        map.insert(rawValue(category), m_categoryCounts[std::size_t(category)]);
    if (map == m_counts)
        return;
    m_counts = map;
    emit countsChanged();
}
