#include "ui/SettingsActions.h"

#include "core/AppSettings.h"
#include "core/DownloadManager.h"
#include "engines/support/Paths.h"
#include "platform/Prompter.h"

#include <QPointer>

SettingsActions::SettingsActions(UiServices services, QObject* parent)
    : QObject(parent)
    , m_services(services)
{
}

void SettingsActions::chooseBaseFolder()
{
    chooseBaseFolderAsync();
}

QCoro::Task<> SettingsActions::chooseBaseFolderAsync()
{
    QPointer<SettingsActions> self(this);
    Prompter::FolderQuestion question;
    question.title = tr("Choose the Download Folder");
    question.startFolder = m_services.settings.baseFolderPath();
    const auto chosen = co_await m_services.prompter.chooseFolder(std::move(question));
    if (!self || !chosen)
        co_return;
    m_services.settings.setBaseFolderPath(*chosen);
    // A folder that cannot be made is left out; the path is kept all the same.
    m_services.paths.createCategoryFolders();
}

void SettingsActions::restart()
{
    m_services.manager.saveNow();
    emit restartRequested();
}
