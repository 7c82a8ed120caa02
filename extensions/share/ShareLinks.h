#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// What a share hands to Vexlo. A shared link (a page, a file, a URL from a
// text/uri-list) goes as it is, whatever its scheme; shared text goes through the
// application's link extraction, batch patterns included, and contributes the
// http, https and ftp links found in it, then its magnet links. sftp links in
// text are left out on purpose: the application's own link extraction would
// take them, but a share of prose must not start logins to remote machines.
namespace ShareLinks {

struct Item
{
    enum class Kind { url, text };
    Kind kind;
    QString value;
};

// At most this many links are handed over per share; the rest are dropped.
constexpr qsizetype maxLinks = 50;

// The links of all items, in item order, duplicates removed (first one kept),
// cut to maxLinks.
QStringList collect(const QList<Item>& items);

// The items of the command line: an argument with a scheme, no white space and no
// batch pattern is a link, an existing local file becomes its file: link, anything
// else is text.
QList<Item> fromArguments(const QStringList& arguments, const QString& workingFolder);

// The items of a text/uri-list: one link per line, lines starting with # are
// comments.
QList<Item> fromUriList(const QString& list);

// vexlo://add?url=LINK&interactive=1: a person is sharing, so Vexlo may ask
// before downloading the same file again.
QString handOverUrl(const QString& link);

} // namespace ShareLinks
