#pragma once

#include "core/FileCategory.h"

#include <QString>

class AppSettings;

// The well-known folders of Vexlo. Folders are created when they are asked for;
// a folder that cannot be created shows up when it is used.
class Paths
{
public:
    explicit Paths(const AppSettings& settings);

    // ~/.local/share/Vexlo (XDG data home).
    static QString support();
    // The folder Vexlo/Vexlo.conf lives in (XDG config home).
    static QString configFolder();
    static QString ensure(const QString& folder);
    // `wanted` if nothing exists there, else "name (n).ext" with the smallest free n.
    static QString uniqueDestination(const QString& wanted);
    // Whether `path` lies below `folder`, as written and, where both exist, once links are followed.
    static bool isInside(const QString& path, const QString& folder);

    QString baseFolder() const;
    QString incomplete() const;
    QString folder(FileCategory category) const;
    void createCategoryFolders() const;

private:
    const AppSettings& m_settings;
};
