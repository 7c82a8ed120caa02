#include "ui/IslandTaskModel.h"

#include "ui/TaskListModel.h"

namespace {

bool moving(DownloadStatus status)
{
    return status == DownloadStatus::fetchingInfo || status == DownloadStatus::downloading
        || status == DownloadStatus::processing;
}

} // namespace

IslandTaskModel::IslandTaskModel(TaskListModel& tasks, QObject* parent)
    : ChosenTaskModel(tasks, parent)
{
    follow();
}

QSet<QUuid> IslandTaskModel::choose()
{
    QSet<QUuid> chosen;
    int running = 0;
    for (const DownloadTask& task : taskList().tasks()) {
        if (!moving(task.status))
            continue;
        if (running < shown)
            chosen.insert(task.id);
        ++running;
    }
    if (running != m_runningCount) {
        m_runningCount = running;
        emit runningCountChanged();
    }
    return chosen;
}
