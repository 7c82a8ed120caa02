#include "ui/TaskFilterModel.h"

#include "ui/TaskListModel.h"

TaskFilterModel::TaskFilterModel(TaskListModel& tasks, QObject* parent)
    : QSortFilterProxyModel(parent)
    , m_tasks(tasks)
{
    // Rows are re-checked only when something the filter looks at changed, not on
    // every progress step.
    setFilterRole(TaskListModel::FilterKeyRole);
    setDynamicSortFilter(true);
    setSourceModel(&tasks);
}

void TaskFilterModel::setFilterKey(const QString& key)
{
    const auto filter = DownloadFilter::fromKey(key);
    if (!filter || *filter == m_filter)
        return;
    m_filter = *filter;
    invalidateRowsFilter();
    emit filterKeyChanged();
}

void TaskFilterModel::setSearch(const QString& search)
{
    if (search == m_search)
        return;
    m_search = search;
    invalidateRowsFilter();
    emit searchChanged();
}

bool TaskFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex&) const
{
    const DownloadTask& task = m_tasks.taskAt(sourceRow);
    if (!m_filter.matches(task))
        return false;
    if (m_search.isEmpty())
        return true;
    return task.title.contains(m_search, Qt::CaseInsensitive) || task.source.contains(m_search, Qt::CaseInsensitive);
}

QList<QUuid> TaskFilterModel::ids() const
{
    QList<QUuid> listed;
    const int count = rowCount();
    listed.reserve(count);
    for (int row = 0; row < count; ++row)
        listed << idAt(row);
    return listed;
}

QUuid TaskFilterModel::idAt(int row) const
{
    return m_tasks.taskAt(mapToSource(index(row, 0)).row()).id;
}

int TaskFilterModel::rowOf(const QString& id) const
{
    const QUuid wanted(id);
    const int count = rowCount();
    for (int row = 0; row < count; ++row) {
        if (idAt(row) == wanted)
            return row;
    }
    return -1;
}
