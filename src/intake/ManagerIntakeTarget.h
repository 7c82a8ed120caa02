#pragma once

#include "intake/IntakeTarget.h"

class DownloadManager;

// The running program's download manager behind IntakeTarget.
class ManagerIntakeTarget final : public IntakeTarget
{
public:
    explicit ManagerIntakeTarget(DownloadManager& manager);

    QCoro::Task<AddOutcome> add(AddRequest request) override;
    QCoro::Task<int> addMany(QString text) override;
    void pauseAll() override;
    void resumeAll() override;
    bool engineSettled() const override;

private:
    DownloadManager& m_manager;
};
