#include "app/DropZone.h"

#include "app/IslandPanel.h"
#include "core/AppSettings.h"

DropZone::DropZone(
    const AppSettings& settings, DownloadManager& manager, Clock& clock, QQmlEngine& engine, QObject* parent)
    : QObject(parent)
    , m_settings(settings)
    , m_controller(
          m_monitor,
          [&engine, this](std::function<void()> screenChanged) {
              return std::make_unique<IslandPanel>(engine, m_controller, std::move(screenChanged));
          },
          manager, clock)
{
}

void DropZone::start()
{
    connect(&m_settings, &AppSettings::notchDropEnabledChanged, this, &DropZone::follow);
    follow();
}

void DropZone::follow()
{
    if (m_settings.notchDropEnabled())
        m_controller.start();
    else
        m_controller.stop();
}
