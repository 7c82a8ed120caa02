#pragma once

#include <QString>

// The user's file manager.
class FileManager
{
public:
    virtual ~FileManager() = default;

    // Shows the file or folder selected in its folder.
    virtual void reveal(const QString& path) = 0;
    virtual void openFolder(const QString& path) = 0;
};
