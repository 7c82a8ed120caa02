#pragma once

#include "core/Expected.h"

#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QMetaType>
#include <QString>
#include <QUrl>

#include <optional>

// One downloadable component (yt-dlp, ffmpeg): where to fetch it for each processor,
// how to check it and what to call the executable. The same record is a member of the
// remote component list, whose JSON member names are the field names.
struct ComponentSpec
{
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id CONSTANT)
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(QString purpose MEMBER purpose CONSTANT)
    Q_PROPERTY(int approxSizeMB MEMBER approxSizeMB CONSTANT)
    Q_PROPERTY(QString executable MEMBER executable CONSTANT)
    Q_PROPERTY(QString license MEMBER license CONSTANT)
    Q_PROPERTY(QString homepage MEMBER homepage CONSTANT)

public:
    QString id;
    QString name;
    QString purpose;
    int approxSizeMB = 0;
    // Processor key ("x86_64", "arm64" or "universal") to download link.
    QMap<QString, QString> urls;
    // The download is an archive (any format bsdtar reads) holding the executable.
    bool isZip = false;
    QString executable;
    // Processor key to hexadecimal SHA-256 of the download.
    std::optional<QMap<QString, QString>> sha256;
    // A published checksum list ("digest  name" per line) and the name to look up in it.
    std::optional<QString> sha256SumsURL;
    std::optional<QString> sha256SumsName;
    // Kept so that one remote list serves every platform; Linux has no code signatures,
    // so it never stands in for a digest here.
    std::optional<QString> teamID;
    QString license;
    QString homepage;

    bool operator==(const ComponentSpec&) const = default;

    // yt-dlp and ffmpeg as their publishers release them for this build's processor.
    static QList<ComponentSpec> builtIn();

    // The key of the processor this program was built for: "x86_64", "arm64", or the
    // build's own architecture name on any other processor.
    static QString processorKey();

    // The link under this build's processor key, else under "universal"; none when
    // neither is there or the text is not an http(s) link with a host.
    std::optional<QUrl> link() const;
    // The digest under this build's processor key, else under "universal", lower-cased.
    std::optional<QString> expectedDigest() const;

    // Fails, saying why, when a required member is missing or has the wrong type, or
    // when `id` or `executable` could lead a file operation out of the tools folder.
    static Expected<ComponentSpec, QString> fromJson(const QJsonValue& value);
    // Optional members are written only when present.
    QJsonObject toJson() const;

    // A JSON array of specs, all of them valid and with distinct ids; none otherwise.
    // An empty array decodes to an empty list.
    static std::optional<QList<ComponentSpec>> decodeList(const QByteArray& json);
    static QByteArray encodeList(const QList<ComponentSpec>& specs);
};

Q_DECLARE_METATYPE(ComponentSpec)
