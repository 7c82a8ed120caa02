#include "intake/DragDescription.h"

#include "intake/LinkClassifier.h"

#include <QCoreApplication>
#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

DragDescription DragDescription::of(const QList<QUrl>& urls)
{
    const auto tr = [](const char* text, const char* disambiguation = nullptr, int n = -1) {
        return QCoreApplication::translate("DragDescription", text, disambiguation, n);
    };
    if (urls.isEmpty())
        return {tr("Link"), u"link"_s};
    if (urls.size() > 1)
        return {tr("%n items", nullptr, int(urls.size())), u"square.stack.3d.up"_s};
    const QUrl& url = urls.first();
    if (url.isLocalFile()) {
        const QFileInfo file(url.toLocalFile());
        if (file.suffix().compare(u"torrent"_s, Qt::CaseInsensitive) == 0)
            return {tr("Torrent file"), u"arrow.triangle.2.circlepath"_s};
        return {file.fileName(), u"doc"_s};
    }
    if (url.scheme().compare(u"magnet"_s, Qt::CaseInsensitive) == 0)
        return {tr("Magnet link"), u"link"_s};
    const QString host = url.host();
    return {host.isEmpty() ? tr("Link") : host,
            LinkClassifier::isVideoPage(url) ? u"play.rectangle"_s : u"link"_s};
}
