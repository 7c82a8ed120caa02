#pragma once

#include "core/DownloadKind.h"

#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

// Turns free text from any intake channel into links, and decides for one link
// what kind of download it is and what title it shows until the engine knows the
// real file name. Stateless; none of it fails: text that is not a usable link
// simply yields nothing.
namespace LinkClassifier {

// Compared against the lower-cased scheme, for extraction and for kind() alike.
const QStringList& linkSchemes();

// Host names of sites whose pages go to the video engine; every subdomain of an
// entry counts too.
const QStringList& videoHosts();

// Distinct links in `text` after batch expansion: every magnet link first, then the
// other links, each group in the order written. A magnet's scheme comes out in lower
// case however it was written.
QStringList extractLinks(const QString& text);

// `text` with its numbered batch patterns expanded (see BatchPattern).
QString expandPatterns(const QString& text);

// None when the text is not something Vexlo can download. A local path is a torrent
// when it names a .torrent file; a remote .torrent is fetched like any other file.
std::optional<DownloadKind> kind(const QString& link, bool forceVideo = false);

// A page for the video engine: a stream playlist (.m3u8) anywhere, or a page of a
// listed video site that does not name a file directly.
bool isVideoPage(const QUrl& url);

// The path names a file of a known category (.mp4, .zip, ...).
bool hasDirectFileExtension(const QUrl& url);

QString provisionalTitle(const QString& link, DownloadKind kind);

} // namespace LinkClassifier
