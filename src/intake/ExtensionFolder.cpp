#include "intake/ExtensionFolder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

namespace ExtensionFolder {

std::optional<QString> refresh(const QString& supportFolder)
{
    const QString resources = u":/ChromiumExtension"_s;
    if (!QDir(resources).exists())
        return std::nullopt;
    const QString target = supportFolder + u"/ChromiumExtension"_s;
    QDir(target).removeRecursively();
    QDirIterator files(resources, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString source = files.next();
        const QString copy = target + source.mid(resources.size());
        if (!QDir().mkpath(QFileInfo(copy).path()) || !QFile::copy(source, copy))
            return std::nullopt;
        // Resources copy read-only; the user may edit the copy (its options, say).
        QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    }
    return target;
}

} // namespace ExtensionFolder
