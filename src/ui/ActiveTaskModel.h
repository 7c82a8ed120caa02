#pragma once

#include <QQmlEngine>
#include <QSet>
#include <QSortFilterProxyModel>
#include <QUuid>

class TaskListModel;

// The dashboard's running downloads: the first six that are neither finished nor
// failed, in the manager's order.
class ActiveTaskModel final : public QSortFilterProxyModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the dashboard's model")

public:
    static constexpr int shown = 6;

    explicit ActiveTaskModel(TaskListModel& tasks, QObject* parent = nullptr);
    Q_DISABLE_COPY_MOVE(ActiveTaskModel)

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    // Chooses the rows again; the proxy is told only when the choice changed.
    void choose();

    TaskListModel& m_tasks;
    QSet<QUuid> m_chosen;
};
