// vexlo-share: sends the links of whatever is shared with it to Vexlo, one
// vexlo://add URL per link, and ends. Used by file managers ("Send to Vexlo"),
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

    int failures = 0;
    for (const QString& link : ShareLinks::collect(items)) {
        if (!UrlOpener::run(ShareLinks::handOverUrl(link))) {
            std::fprintf(stderr, "vexlo-share: could not hand over %s\n", qPrintable(link));
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
