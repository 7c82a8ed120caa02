#include "ui/ActiveTaskModel.h"

#include "ui/DashboardFigures.h"
#include "ui/TaskListModel.h"

ActiveTaskModel::ActiveTaskModel(TaskListModel& tasks, QObject* parent)
    : ChosenTaskModel(tasks, parent)
{
    follow();
}

QSet<QUuid> ActiveTaskModel::choose()
{
    const QList<QUuid> ids = DashboardFigures::activeTasks(taskList().tasks(), shown);
    return QSet<QUuid>(ids.cbegin(), ids.cend());
}
