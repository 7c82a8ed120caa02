#pragma once

#include <QQmlEngine>
#include <QSet>
#include <QSortFilterProxyModel>
#include <QUuid>

class TaskListModel;

// The few downloads the tray panel lists, in the manager's order: the first five
// unfinished ones, and while fewer than four are unfinished, finished ones up to
// three rows in all.
class PanelTaskModel final : public QSortFilterProxyModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the tray panel's model")
    // The unfinished downloads beyond those listed, for "… more in Vexlo".
    Q_PROPERTY(int moreCount READ moreCount NOTIFY moreCountChanged)

public:
    static constexpr int maxUnfinished = 5;
    // Finished downloads fill up to this many rows while little runs.
    static constexpr int filledRows = 3;

    explicit PanelTaskModel(TaskListModel& tasks, QObject* parent = nullptr);
    Q_DISABLE_COPY_MOVE(PanelTaskModel)

    int moreCount() const { return m_moreCount; }

signals:
    void moreCountChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    // Chooses the rows again; the proxy is told only when the choice changed.
    void choose();

    TaskListModel& m_tasks;
    QSet<QUuid> m_chosen;
    int m_moreCount = 0;
};
