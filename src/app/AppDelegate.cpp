#include "app/AppDelegate.h"

#include "engines/support/Log.h"

#include <QCoreApplication>

AppDelegate::AppDelegate(QObject* parent)
    : QObject(parent)
    , m_loginItem(QCoreApplication::applicationFilePath())
    , m_settings(settingsPath(), m_clock, m_loginItem)
    , m_paths(m_settings)
    , m_manager(m_settings, m_paths, m_clock)
{
}

QString AppDelegate::settingsPath()
{
    return Paths::configFolder() + QStringLiteral("/Vexlo.conf");
}

QCoro::Task<> AppDelegate::start()
{
    const QString version = QCoreApplication::applicationVersion();
    Log::write(QStringLiteral("launch ") + (version.isEmpty() ? QStringLiteral("?") : version));
    co_await m_manager.bootstrap();
}

void AppDelegate::shutdown()
{
    m_manager.saveNow();
    Log::write(QStringLiteral("quit"));
    Log::flush();
}
