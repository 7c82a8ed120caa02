#include "engines/support/DiagnosticsSummary.h"

#include "core/AppSettings.h"
#include "core/DownloadManager.h"
#include "core/RawEnum.h"
#include "engines/support/Log.h"
#include "engines/tools/BinaryManager.h"

#include <QDir>
#include <QSysInfo>

namespace {

QString truth(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

QString homeAsTilde(const QString& path)
{
    const QString home = QDir::homePath();
    if (path == home || path.startsWith(home + u'/'))
        return u'~' + path.mid(home.size());
    return path;
}

QString taskLine(const DownloadTask& task)
{
    const QString shown = Log::redact(task.kind == DownloadKind::torrent ? task.title : task.source);
    QString line = QStringLiteral("- [") + rawValue(task.status) + QStringLiteral("] ") + rawValue(task.kind)
        + QStringLiteral(" · ") + shown + QStringLiteral(" · ") + QString::number(task.completedBytes) + u'/'
        + QString::number(task.totalBytes);
    if (task.errorMessage)
        line += QStringLiteral(" · error: ") + *task.errorMessage;
    return line;
}

} // namespace

namespace DiagnosticsSummary {

QString compose(const DownloadManager& manager, const AppSettings& settings)
{
    const QString version = QStringLiteral(VEXLO_VERSION);
    const QString engineError = manager.engineError();
    QStringList lines {
        QStringLiteral("Vexlo ") + (version.isEmpty() ? QStringLiteral("?") : version) + QStringLiteral(" (?)"),
        QSysInfo::prettyProductName() + QStringLiteral(" · ") + QSysInfo::buildCpuArchitecture(),
        QStringLiteral("Engine ready: ") + truth(manager.engineReady()) + QStringLiteral(" · error: ")
            + (engineError.isEmpty() ? QStringLiteral("none") : engineError),
        QStringLiteral("Online: ") + truth(manager.isOnline()),
        QStringLiteral("Folder: ") + homeAsTilde(settings.baseFolderPath()) + QStringLiteral(" · sort: ")
            + truth(settings.autoSortByCategory()),
        QStringLiteral("Clipboard capture: ") + truth(settings.watchClipboard()) + QStringLiteral(" · notch: ")
            + truth(settings.notchDropEnabled()) + QStringLiteral(" · browser capture: ")
            + truth(settings.captureFromBrowser()),
        QStringLiteral("Schedule: ") + truth(settings.scheduleEnabled()) + QStringLiteral(" · speed limit: ")
            + QString::number(settings.effectiveSpeedLimitKB()) + QStringLiteral(" KB/s"),
        QStringLiteral("Language: ") + settings.language(),
        QString(),
    };
    const QList<DownloadTask>& tasks = manager.tasks();
    lines << QStringLiteral("Tasks (") + QString::number(tasks.size()) + QStringLiteral("):");
    for (qsizetype i = 0; i < std::min<qsizetype>(tasks.size(), listedTasks); ++i)
        lines << taskLine(tasks[i]);
    return lines.join(u'\n') + u'\n';
}

QString toolLines()
{
    QString text = QStringLiteral("\nTools:\n");
    for (const auto tool : {BinaryManager::Tool::aria2c, BinaryManager::Tool::ytdlp, BinaryManager::Tool::ffmpeg})
        text += QStringLiteral("- ") + BinaryManager::fileName(tool) + QStringLiteral(": ")
            + BinaryManager::shortVersion(tool).value_or(QStringLiteral("not installed")) + u'\n';
    return text;
}

} // namespace DiagnosticsSummary
