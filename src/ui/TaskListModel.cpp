#include "ui/TaskListModel.h"

#include "core/DownloadFilter.h"
#include "core/DownloadManager.h"
#include "ui/TaskPresentation.h"

using namespace Qt::Literals::StringLiterals;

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
    recount();
}

void TaskListModel::removed(int row)
{
    beginRemoveRows({}, row, row);
    m_rows.removeAt(row);
    endRemoveRows();
    recount();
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
    m_rows[row] = now;
    if (roles.isEmpty())
        return;
    if (roles.contains(TitleRole))
        roles << Qt::DisplayRole;
    std::sort(roles.begin(), roles.end());
    const QModelIndex at = index(row);
    emit dataChanged(at, at, roles);
    if (countsMove)
        recount();
}

void TaskListModel::reset()
{
    beginResetModel();
    m_rows = m_manager.tasks();
    endResetModel();
    recount();
}

void TaskListModel::recount()
{
    const std::array<DownloadFilter, 4> states {
        DownloadFilter::all(), DownloadFilter::active(), DownloadFilter::completed(), DownloadFilter::failed()};
    QHash<QString, int> counts;
    for (const DownloadTask& task : std::as_const(m_rows)) {
        for (const DownloadFilter& filter : states) {
            if (filter.matches(task))
                ++counts[filter.key()];
        }
        ++counts[rawValue(task.category)];
    }
    QVariantMap map;
    for (const DownloadFilter& filter : states)
        map.insert(filter.key(), counts.value(filter.key()));
    for (const FileCategory category : allCases<FileCategory>())
        map.insert(rawValue(category), counts.value(rawValue(category)));
    if (map == m_counts)
        return;
    m_counts = map;
    emit countsChanged();
}
