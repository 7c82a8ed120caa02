#include "engines/updates/UpdaterController.h"

#include "platform/Prompter.h"

UpdaterController::UpdaterController(Prompter& prompter, QObject* parent)
    : QObject(parent)
    , m_prompter(prompter)
{
}

void UpdaterController::checkForUpdates()
{
    m_prompter.inform(tr("Updates are off in test builds"),
                      tr("This build has no update service. New versions of Vexlo come with your system's "
                         "package manager."));
}
