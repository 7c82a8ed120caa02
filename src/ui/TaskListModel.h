#pragma once

#include "core/DownloadTask.h"

#include <QAbstractListModel>

#include <QQmlEngine>
#include <QVariantMap>

#include <array>

class DownloadManager;

// The download manager's task list as a list model. It follows the manager's row
// signals one row at a time and names the roles that changed, so a poll that moves
// fifty downloads redraws fifty rows and nothing else.
class TaskListModel final : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The task list comes from the running program")
    // Tasks per filter key ("all", "active", "completed", "failed") and per category
    // raw value ("Videos", ...).
    Q_PROPERTY(QVariantMap counts READ counts NOTIFY countsChanged)

public:
    enum Role {
        IdRole = Qt::UserRole + 1,
        TitleRole,
        SourceRole,
        StatusRole,
        StatusLabelRole,
        KindRole,
        CategoryRole,
        SymbolRole,
        ProgressRole,
        DetailRole,
        TooltipRole,
        CanPauseRole,
        CanResumeRole,
        FilePathRole,
        // Changes whenever anything a filter or the search looks at changes.
        FilterKeyRole,
    };
    Q_ENUM(Role)

    explicit TaskListModel(DownloadManager& manager, QObject* parent = nullptr);
    Q_DISABLE_COPY_MOVE(TaskListModel)

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    const DownloadTask& taskAt(int row) const { return m_rows.at(row); }
    // Every row's task, in row order.
    const QList<DownloadTask>& tasks() const { return m_rows; }
    QVariantMap counts() const { return m_counts; }

signals:
    void countsChanged();

private:
    void inserted(int row);
    void removed(int row);
    void changed(int row);
    void reset();
    QVariant value(const DownloadTask& task, int role) const;
    // Adds a task to the counts (`sign` 1) or takes it out (-1): a change costs the
    // same whether the list holds ten tasks or thousands.
    void count(const DownloadTask& task, int sign);
    void recount();
    void publishCounts();

    DownloadManager& m_manager;
    // The manager's list as this model last announced it: the manager has already
    // changed its own when it signals, and the difference names the changed roles.
    QList<DownloadTask> m_rows;
    QVariantMap m_counts;
    // By filter ("all", "active", "completed", "failed") and by category, in their orders.
    std::array<int, 4> m_stateCounts {};
    std::array<int, allCases<FileCategory>().size()> m_categoryCounts {};
};
