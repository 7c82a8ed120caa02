#include "core/DownloadManager.h"

#include "core/AppSettings.h"
#include "engines/support/Paths.h"

DownloadManager::DownloadManager(AppSettings& settings, const Paths& paths, Clock& clock, QObject* parent)
    : QObject(parent)
    , m_settings(settings)
    , m_paths(paths)
    , m_clock(clock)
    , m_store(Paths::support(), clock, [this] { return m_tasks; })
{
}

QCoro::Task<> DownloadManager::bootstrap()
{
    m_paths.createCategoryFolders();
    load();
    co_return;
}

void DownloadManager::load()
{
    TaskStore::Loaded loaded = m_store.load();
    m_activity = std::move(loaded.activity);
    if (loaded.tasks)
        m_tasks = std::move(*loaded.tasks);
}

void DownloadManager::scheduleSave()
{
    m_store.scheduleSave();
}

void DownloadManager::saveNow()
{
    m_store.saveNow();
}
