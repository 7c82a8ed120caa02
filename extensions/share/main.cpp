// vexlo-share: sends the links of whatever is shared with it to Vexlo, one
// vexlo://add URL per link, and ends at once. Used by file managers ("Send to Vexlo"),
// other programs and scripts:
//   vexlo-share LINK|FILE|TEXT...     links, files and text on the command line
//   vexlo-share --uri-list < list     a text/uri-list on standard input
//   vexlo-share < text                text on standard input

#include "common/UrlOpener.h"
#include "share/ShareLinks.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstdio>

using namespace Qt::Literals::StringLiterals;

namespace {

QString readStandardInput()
{
    QFile input;
    if (!input.open(stdin, QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(input.readAll());
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.contains(u"--help"_s) || arguments.contains(u"-h"_s)) {
        std::puts("Usage: vexlo-share LINK|FILE|TEXT...\n"
                  "       vexlo-share --uri-list < LIST\n"
                  "       vexlo-share < TEXT\n"
                  "Hands every link found to Vexlo.");
        return 0;
    }
    const bool uriList = arguments.removeAll(u"--uri-list"_s) > 0;

    QList<ShareLinks::Item> items;
    if (uriList)
        items = ShareLinks::fromUriList(readStandardInput());
    else if (arguments.isEmpty())
        items = {{ShareLinks::Item::Kind::text, readStandardInput()}};
    items += ShareLinks::fromArguments(arguments, QDir::currentPath());

    const QStringList links = ShareLinks::collect(items);
    if (links.isEmpty()) {
        std::fputs("No downloadable link found in the selection.\n", stderr);
        return 1;
    }
    // Never waits for Vexlo: when none runs, the program that takes the URLs is the new
    // instance, which lasts as long as it.
    QStringList urls;
    for (const QString& link : links)
        urls << ShareLinks::handOverUrl(link);
    if (!UrlOpener::start(urls)) {
        std::fprintf(stderr, "vexlo-share: could not start %s\n", qPrintable(UrlOpener::program()));
        return 1;
    }
    return 0;
}
