#include "platform/XdgDefaultApps.h"

#include <QCoro/QCoroProcess>
#include <QProcess>
#include <QStandardPaths>

XdgDefaultApps::XdgDefaultApps(QString desktopEntry)
    : m_desktopEntry(std::move(desktopEntry))
{
}

QCoro::Task<std::optional<QString>> XdgDefaultApps::makeDefaultForScheme(QString scheme)
{
    return makeDefault(QStringLiteral("x-scheme-handler/") + scheme);
}

QCoro::Task<std::optional<QString>> XdgDefaultApps::makeDefaultForType(QString mimeType)
{
    return makeDefault(std::move(mimeType));
}

QCoro::Task<std::optional<QString>> XdgDefaultApps::makeDefault(QString mimeType)
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (program.isEmpty())
        co_return QStringLiteral("xdg-mime is not installed (package xdg-utils)");
    QProcess process;
    process.setProgram(program);
    process.setArguments({QStringLiteral("default"), m_desktopEntry, mimeType});
    auto run = qCoro(process);
    if (!co_await run.start() || !co_await run.waitForFinished(std::chrono::seconds(30)))
        co_return QStringLiteral("xdg-mime did not run: %1").arg(process.errorString());
    if (process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
        co_return std::nullopt;
    const QString said = QString::fromLocal8Bit(process.readAllStandardError()).trimmed().section(u'\n', 0, 0);
    co_return said.isEmpty() ? QStringLiteral("xdg-mime ended with status %1").arg(process.exitCode()) : said;
}
