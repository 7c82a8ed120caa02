#pragma once

#include <QHash>
#include <QQmlEngine>
#include <QSet>
#include <QSortFilterProxyModel>
#include <QUuid>

class Clock;
class TaskListModel;

// The dashboard's last finished downloads: the five that finished last, newest
// first, each with the line under its title ("Videos · 1.2 GB · 2 hours ago").
class RecentTaskModel final : public QSortFilterProxyModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the dashboard's model")

public:
    static constexpr int shown = 5;
    // Past the task list's own roles.
    static constexpr int SubtitleRole = Qt::UserRole + 100;

    RecentTaskModel(TaskListModel& tasks, const Clock& clock, QObject* parent = nullptr);
    Q_DISABLE_COPY_MOVE(RecentTaskModel)

    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Time has moved on: rows whose "… ago" now reads differently are redrawn.
    void refreshSubtitles();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    void choose();
    QString subtitle(int sourceRow) const;

    TaskListModel& m_tasks;
    const Clock& m_clock;
    QSet<QUuid> m_chosen;
    // The subtitle each row had when last refreshed.
    QHash<QUuid, QString> m_subtitles;
};
