#include "ui/RecentTaskModel.h"

#include "core/Clock.h"
#include "ui/DashboardFigures.h"
#include "ui/TaskListModel.h"

RecentTaskModel::RecentTaskModel(TaskListModel& tasks, const Clock& clock, QObject* parent)
    : QSortFilterProxyModel(parent)
    , m_tasks(tasks)
    , m_clock(clock)
{
    // A task joins and takes its place when it finishes, which changes its status.
    setFilterRole(TaskListModel::StatusRole);
    setSortRole(TaskListModel::StatusRole);
    setDynamicSortFilter(true);
    setSourceModel(&tasks);
    sort(0);
    choose();
    connect(&tasks, &QAbstractItemModel::rowsInserted, this, &RecentTaskModel::choose);
    connect(&tasks, &QAbstractItemModel::rowsRemoved, this, &RecentTaskModel::choose);
    connect(&tasks, &QAbstractItemModel::modelReset, this, &RecentTaskModel::choose);
    connect(&tasks, &QAbstractItemModel::dataChanged, this,
        [this](const QModelIndex&, const QModelIndex&, const QList<int>& roles) {
            if (roles.isEmpty() || roles.contains(TaskListModel::StatusRole))
                choose();
        });
}

QVariant RecentTaskModel::data(const QModelIndex& index, int role) const
{
    if (role == SubtitleRole && index.isValid())
        return subtitle(mapToSource(index).row());
    return QSortFilterProxyModel::data(index, role);
}

QHash<int, QByteArray> RecentTaskModel::roleNames() const
{
    QHash<int, QByteArray> names = QSortFilterProxyModel::roleNames();
    names.insert(SubtitleRole, "subtitle");
    return names;
}

void RecentTaskModel::refreshSubtitles()
{
    for (int row = 0; row < rowCount(); ++row) {
        const int sourceRow = mapToSource(index(row, 0)).row();
        const QString now = subtitle(sourceRow);
        QString& said = m_subtitles[m_tasks.taskAt(sourceRow).id];
        if (now == said)
            continue;
        said = now;
        emit dataChanged(index(row, 0), index(row, 0), {SubtitleRole});
    }
}

bool RecentTaskModel::filterAcceptsRow(int sourceRow, const QModelIndex&) const
{
    return m_chosen.contains(m_tasks.taskAt(sourceRow).id);
}

bool RecentTaskModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    return DashboardFigures::recentBefore(
        m_tasks.taskAt(left.row()), left.row(), m_tasks.taskAt(right.row()), right.row());
}

void RecentTaskModel::choose()
{
    const QList<QUuid> ids = DashboardFigures::recentTasks(m_tasks.tasks(), shown);
    QSet<QUuid> chosen(ids.cbegin(), ids.cend());
    if (chosen == m_chosen)
        return;
    m_chosen = std::move(chosen);
    for (auto it = m_subtitles.begin(); it != m_subtitles.end();)
        it = m_chosen.contains(it.key()) ? std::next(it) : m_subtitles.erase(it);
    // Judged and placed again, every row: a new one may belong anywhere among them.
    invalidate();
}

QString RecentTaskModel::subtitle(int sourceRow) const
{
    return DashboardFigures::recentSubtitle(m_tasks.taskAt(sourceRow), m_clock.now());
}
