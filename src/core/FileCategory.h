#pragma once

#include "core/RawEnum.h"

#include <QHash>

// The raw value is also the name of the category's folder inside the download folder.
enum class FileCategory { videos, music, documents, images, archives, programs, torrents, others };

template<>
struct RawEnum<FileCategory>
{
    static constexpr std::array<std::pair<FileCategory, std::string_view>, 8> table {{
        {FileCategory::videos, "Videos"},
        {FileCategory::music, "Music"},
        {FileCategory::documents, "Documents"},
        {FileCategory::images, "Images"},
        {FileCategory::archives, "Archives"},
        {FileCategory::programs, "Programs"},
        {FileCategory::torrents, "Torrents"},
        {FileCategory::others, "Others"},
    }};
};

QString displayName(FileCategory category);

namespace FileCategories {

// Lower-case extension without the dot → category.
const QHash<QString, FileCategory>& extensionMap();

// The category of a file name: the extension table, then numbered archive volumes,
// then the MIME database.
FileCategory from(QStringView filename);

} // namespace FileCategories
