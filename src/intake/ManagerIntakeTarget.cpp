#include "intake/ManagerIntakeTarget.h"

#include "core/DownloadManager.h"

ManagerIntakeTarget::ManagerIntakeTarget(DownloadManager& manager)
    : m_manager(manager)
{ }

QCoro::Task<AddOutcome> ManagerIntakeTarget::add(AddRequest request)
{
    return m_manager.add(std::move(request));
}

QCoro::Task<int> ManagerIntakeTarget::addMany(QString text)
{
    return m_manager.addMany(std::move(text));
}

void ManagerIntakeTarget::pauseAll()
{
    m_manager.pauseAll();
}

void ManagerIntakeTarget::resumeAll()
{
    m_manager.resumeAll();
}

bool ManagerIntakeTarget::engineSettled() const
{
    return m_manager.engineReady() || !m_manager.engineError().isEmpty();
}
