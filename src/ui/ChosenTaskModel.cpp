#include "ui/ChosenTaskModel.h"

#include "ui/TaskListModel.h"

ChosenTaskModel::ChosenTaskModel(TaskListModel& tasks, QObject* parent)
    : QSortFilterProxyModel(parent)
    , m_tasks(tasks)
{
    setFilterRole(TaskListModel::StatusRole);
    setDynamicSortFilter(true);
    setSourceModel(&tasks);
}

void ChosenTaskModel::follow()
{
    chooseAgain();
    connect(&m_tasks, &QAbstractItemModel::rowsInserted, this, &ChosenTaskModel::chooseAgain);
    connect(&m_tasks, &QAbstractItemModel::rowsRemoved, this, &ChosenTaskModel::chooseAgain);
    connect(&m_tasks, &QAbstractItemModel::modelReset, this, &ChosenTaskModel::chooseAgain);
    // Only a change of status can change the choice.
    connect(&m_tasks, &QAbstractItemModel::dataChanged, this,
        [this](const QModelIndex&, const QModelIndex&, const QList<int>& roles) {
            if (roles.isEmpty() || roles.contains(TaskListModel::StatusRole))
                chooseAgain();
        });
}

bool ChosenTaskModel::filterAcceptsRow(int sourceRow, const QModelIndex&) const
{
    return m_chosen.contains(m_tasks.taskAt(sourceRow).id);
}

void ChosenTaskModel::chooseAgain()
{
    QSet<QUuid> chosen = choose();
    // The proxy may already have judged a changed row by the old choice: whenever
    // the choice moves, every row is judged again.
    if (chosen != m_chosen) {
        m_chosen = std::move(chosen);
        invalidateRowsFilter();
    }
}
