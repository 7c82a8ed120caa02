#pragma once

#include <QQmlEngine>
#include <QSet>
#include <QSortFilterProxyModel>
#include <QUuid>

class TaskListModel;

// A few rows of the task list, chosen by a rule over the whole list and shown in the
// list's order. The rule is applied again when rows come or go or a status changes;
// progress steps pass straight through.
class ChosenTaskModel : public QSortFilterProxyModel
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    Q_DISABLE_COPY_MOVE(ChosenTaskModel)

protected:
    explicit ChosenTaskModel(TaskListModel& tasks, QObject* parent);

    // The rows the rule picks now. Subclasses call follow() at the end of their
    // constructor, once the rule can run.
    virtual QSet<QUuid> choose() = 0;
    void follow();

    const TaskListModel& taskList() const { return m_tasks; }
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    // The proxy is told only when the choice changed.
    void chooseAgain();

    TaskListModel& m_tasks;
    QSet<QUuid> m_chosen;
};
