#include "ui/PanelTaskModel.h"

#include "ui/TaskListModel.h"

#include <algorithm>

PanelTaskModel::PanelTaskModel(TaskListModel& tasks, QObject* parent)
    : QSortFilterProxyModel(parent)
    , m_tasks(tasks)
{
    // Only a change of status can change the choice; progress steps pass straight through.
    setFilterRole(TaskListModel::StatusRole);
    setDynamicSortFilter(true);
    setSourceModel(&tasks);
    choose();
    connect(&tasks, &QAbstractItemModel::rowsInserted, this, &PanelTaskModel::choose);
    connect(&tasks, &QAbstractItemModel::rowsRemoved, this, &PanelTaskModel::choose);
    connect(&tasks, &QAbstractItemModel::modelReset, this, &PanelTaskModel::choose);
    connect(&tasks, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex&, const QModelIndex&, const QList<int>& roles) {
                if (roles.isEmpty() || roles.contains(TaskListModel::StatusRole))
                    choose();
            });
}

bool PanelTaskModel::filterAcceptsRow(int sourceRow, const QModelIndex&) const
{
    return m_chosen.contains(m_tasks.taskAt(sourceRow).id);
}

void PanelTaskModel::choose()
{
    QSet<QUuid> unfinished;
    QList<QUuid> finished;
    int unfinishedCount = 0;
    const int rows = m_tasks.rowCount();
    for (int row = 0; row < rows; ++row) {
        const DownloadTask& task = m_tasks.taskAt(row);
        if (task.status != DownloadStatus::completed) {
            if (++unfinishedCount <= maxUnfinished)
                unfinished.insert(task.id);
        } else if (finished.size() < filledRows) {
            finished << task.id;
        }
    }
    QSet<QUuid> chosen = unfinished;
    for (qsizetype i = 0; i < filledRows - unfinishedCount && i < finished.size(); ++i)
        chosen.insert(finished.at(i));

    // The proxy may already have judged a changed row by the old choice: whenever
    // the choice moves, every row is judged again.
    if (chosen != m_chosen) {
        m_chosen = std::move(chosen);
        invalidateRowsFilter();
    }
    const int more = std::max(0, unfinishedCount - maxUnfinished);
    if (more != m_moreCount) {
        m_moreCount = more;
        emit moreCountChanged();
    }
}
