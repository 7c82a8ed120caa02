#pragma once

#include "ui/ChosenTaskModel.h"

// The island's running downloads: those fetching their info, downloading or being
// processed, in the manager's order. Waiting, paused and seeding ones are left out,
// so the island tells what moves right now. Only the first two are rows; the count
// covers all of them.
class IslandTaskModel final : public ChosenTaskModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the island's status")
    Q_PROPERTY(int runningCount READ runningCount NOTIFY runningCountChanged)

public:
    static constexpr int shown = 2;

    explicit IslandTaskModel(TaskListModel& tasks, QObject* parent = nullptr);
    Q_DISABLE_COPY_MOVE(IslandTaskModel)

    int runningCount() const { return m_runningCount; }

signals:
    void runningCountChanged();

protected:
    QSet<QUuid> choose() override;

private:
    int m_runningCount = 0;
};
