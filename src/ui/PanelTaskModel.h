#pragma once

#include "ui/ChosenTaskModel.h"

// The few downloads the tray panel lists, in the manager's order: the first five
// unfinished ones, and while fewer than four are unfinished, finished ones up to
// three rows in all.
class PanelTaskModel final : public ChosenTaskModel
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
    QSet<QUuid> choose() override;

private:
    int m_moreCount = 0;
};
