#include "engines/support/Paths.h"

#include "core/AppSettings.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

Paths::Paths(const AppSettings& settings)
    : m_settings(settings)
{
}

QString Paths::support()
{
    return ensure(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Vexlo"));
}

QString Paths::configFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/Vexlo");
}

QString Paths::ensure(const QString& folder)
{
    QDir().mkpath(folder);
    return folder;
}

QString Paths::uniqueDestination(const QString& wanted)
{
    if (!QFileInfo::exists(wanted))
        return wanted;
    const QFileInfo info(wanted);
    const QString folder = info.path();
    const QString name = info.fileName();
    const qsizetype dot = name.lastIndexOf(u'.');
    const QString base = dot < 0 ? name : name.left(dot);
    const QString suffix = dot < 0 ? QString() : name.mid(dot);
    for (int n = 1;; ++n) {
        const QString candidate = folder + u'/' + base + QStringLiteral(" (") + QString::number(n) + u')' + suffix;
        if (!QFileInfo::exists(candidate))
            return candidate;
    }
}

bool Paths::isInside(const QString& path, const QString& folder)
{
    const QString root = QDir::cleanPath(QFileInfo(folder).absoluteFilePath()) + u'/';
    if (!QDir::cleanPath(QFileInfo(path).absoluteFilePath()).startsWith(root))
        return false;
    const QString canonicalRoot = QFileInfo(folder).canonicalFilePath();
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return canonical.isEmpty() || canonicalRoot.isEmpty() || canonical.startsWith(canonicalRoot + u'/');
}

QString Paths::baseFolder() const
{
    return m_settings.baseFolderPath();
}

QString Paths::incomplete() const
{
    return ensure(baseFolder() + QStringLiteral("/.Incomplete"));
}

QString Paths::folder(FileCategory category) const
{
    if (!m_settings.autoSortByCategory())
        return ensure(baseFolder());
    return ensure(baseFolder() + u'/' + rawValue(category));
}

void Paths::createCategoryFolders() const
{
    if (!m_settings.autoSortByCategory()) {
        ensure(baseFolder());
        return;
    }
    for (FileCategory category : allCases<FileCategory>())
        ensure(baseFolder() + u'/' + rawValue(category));
}
