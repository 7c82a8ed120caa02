#pragma once

#include "ui/ChosenTaskModel.h"

// The dashboard's running downloads: the first six that are neither finished nor
// failed, in the manager's order.
class ActiveTaskModel final : public ChosenTaskModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the dashboard's model")

public:
    static constexpr int shown = 6;

    explicit ActiveTaskModel(TaskListModel& tasks, QObject* parent = nullptr);
    Q_DISABLE_COPY_MOVE(ActiveTaskModel)

protected:
    QSet<QUuid> choose() override;
};
