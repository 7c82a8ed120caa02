#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

TestEnvironment::TestEnvironment()
{
    for (const QString& folder : {home(), dataHome(), configHome(), runtimeDir(), m_root.filePath(QStringLiteral("cache"))})
        QDir().mkpath(folder);
    QFile::setPermissions(runtimeDir(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("HOME", QFile::encodeName(home()));
    qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(configHome()));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeDir()));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(m_root.filePath(QStringLiteral("cache"))));
    QStandardPaths::setTestModeEnabled(false);
}

QString TestEnvironment::home() const
{
    return m_root.filePath(QStringLiteral("home"));
}

QString TestEnvironment::dataHome() const
{
    return m_root.filePath(QStringLiteral("data"));
}

QString TestEnvironment::configHome() const
{
    return m_root.filePath(QStringLiteral("config"));
}

QString TestEnvironment::runtimeDir() const
{
    return m_root.filePath(QStringLiteral("runtime"));
}

QString TestEnvironment::supportFolder() const
{
    return dataHome() + QStringLiteral("/Vexlo");
}
