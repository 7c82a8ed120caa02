#include "intake/LinkClassifier.h"

#include "core/FileCategory.h"
#include "intake/BatchPattern.h"
#include "intake/LinkDetector.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>
#include <QUrlQuery>

using namespace Qt::Literals::StringLiterals;

namespace LinkClassifier {

namespace {

// The literal "magnet:?" and everything up to the first white space, quote or angle
// bracket.
const QRegularExpression& magnetPattern()
{
    static const QRegularExpression expression(QStringLiteral("magnet:\\?[^\\s\"'<>]+"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    return expression;
}

// "a.tar.gz" → "gz"; "dir/" looks at "dir"; a leading dot marks a hidden file, not
// an extension.
QString lowerCaseExtension(QStringView path)
{
    while (path.endsWith(u'/'))
        path.chop(1);
    const QStringView name = path.sliced(path.lastIndexOf(u'/') + 1);
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot <= 0)
        return {};
    return name.sliced(dot + 1).toString().toLower();
}

QString lowerCaseExtension(const QUrl& url)
{
    return lowerCaseExtension(url.path(QUrl::FullyDecoded));
}

// The last component of an encoded path, decoded; the raw component when its
// escapes do not make UTF-8. "/" for a path of slashes only, empty for no path.
QString lastPathComponent(const QString& encodedPath)
{
    QStringView path(encodedPath);
    if (path.isEmpty())
        return {};
    while (path.size() > 1 && path.endsWith(u'/'))
        path.chop(1);
    if (path == u"/")
        return QStringLiteral("/");
    const QStringView component = path.sliced(path.lastIndexOf(u'/') + 1);
    const QByteArray bytes = QByteArray::fromPercentEncoding(component.toUtf8());
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = decoder.decode(bytes);
    return decoder.hasError() ? component.toString() : decoded;
}

QString magnetTitle(const QString& link)
{
    const QUrl url(link, QUrl::TolerantMode);
    if (url.isValid()) {
        const QList<std::pair<QString, QString>> items = QUrlQuery(url).queryItems(QUrl::FullyDecoded);
        for (const auto& [name, value] : items) {
            if (name == u"dn") {
                if (!value.isEmpty())
                    return value;
                break;
            }
        }
    }
    return QCoreApplication::translate("LinkClassifier", "Magnet link");
}

QString torrentTitle(const QString& link)
{
    const QString path = link.startsWith(u'/') ? link : QUrl(link, QUrl::TolerantMode).toLocalFile();
    QStringView name(path);
    while (name.endsWith(u'/'))
        name.chop(1);
    name = name.sliced(name.lastIndexOf(u'/') + 1);
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot > 0)
        name = name.first(dot);
    return name.isEmpty() ? link : name.toString();
}

} // namespace

const QStringList& linkSchemes()
{
    static const QStringList schemes {
        QStringLiteral("http"),
        QStringLiteral("https"),
        QStringLiteral("ftp"),
        QStringLiteral("sftp"),
    };
    return schemes;
}

const QStringList& videoHosts()
{
    static const QStringList hosts {
        QStringLiteral("youtube.com"),
        QStringLiteral("youtu.be"),
        QStringLiteral("youtube-nocookie.com"),
        QStringLiteral("music.youtube.com"),
        QStringLiteral("vimeo.com"),
        QStringLiteral("player.vimeo.com"),
        QStringLiteral("dailymotion.com"),
        QStringLiteral("dai.ly"),
        QStringLiteral("bilibili.com"),
        QStringLiteral("bilibili.tv"),
        QStringLiteral("b23.tv"),
        QStringLiteral("tiktok.com"),
        QStringLiteral("vm.tiktok.com"),
        QStringLiteral("douyin.com"),
        QStringLiteral("instagram.com"),
        QStringLiteral("facebook.com"),
        QStringLiteral("fb.watch"),
        QStringLiteral("twitter.com"),
        QStringLiteral("x.com"),
        QStringLiteral("reddit.com"),
        QStringLiteral("v.redd.it"),
        QStringLiteral("twitch.tv"),
        QStringLiteral("clips.twitch.tv"),
        QStringLiteral("soundcloud.com"),
        QStringLiteral("bandcamp.com"),
        QStringLiteral("mixcloud.com"),
        QStringLiteral("threads.net"),
        QStringLiteral("pinterest.com"),
        QStringLiteral("pin.it"),
        QStringLiteral("linkedin.com"),
        QStringLiteral("nicovideo.jp"),
        QStringLiteral("vk.com"),
        QStringLiteral("ok.ru"),
        QStringLiteral("rumble.com"),
        QStringLiteral("streamable.com"),
        QStringLiteral("ted.com"),
        QStringLiteral("9gag.com"),
        QStringLiteral("imgur.com"),
        QStringLiteral("zingmp3.vn"),
        QStringLiteral("nhaccuatui.com"),
        QStringLiteral("tv360.vn"),
    };
    return hosts;
}

QString expandPatterns(const QString& text)
{
    return BatchPattern::expand(text);
}

QStringList extractLinks(const QString& text)
{
    const QString expanded = expandPatterns(text);
    QStringList links;
    QSet<QString> seen;
    const auto add = [&](QString link) {
        if (!seen.contains(link)) {
            seen.insert(link);
            links.append(std::move(link));
        }
    };
    // aria2 takes only the lower-case scheme: "MAGNET:?xt=..." would fail with "No URI to download."
    for (QRegularExpressionMatchIterator it = magnetPattern().globalMatch(expanded); it.hasNext();)
        add(u"magnet:"_s + it.next().captured().sliced(7));
    const QList<QUrl> detected = LinkDetector::detect(expanded);
    for (const QUrl& url : detected) {
        if (linkSchemes().contains(url.scheme().toLower()))
            add(url.toString(QUrl::FullyEncoded));
    }
    return links;
}

std::optional<DownloadKind> kind(const QString& link, bool forceVideo)
{
    const QString text = link.trimmed();
    const QString lower = text.toLower();
    if (lower.startsWith(u"magnet:"))
        return DownloadKind::magnet;
    if (text.startsWith(u'/') || lower.startsWith(u"file://")) {
        if (lower.endsWith(u".torrent"))
            return DownloadKind::torrent;
        return std::nullopt;
    }
    const QUrl url(text, QUrl::TolerantMode);
    if (!url.isValid() || url.scheme().isEmpty() || !linkSchemes().contains(url.scheme().toLower()))
        return std::nullopt;
    if (forceVideo)
        return DownloadKind::video;
    if (lowerCaseExtension(url) == u"torrent")
        return DownloadKind::http;
    return isVideoPage(url) ? DownloadKind::video : DownloadKind::http;
}

bool hasDirectFileExtension(const QUrl& url)
{
    const QString extension = lowerCaseExtension(url);
    return !extension.isEmpty() && FileCategories::extensionMap().contains(extension);
}

bool isVideoPage(const QUrl& url)
{
    const QString host = url.host().toLower();
    if (host.isEmpty())
        return false;
    const bool playlist = lowerCaseExtension(url) == u"m3u8";
    if (playlist)
        return true;
    if (hasDirectFileExtension(url))
        return false;
    for (const QString& entry : videoHosts()) {
        if (host == entry || (host.endsWith(entry) && host.at(host.size() - entry.size() - 1) == u'.'))
            return true;
    }
    return false;
}

QString provisionalTitle(const QString& link, DownloadKind kind)
{
    const QString text = link.trimmed();
    switch (kind) {
    case DownloadKind::magnet:
        return magnetTitle(text);
    case DownloadKind::torrent:
        return torrentTitle(text);
    case DownloadKind::video: {
        const QUrl url(text, QUrl::TolerantMode);
        return url.isValid() && !url.host().isEmpty() ? url.host() : text;
    }
    case DownloadKind::http: {
        const QUrl url(text, QUrl::TolerantMode);
        if (!url.isValid())
            return text;
        const QString component = lastPathComponent(url.path(QUrl::FullyEncoded));
        if (!component.isEmpty() && component != u"/")
            return component;
        return url.host().isEmpty() ? text : url.host();
    }
    }
    return text;
}

} // namespace LinkClassifier
