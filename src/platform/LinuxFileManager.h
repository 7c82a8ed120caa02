#pragma once

#include "platform/FileManager.h"

// The file manager over the freedesktop FileManager1 D-Bus interface, falling back
// to xdg-open on the folder when no file manager answers on the session bus.
class LinuxFileManager final : public FileManager
{
public:
    void reveal(const QString& path) override;
    void openFolder(const QString& path) override;
};
