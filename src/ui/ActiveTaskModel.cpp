#include "ui/ActiveTaskModel.h"

#include "ui/DashboardFigures.h"
#include "ui/TaskListModel.h"

ActiveTaskModel::ActiveTaskModel(TaskListModel& tasks, QObject* parent)
    : QSortFilterProxyModel(parent)
    , m_tasks(tasks)
{
    setFilterRole(TaskListModel::StatusRole);
    setDynamicSortFilter(true);
    setSourceModel(&tasks);
    choose();
    connect(&tasks, &QAbstractItemModel::rowsInserted, this, &ActiveTaskModel::choose);
    connect(&tasks, &QAbstractItemModel::rowsRemoved, this, &ActiveTaskModel::choose);
    connect(&tasks, &QAbstractItemModel::modelReset, this, &ActiveTaskModel::choose);
    // Only a change of status can change the choice; progress passes straight through.
    connect(&tasks, &QAbstractItemModel::dataChanged, this,
        [this](const QModelIndex&, const QModelIndex&, const QList<int>& roles) {
            if (roles.isEmpty() || roles.contains(TaskListModel::StatusRole))
                choose();
        });
}

bool ActiveTaskModel::filterAcceptsRow(int sourceRow, const QModelIndex&) const
{
    return m_chosen.contains(m_tasks.taskAt(sourceRow).id);
}

void ActiveTaskModel::choose()
{
    const QList<QUuid> ids = DashboardFigures::activeTasks(m_tasks.tasks(), shown);
    QSet<QUuid> chosen(ids.cbegin(), ids.cend());
    // The proxy may already have judged a changed row by the old choice: whenever
    // the choice moves, every row is judged again.
    if (chosen != m_chosen) {
        m_chosen = std::move(chosen);
        invalidateRowsFilter();
    }
}
