#include "engines/components/ComponentSpec.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>
#include <QSysInfo>

#include <cmath>
#include <limits>

namespace {

const QString kUniversal = QStringLiteral("universal");

const QString kYtDlpRelease = QStringLiteral("https://github.com/yt-dlp/yt-dlp/releases/latest/download/");
// Static GPL builds, rebuilt daily from FFmpeg's master branch, with a checksum list in
// every release. The archive holds <folder>/bin/ffmpeg next to ffprobe and ffplay.
const QString kFfmpegRelease = QStringLiteral("https://github.com/BtbN/FFmpeg-Builds/releases/download/latest/");

QString lastPathPiece(const QString& link)
{
    return link.mid(link.lastIndexOf(u'/') + 1);
}

// A name used as one path component inside the tools folder: never a path of its own.
bool isPlainFileName(const QString& name)
{
    return !name.isEmpty() && name != u"." && name != u".." && !name.contains(u'/') && !name.contains(QChar(0));
}

std::optional<QString> lookUp(const QMap<QString, QString>& byProcessor)
{
    const auto own = byProcessor.constFind(ComponentSpec::processorKey());
    if (own != byProcessor.constEnd())
        return *own;
    const auto universal = byProcessor.constFind(kUniversal);
    if (universal != byProcessor.constEnd())
        return *universal;
    return std::nullopt;
}

class Reader
{
public:
    explicit Reader(const QJsonObject& object)
        : m_object(object)
    { }

    QString error;

    QString string(const char* key)
    {
        const QJsonValue value = m_object.value(QLatin1StringView(key));
        if (!value.isString())
            fail(key);
        return value.toString();
    }

    std::optional<QString> optionalString(const char* key)
    {
        const QJsonValue value = m_object.value(QLatin1StringView(key));
        if (value.isUndefined() || value.isNull())
            return std::nullopt;
        if (!value.isString())
            fail(key);
        return value.toString();
    }

    bool boolean(const char* key)
    {
        const QJsonValue value = m_object.value(QLatin1StringView(key));
        if (!value.isBool())
            fail(key);
        return value.toBool();
    }

    int integer(const char* key)
    {
        const QJsonValue value = m_object.value(QLatin1StringView(key));
        const double number = value.toDouble(-1);
        if (!value.isDouble() || number < 0 || number > std::numeric_limits<int>::max() || std::floor(number) != number)
            fail(key);
        return int(number);
    }

    QMap<QString, QString> map(const char* key)
    {
        const QJsonValue value = m_object.value(QLatin1StringView(key));
        if (!value.isObject()) {
            fail(key);
            return {};
        }
        return toMap(key, value.toObject());
    }

    std::optional<QMap<QString, QString>> optionalMap(const char* key)
    {
        const QJsonValue value = m_object.value(QLatin1StringView(key));
        if (value.isUndefined() || value.isNull())
            return std::nullopt;
        if (!value.isObject()) {
            fail(key);
            return std::nullopt;
        }
        return toMap(key, value.toObject());
    }

    void fail(const char* key)
    {
        if (error.isEmpty())
            error = QStringLiteral("missing or mistyped member ") + QLatin1StringView(key);
    }

private:
    QMap<QString, QString> toMap(const char* key, const QJsonObject& object)
    {
        QMap<QString, QString> result;
        for (auto it = object.begin(); it != object.end(); ++it) {
            if (!it.value().isString())
                fail(key);
            result.insert(it.key(), it.value().toString());
        }
        return result;
    }

    const QJsonObject& m_object;
};

QJsonObject toObject(const QMap<QString, QString>& map)
{
    QJsonObject object;
    for (auto it = map.begin(); it != map.end(); ++it)
        object.insert(it.key(), it.value());
    return object;
}

} // namespace

QString ComponentSpec::processorKey()
{
#if defined(Q_PROCESSOR_X86_64)
    return QStringLiteral("x86_64");
#elif defined(Q_PROCESSOR_ARM_64)
    return QStringLiteral("arm64");
#else
    return QSysInfo::buildCpuArchitecture();
#endif
}

QList<ComponentSpec> ComponentSpec::builtIn()
{
    ComponentSpec ytDlp;
    ytDlp.id = QStringLiteral("yt-dlp");
    ytDlp.name = QStringLiteral("yt-dlp");
    ytDlp.purpose = QCoreApplication::translate("ComponentSpec", "Fetches video and audio from supported sites");
    ytDlp.approxSizeMB = 37;
    ytDlp.urls = {
        {QStringLiteral("x86_64"), kYtDlpRelease + QStringLiteral("yt-dlp_linux")},
        {QStringLiteral("arm64"), kYtDlpRelease + QStringLiteral("yt-dlp_linux_aarch64")},
    };
    ytDlp.isZip = false;
    ytDlp.executable = QStringLiteral("yt-dlp");
    ytDlp.sha256SumsURL = kYtDlpRelease + QStringLiteral("SHA2-256SUMS");
    ytDlp.license = QStringLiteral("Unlicense");
    ytDlp.homepage = QStringLiteral("https://github.com/yt-dlp/yt-dlp");

    ComponentSpec ffmpeg;
    ffmpeg.id = QStringLiteral("ffmpeg");
    ffmpeg.name = QStringLiteral("FFmpeg");
    ffmpeg.purpose = QCoreApplication::translate(
        "ComponentSpec", "Merges video and audio for high-quality downloads, converts to MP3/M4A");
    ffmpeg.approxSizeMB = 130;
    ffmpeg.urls = {
        {QStringLiteral("x86_64"), kFfmpegRelease + QStringLiteral("ffmpeg-master-latest-linux64-gpl.tar.xz")},
        {QStringLiteral("arm64"), kFfmpegRelease + QStringLiteral("ffmpeg-master-latest-linuxarm64-gpl.tar.xz")},
    };
    ffmpeg.isZip = true;
    ffmpeg.executable = QStringLiteral("ffmpeg");
    ffmpeg.sha256SumsURL = kFfmpegRelease + QStringLiteral("checksums.sha256");
    ffmpeg.license = QStringLiteral("GPL-3.0-or-later");
    ffmpeg.homepage = QStringLiteral("https://ffmpeg.org");

    // Both publishers list every processor's file in one checksum list, so the name to
    // look up is that of the file this build downloads.
    for (ComponentSpec* spec : {&ytDlp, &ffmpeg}) {
        if (const auto own = spec->urls.constFind(processorKey()); own != spec->urls.constEnd())
            spec->sha256SumsName = lastPathPiece(*own);
    }
    return {ytDlp, ffmpeg};
}

std::optional<QUrl> ComponentSpec::link() const
{
    const auto text = lookUp(urls);
    if (!text)
        return std::nullopt;
    const QUrl url(*text, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (scheme != u"https" && scheme != u"http"))
        return std::nullopt;
    return url;
}

std::optional<QString> ComponentSpec::expectedDigest() const
{
    if (!sha256)
        return std::nullopt;
    const auto digest = lookUp(*sha256);
    if (!digest)
        return std::nullopt;
    return digest->toLower();
}

Expected<ComponentSpec, QString> ComponentSpec::fromJson(const QJsonValue& value)
{
    if (!value.isObject())
        return Unexpected(QStringLiteral("not an object"));
    const QJsonObject object = value.toObject();
    Reader read(object);
    ComponentSpec spec;
    spec.id = read.string("id");
    spec.name = read.string("name");
    spec.purpose = read.string("purpose");
    spec.approxSizeMB = read.integer("approxSizeMB");
    spec.urls = read.map("urls");
    spec.isZip = read.boolean("isZip");
    spec.executable = read.string("executable");
    spec.sha256 = read.optionalMap("sha256");
    spec.sha256SumsURL = read.optionalString("sha256SumsURL");
    spec.sha256SumsName = read.optionalString("sha256SumsName");
    spec.teamID = read.optionalString("teamID");
    spec.license = read.string("license");
    spec.homepage = read.string("homepage");
    if (!read.error.isEmpty())
        return Unexpected(read.error);
    // The id names the staging folder and the executable names the installed file, both
    // inside the tools folder: a list must not be able to point either anywhere else.
    if (spec.id.isEmpty() || spec.id.contains(u'/') || spec.id.contains(QChar(0)))
        return Unexpected(QStringLiteral("unusable id"));
    if (!isPlainFileName(spec.executable))
        return Unexpected(QStringLiteral("unusable executable name"));
    return spec;
}

QJsonObject ComponentSpec::toJson() const
{
    QJsonObject object {
        {QStringLiteral("id"), id},
        {QStringLiteral("name"), name},
        {QStringLiteral("purpose"), purpose},
        {QStringLiteral("approxSizeMB"), approxSizeMB},
        {QStringLiteral("urls"), toObject(urls)},
        {QStringLiteral("isZip"), isZip},
        {QStringLiteral("executable"), executable},
        {QStringLiteral("license"), license},
        {QStringLiteral("homepage"), homepage},
    };
    if (sha256)
        object.insert(QStringLiteral("sha256"), toObject(*sha256));
    if (sha256SumsURL)
        object.insert(QStringLiteral("sha256SumsURL"), *sha256SumsURL);
    if (sha256SumsName)
        object.insert(QStringLiteral("sha256SumsName"), *sha256SumsName);
    if (teamID)
        object.insert(QStringLiteral("teamID"), *teamID);
    return object;
}

std::optional<QList<ComponentSpec>> ComponentSpec::decodeList(const QByteArray& json)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isArray())
        return std::nullopt;
    QList<ComponentSpec> specs;
    QSet<QString> ids;
    for (const QJsonValue& element : document.array()) {
        auto spec = fromJson(element);
        // Two entries with one id would share one state and one staging folder.
        if (!spec || ids.contains(spec->id))
            return std::nullopt;
        ids.insert(spec->id);
        specs << std::move(spec).value();
    }
    return specs;
}

QByteArray ComponentSpec::encodeList(const QList<ComponentSpec>& specs)
{
    QJsonArray array;
    for (const ComponentSpec& spec : specs)
        array.append(spec.toJson());
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}
