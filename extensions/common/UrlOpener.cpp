#include "common/UrlOpener.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>

using namespace Qt::Literals::StringLiterals;

namespace UrlOpener {

namespace {

// `vexlo URL` waits for the running instance to take the link, and may first have
// to start one; that can take a while on a busy machine, but never forever.
constexpr int handOverTimeoutMs = 60000;

void configure(QProcess& process, const QString& url)
{
    process.setProgram(program());
    process.setArguments({url});
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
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
    return u"xdg-open"_s;
}

bool start(const QString& url)
{
    QProcess process;
    configure(process, url);
    return process.startDetached();
}

bool run(const QString& url)
{
    QProcess process;
    configure(process, url);
    process.start();
    if (!process.waitForFinished(handOverTimeoutMs)) {
        process.kill();
        process.waitForFinished();
        return false;
    }
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

} // namespace UrlOpener
