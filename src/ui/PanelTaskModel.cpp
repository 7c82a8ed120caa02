#include "ui/PanelTaskModel.h"

#include "ui/TaskListModel.h"

#include <algorithm>

PanelTaskModel::PanelTaskModel(TaskListModel& tasks, QObject* parent)
    : ChosenTaskModel(tasks, parent)
{
    follow();
}

QSet<QUuid> PanelTaskModel::choose()
{
    const TaskListModel& tasks = taskList();
    QSet<QUuid> unfinished;
    QList<QUuid> finished;
    int unfinishedCount = 0;
    const int rows = tasks.rowCount();
    for (int row = 0; row < rows; ++row) {
        const DownloadTask& task = tasks.taskAt(row);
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
    const int more = std::max(0, unfinishedCount - maxUnfinished);
    if (more != m_moreCount) {
        m_moreCount = more;
        emit moreCountChanged();
    }
    return chosen;
}
