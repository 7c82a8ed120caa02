#include "engines/updates/UpdaterController.h"

#include "platform/Prompter.h"

UpdaterController::UpdaterController(Prompter& prompter, QObject* parent)
    : QObject(parent)
    , m_prompter(prompter)
{
}

void UpdaterController::setAutomaticallyChecks(bool value)
{
    if (m_automaticallyChecks == value)
        return;
    m_automaticallyChecks = value;
    emit automaticallyChecksChanged();
}

void UpdaterController::setAutomaticallyDownloads(bool value)
{
    if (m_automaticallyDownloads == value)
        return;
    m_automaticallyDownloads = value;
    emit automaticallyDownloadsChanged();
}

QString UpdaterController::unavailableMessage()
{
    return tr("Updates are off in test builds");
}

QString UpdaterController::unavailableDetail()
{
    return tr("This build has no update service. New versions of Vexlo come with your system's package manager.");
}

void UpdaterController::checkForUpdates()
{
    m_prompter.inform(unavailableMessage(), unavailableDetail());
}
