#include "share/ShareLinks.h"

#include "common/VexloUrl.h"
#include "intake/LinkClassifier.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QUrl>

using namespace Qt::Literals::StringLiterals;

namespace ShareLinks {

namespace {

// The application's own extraction (batch patterns expanded, magnet schemes lowered),
// then the share's order and schemes: links first, then magnets, and no sftp.
void appendLinksOfText(const QString& text, QStringList& links)
{
    QStringList magnets;
    for (const QString& link : LinkClassifier::extractLinks(text)) {
        const QString scheme = link.section(u':', 0, 0).toLower();
        if (scheme == u"magnet"_s)
            magnets << link;
        else if (scheme == u"http"_s || scheme == u"https"_s || scheme == u"ftp"_s)
            links << link;
    }
    links << magnets;
}

bool looksLikeLink(const QString& argument)
{
    static const QRegularExpression schemeAndNoSpace(u"\\A[A-Za-z][A-Za-z0-9+.-]*:\\S+\\z"_s);
    return schemeAndNoSpace.match(argument).hasMatch();
}

} // namespace

QStringList collect(const QList<Item>& items)
{
    QStringList links;
    for (const Item& item : items) {
        if (item.kind == Item::Kind::url) {
            const QUrl url(item.value.trimmed());
            if (url.isValid() && !url.scheme().isEmpty())
                links << url.toString(QUrl::FullyEncoded);
        } else {
            appendLinksOfText(item.value, links);
        }
    }
    QStringList unique;
    QSet<QString> seen;
    for (const QString& link : std::as_const(links)) {
        if (unique.size() == maxLinks)
            break;
        if (!seen.contains(link)) {
            seen.insert(link);
            unique << link;
        }
    }
    return unique;
}

QList<Item> fromArguments(const QStringList& arguments, const QString& workingFolder)
{
    QList<Item> items;
    for (const QString& argument : arguments) {
        const QFileInfo file(QDir(workingFolder), argument);
        if (!argument.isEmpty() && !argument.contains(u"://"_s) && file.exists())
            items.append({Item::Kind::url, QUrl::fromLocalFile(file.absoluteFilePath()).toString()});
        else if (looksLikeLink(argument) && LinkClassifier::expandPatterns(argument) == argument)
            items.append({Item::Kind::url, argument});
        else
            items.append({Item::Kind::text, argument});
    }
    return items;
}

QList<Item> fromUriList(const QString& list)
{
    QList<Item> items;
    for (const QString& line : list.split(u'\n')) {
        const QString link = line.trimmed();
        if (!link.isEmpty() && !link.startsWith(u'#'))
            items.append({Item::Kind::url, link});
    }
    return items;
}

QString handOverUrl(const QString& link)
{
    return VexloUrl::add({{u"url"_s, link}, {u"interactive"_s, u"1"_s}});
}

} // namespace ShareLinks
