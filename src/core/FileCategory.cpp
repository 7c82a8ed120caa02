#include "core/FileCategory.h"

#include <QCoreApplication>
#include <QMimeDatabase>
#include <QRegularExpression>

QString displayName(FileCategory category)
{
    switch (category) {
    case FileCategory::videos:
        return QCoreApplication::translate("FileCategory", "Video");
    case FileCategory::music:
        return QCoreApplication::translate("FileCategory", "Music");
    case FileCategory::documents:
        return QCoreApplication::translate("FileCategory", "Documents");
    case FileCategory::images:
        return QCoreApplication::translate("FileCategory", "Images");
    case FileCategory::archives:
        return QCoreApplication::translate("FileCategory", "Archives");
    case FileCategory::programs:
        return QCoreApplication::translate("FileCategory", "Apps");
    case FileCategory::torrents:
        return QCoreApplication::translate("FileCategory", "Torrent");
    case FileCategory::others:
        return QCoreApplication::translate("FileCategory", "Others");
    }
    return {};
}

namespace {

struct ExtensionGroup
{
    FileCategory category;
    std::initializer_list<const char*> extensions;
};

QHash<QString, FileCategory> buildExtensionMap()
{
    const std::initializer_list<ExtensionGroup> groups {
        {FileCategory::videos,
         {"mp4", "m4v", "mkv", "mov", "avi", "wmv", "flv", "webm", "mpg", "mpeg", "3gp", "3g2", "ts", "mts", "m2ts",
          "vob", "ogv", "rm", "rmvb", "asf", "f4v", "divx", "m3u8"}},
        {FileCategory::music,
         {"mp3", "m4a", "aac", "flac", "wav", "aiff", "aif", "ogg", "oga", "opus", "wma", "alac", "ape", "mka", "mid",
          "midi", "amr", "m4b", "dsf", "dff"}},
        {FileCategory::documents,
         {"pdf", "doc", "docx", "xls", "xlsx", "ppt", "pptx", "pages", "numbers", "key", "odt", "ods", "odp", "rtf",
          "txt", "md", "csv", "epub", "mobi", "azw", "azw3", "djvu", "chm", "xps", "tex", "json", "xml"}},
        {FileCategory::images,
         {"jpg", "jpeg", "png", "gif", "webp", "heic", "heif", "tif", "tiff", "bmp", "svg", "psd", "ai", "eps", "raw",
          "cr2", "cr3", "nef", "arw", "dng", "ico", "avif", "exr", "hdr"}},
        {FileCategory::archives,
         {"zip", "rar", "7z", "tar", "gz", "tgz", "bz2", "tbz", "xz", "txz", "zst", "lz", "lzma", "cab", "arj", "z",
          "001", "r00", "sit", "sitx", "cpio"}},
        {FileCategory::programs,
         {"dmg", "pkg", "mpkg", "app", "exe", "msi", "apk", "aab", "ipa", "deb", "rpm", "appimage", "jar", "bin", "iso",
          "img", "run", "sh", "bat", "xapk"}},
        {FileCategory::torrents, {"torrent"}},
    };
    QHash<QString, FileCategory> map;
    for (const auto& group : groups) {
        for (const char* extension : group.extensions)
            map.insert(QString::fromLatin1(extension), group.category);
    }
    return map;
}

// The text after the last dot of the last path component; a leading dot alone
// (".bashrc") marks a hidden file, not an extension.
QString lowerCaseExtension(QStringView filename)
{
    const qsizetype slash = filename.lastIndexOf(u'/');
    const QStringView name = filename.mid(slash + 1);
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot <= 0)
        return {};
    return name.mid(dot + 1).toString().toLower();
}

bool isSignedInteger(QStringView text)
{
    static const QRegularExpression pattern(QStringLiteral("^[+-]?[0-9]+$"));
    return pattern.match(text).hasMatch();
}

bool isOneOf(const QMimeType& type, std::initializer_list<const char*> names)
{
    const QStringList aliases = type.aliases();
    for (const char* name : names) {
        const QString wanted = QLatin1StringView(name);
        if (type.name() == wanted || aliases.contains(wanted))
            return true;
    }
    return false;
}

std::optional<FileCategory> fromMediaType(QStringView mediaType)
{
    if (mediaType.startsWith(u"video/"))
        return FileCategory::videos;
    if (mediaType.startsWith(u"audio/"))
        return FileCategory::music;
    if (mediaType.startsWith(u"image/"))
        return FileCategory::images;
    if (mediaType.startsWith(u"text/"))
        return FileCategory::documents;
    return std::nullopt;
}

// The MIME database answers by a type's own name first: its inheritance says how a
// file is stored (an OpenDocument spreadsheet "is" a zip, an m4r ringtone "is" an mp4
// video), not what the file is to the person downloading it.
FileCategory fromMimeType(const QString& extension)
{
    static const QMimeDatabase database;
    const QList<QMimeType> candidates = database.mimeTypesForFileName(QStringLiteral("file.") + extension);
    if (candidates.isEmpty() || candidates.first().isDefault())
        return FileCategory::others;
    const QMimeType& type = candidates.first();
    if (const auto category = fromMediaType(type.name()))
        return *category;
    if (isOneOf(type,
                {"application/zip", "application/x-tar", "application/gzip", "application/x-bzip",
                 "application/x-bzip2", "application/x-xz", "application/x-7z-compressed", "application/vnd.rar",
                 "application/x-archive", "application/x-cpio", "application/x-lha", "application/x-lzh-compressed",
                 "application/x-ace", "application/x-arj", "application/x-stuffit", "application/zstd",
                 "application/x-compress", "application/x-lzip", "application/x-lzma", "application/x-lz4",
                 "application/x-lrzip", "application/x-lzop", "application/vnd.ms-cab-compressed",
                 "application/x-alz", "application/x-zoo", "application/x-xar"})
        || type.name().endsWith(QLatin1StringView("-compressed-tar")))
        return FileCategory::archives;
    if (isOneOf(type, {"application/pdf", "application/vnd.ms-powerpoint", "application/vnd.ms-excel"})
        || type.name().contains(QLatin1StringView("presentation"))
        || type.name().contains(QLatin1StringView("spreadsheet")))
        return FileCategory::documents;
    if (isOneOf(type,
                {"application/x-executable", "application/x-sharedlib", "application/x-pie-executable",
                 "application/x-msdownload", "application/x-ms-dos-executable",
                 "application/vnd.microsoft.portable-executable", "application/x-cd-image",
                 "application/x-raw-disk-image", "application/x-apple-diskimage", "application/x-vdi-disk",
                 "application/x-vhd-disk", "application/x-vhdx-disk", "application/x-vmdk-disk",
                 "application/x-qemu-disk"}))
        return FileCategory::programs;
    const QStringList ancestors = type.allAncestors();
    for (const QString& ancestor : ancestors) {
        if (const auto category = fromMediaType(ancestor))
            return *category;
    }
    if (type.inherits(QStringLiteral("application/x-executable")))
        return FileCategory::programs;
    return FileCategory::others;
}

} // namespace

namespace FileCategories {

const QHash<QString, FileCategory>& extensionMap()
{
    static const QHash<QString, FileCategory> map = buildExtensionMap();
    return map;
}

FileCategory from(QStringView filename)
{
    const QString extension = lowerCaseExtension(filename);
    if (extension.isEmpty())
        return FileCategory::others;
    if (const auto it = extensionMap().constFind(extension); it != extensionMap().constEnd())
        return it.value();
    // Split RAR volumes (r01, r17) and numbered volumes (002).
    if (extension.startsWith(u'r') && extension.size() > 1 && isSignedInteger(QStringView(extension).mid(1)))
        return FileCategory::archives;
    if (isSignedInteger(extension))
        return FileCategory::archives;
    return fromMimeType(extension);
}

} // namespace FileCategories
