#include "engines/support/Diagnostics.h"

#include "core/DayActivity.h"
#include "engines/support/DiagnosticsRedaction.h"
#include "engines/support/DiagnosticsSummary.h"
#include "engines/support/Log.h"
#include "engines/support/Paths.h"
#include "platform/FileManager.h"
#include "platform/Prompter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QCoro/QCoroFuture>
#include <QProcess>
#include <QStandardPaths>
#include <QUuid>
#include <QtConcurrent/QtConcurrentRun>

namespace {

bool writeText(const QString& path, const QString& text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text.toUtf8()) >= 0;
}

// A log line may quote what a tool printed; the copy goes through the same redaction.
void copyLog(const QString& name, const QString& folder)
{
    QFile source(Paths::support() + u'/' + name);
    if (!source.open(QIODevice::ReadOnly))
        return;
    writeText(folder + u'/' + name, DiagnosticsRedaction::scrub(QString::fromUtf8(source.readAll())));
}

Expected<void, Diagnostics::Error> zip(const QString& folder, const QString& destination)
{
    const QString bsdtar = QStandardPaths::findExecutable(QStringLiteral("bsdtar"));
    if (bsdtar.isEmpty())
        return Unexpected(Diagnostics::Error {QStringLiteral("bsdtar is not installed")});
    const QFileInfo source(folder);
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    // A ZIP whatever the destination is called; the folder itself is the archive's one top entry.
    process.start(bsdtar, {QStringLiteral("--format=zip"), QStringLiteral("-cf"), destination,
                           QStringLiteral("-C"), source.path(), source.fileName()});
    if (!process.waitForStarted())
        return Unexpected(Diagnostics::Error {process.errorString()});
    process.waitForFinished(-1);
    const QString output = QString::fromUtf8(process.readAll()).trimmed();
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return Unexpected(Diagnostics::Error {output.isEmpty() ? process.errorString() : output});
    return {};
}

Expected<void, Diagnostics::Error> writeArchive(const QString& summary, const QString& destination)
{
    const QString folder = QDir::tempPath() + QStringLiteral("/Vexlo-Diagnostics-")
        + QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    QDir().mkpath(folder);
    writeText(folder + QStringLiteral("/summary.txt"),
              DiagnosticsRedaction::scrub(summary + DiagnosticsSummary::toolLines()));
    Log::flush();
    copyLog(QStringLiteral("vexlo.log"), folder);
    copyLog(QStringLiteral("vexlo.old.log"), folder);
    if (QFileInfo(destination).isDir())
        QDir(destination).removeRecursively();
    else
        QFile::remove(destination);
    auto result = zip(folder, destination);
    QDir(folder).removeRecursively();
    return result;
}

} // namespace

QString Diagnostics::Error::message()
{
    return QCoreApplication::translate("Diagnostics", "Could not create the diagnostics file");
}

Diagnostics::Diagnostics(const DownloadManager& manager, const AppSettings& settings)
    : m_manager(manager)
    , m_settings(settings)
{
}

QString Diagnostics::proposedFileName(const QDate& day)
{
    return QStringLiteral("Vexlo-Diagnostics-") + DayActivity::dayKey(day) + QStringLiteral(".zip");
}

QString Diagnostics::proposedFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
}

QCoro::Task<Expected<void, Diagnostics::Error>> Diagnostics::exportTo(QString destination) const
{
    const QString summary = DiagnosticsSummary::compose(m_manager, m_settings);
    // A named future: GCC 12 destroys the result of an awaited temporary one twice.
    QFuture<Expected<void, Error>> writing = QtConcurrent::run(&writeArchive, summary, destination);
    co_return co_await writing;
}

QCoro::Task<> Diagnostics::exportAndShow(QString destination, Prompter& prompter, FileManager& fileManager) const
{
    const auto written = co_await exportTo(destination);
    if (written)
        fileManager.reveal(destination);
    else
        prompter.inform(Error::message(), written.error().output);
}
