#include "common/UrlOpener.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>

using namespace Qt::Literals::StringLiterals;

namespace UrlOpener {

namespace {

const QString desktopOpener = u"xdg-open"_s;

bool startDetached(const QString& opener, const QStringList& arguments)
{
    QProcess process;
    process.setProgram(opener);
    process.setArguments(arguments);
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    return process.startDetached();
}

} // namespace

QString program()
{
    const QString configured = qEnvironmentVariable("VEXLO_URL_OPENER");
    if (!configured.isEmpty())
        return configured;
    const QFileInfo beside(QCoreApplication::applicationDirPath() + u"/vexlo"_s);
    if (beside.isFile() && beside.isExecutable())
        return beside.absoluteFilePath();
    return desktopOpener;
}

bool start(const QString& url)
{
    return startDetached(program(), {url});
}

bool start(const QStringList& urls)
{
    const QString opener = program();
    if (opener != desktopOpener)
        return startDetached(opener, urls);
    return std::all_of(urls.cbegin(), urls.cend(), [&](const QString& url) { return startDetached(opener, {url}); });
}

} // namespace UrlOpener
