#pragma once

#include "core/DownloadFilter.h"

#include <QQmlEngine>
#include <QSortFilterProxyModel>
#include <QUuid>

class TaskListModel;

// The tasks one list shows: the manager's order, reduced by a filter and then by
// the search text (found in the title or, failing that, in the link, ignoring case).
// Changes of the underlying rows pass through row by row.
class TaskFilterModel final : public QSortFilterProxyModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the window that shows it")
    Q_PROPERTY(QString filterKey READ filterKey WRITE setFilterKey NOTIFY filterKeyChanged)
    Q_PROPERTY(QString search READ search WRITE setSearch NOTIFY searchChanged)

public:
    explicit TaskFilterModel(TaskListModel& tasks, QObject* parent = nullptr);
    Q_DISABLE_COPY_MOVE(TaskFilterModel)

    QString filterKey() const { return m_filter.key(); }
    // An unknown key leaves the filter as it is.
    void setFilterKey(const QString& key);
    QString search() const { return m_search; }
    void setSearch(const QString& search);
    const DownloadFilter& filter() const { return m_filter; }

    // The ids of the listed tasks, in order.
    QList<QUuid> ids() const;
    QUuid idAt(int row) const;
    // -1 when the task is not listed.
    Q_INVOKABLE int rowOf(const QString& id) const;

signals:
    void filterKeyChanged();
    void searchChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    TaskListModel& m_tasks;
    DownloadFilter m_filter = DownloadFilter::all();
    QString m_search;
};
