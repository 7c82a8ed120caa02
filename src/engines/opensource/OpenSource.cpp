#include "engines/opensource/OpenSource.h"

#include "core/AddRequest.h"
#include "core/DownloadManager.h"
#include "engines/tools/BinaryManager.h"
#include "engines/tools/ProcessRunner.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QtGlobal>

namespace OpenSource {

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("OpenSource", text);
}

QString versionOf(BinaryManager::Tool tool)
{
    return BinaryManager::shortVersion(tool).value_or(QString());
}

// Which licence the ffmpeg present was built under follows from its configuration:
// GPL parts make the whole GPL, version 3 parts make it GPL 3. The builds Vexlo
// installs itself are of that last kind.
QString ffmpegLicense()
{
    const QString lgpl = QStringLiteral("LGPL-2.1-or-later");
    const auto executable = BinaryManager::path(BinaryManager::Tool::ffmpeg);
    const auto output = executable ? ProcessRunner::run(*executable, {QStringLiteral("-version")})
                                   : ProcessRunner::Result(Unexpected(ProcessRunner::LaunchError {}));
    if (output && !output->contains(QLatin1StringView("--enable-gpl")))
        return lgpl;
    const bool version3 = !output || output->contains(QLatin1StringView("--enable-version3"));
    return (version3 ? QStringLiteral("GPL-3.0-or-later") : QStringLiteral("GPL-2.0-or-later"))
        + QStringLiteral(" (build includes GPL libraries) / ") + lgpl;
}

// The shared library this process mapped, named with its full version.
QString qcoroVersion()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (maps.open(QIODevice::ReadOnly)) {
        static const QRegularExpression library(QStringLiteral(R"(libQCoro6Core\.so\.(\d+\.\d+\.\d+))"));
        const QRegularExpressionMatch match = library.match(QString::fromUtf8(maps.readAll()));
        if (match.hasMatch())
            return match.captured(1);
    }
    // Its templates may be all this program uses of it, and then the library is not loaded.
    return QStringLiteral(VEXLO_QCORO_VERSION);
}

ThirdPartyComponent aria2()
{
    const QString version = versionOf(BinaryManager::Tool::aria2c);
    const QString site = QStringLiteral("https://github.com/aria2/aria2");
    return {
        QStringLiteral("aria2"),
        QStringLiteral("aria2"),
        version,
        tr("Multi-connection HTTP/FTP, BitTorrent and magnet downloads"),
        QStringLiteral("GPL-2.0-or-later (with OpenSSL exception)"),
        QStringLiteral("https://aria2.github.io/"),
        version.isEmpty() ? QString(site + QStringLiteral("/releases"))
                          : QString(site + QStringLiteral("/releases/download/release-") + version
                                    + QStringLiteral("/aria2-") + version + QStringLiteral(".tar.xz")),
        !version.isEmpty(),
        true,
        {QStringLiteral("aria2-copyright.txt"), QStringLiteral("GPL-2.txt")},
        {QStringLiteral("aria2-version.txt")},
    };
}

ThirdPartyComponent ffmpeg()
{
    const QString version = versionOf(BinaryManager::Tool::ffmpeg);
    const QString license = ffmpegLicense();
    QStringList files {QStringLiteral("ffmpeg-copyright.txt")};
    if (license.startsWith(QLatin1StringView("GPL-3")))
        files << QStringLiteral("GPL-3.txt");
    else if (license.startsWith(QLatin1StringView("GPL-2")))
        files << QStringLiteral("GPL-2.txt");
    files << QStringLiteral("LGPL-2.1.txt");
    return {
        QStringLiteral("ffmpeg"),
        QStringLiteral("FFmpeg"),
        version,
        tr("Merges video and audio, converts to MP3/M4A"),
        license,
        QStringLiteral("https://ffmpeg.org/"),
        QStringLiteral("https://ffmpeg.org/releases/")
            + (version.isEmpty() ? QString() : QStringLiteral("ffmpeg-") + version + QStringLiteral(".tar.xz")),
        !version.isEmpty(),
        false,
        files,
        {},
    };
}

ThirdPartyComponent ytDlp()
{
    const QString version = versionOf(BinaryManager::Tool::ytdlp);
    const QString site = QStringLiteral("https://github.com/yt-dlp/yt-dlp");
    return {
        QStringLiteral("yt-dlp"),
        QStringLiteral("yt-dlp"),
        version,
        tr("Downloads video and audio from supported sites"),
        QStringLiteral("Unlicense (public domain)"),
        site,
        version.isEmpty() ? QString(site + QStringLiteral("/releases"))
                          : QString(site + QStringLiteral("/archive/refs/tags/") + version + QStringLiteral(".tar.gz")),
        !version.isEmpty(),
        false,
        {QStringLiteral("yt-dlp-copyright.txt")},
        {},
    };
}

ThirdPartyComponent qt()
{
    // The library this process runs with, which may be newer than the one it was built with.
    const QString version = QString::fromLatin1(qVersion());
    const QStringList parts = version.split(u'.');
    return {
        QStringLiteral("qt"),
        QStringLiteral("Qt"),
        version,
        tr("Application framework: windows, networking, settings"),
        QStringLiteral("LGPL-3.0-only / GPL-2.0-or-later / GPL-3.0-only"),
        QStringLiteral("https://www.qt.io/"),
        QStringLiteral("https://download.qt.io/archive/qt/") + parts.value(0) + u'.' + parts.value(1) + u'/' + version
            + QStringLiteral("/single/qt-everywhere-src-") + version + QStringLiteral(".tar.xz"),
        true,
        true,
        {QStringLiteral("qt-copyright.txt"), QStringLiteral("LGPL-3.txt"), QStringLiteral("GPL-3.txt")},
        {},
    };
}

ThirdPartyComponent qcoro()
{
    const QString version = qcoroVersion();
    return {
        QStringLiteral("qcoro"),
        QStringLiteral("QCoro"),
        version,
        tr("Asynchronous work written as coroutines"),
        QStringLiteral("MIT"),
        QStringLiteral("https://qcoro.github.io/"),
        QStringLiteral("https://github.com/qcoro/qcoro/archive/refs/tags/v") + version + QStringLiteral(".tar.gz"),
        true,
        true,
        {QStringLiteral("qcoro-copyright.txt")},
        {},
    };
}

} // namespace

QList<ThirdPartyComponent> load()
{
    return {aria2(), ffmpeg(), ytDlp(), qt(), qcoro()};
}

std::optional<QString> folder()
{
    const QString resources = QStringLiteral(":/ThirdParty");
    if (!QDir(resources).exists())
        return std::nullopt;
    return resources;
}

QString licenseText(const QString& fileName)
{
    if (const auto resources = folder()) {
        QFile file(*resources + QStringLiteral("/licenses/") + fileName);
        if (!fileName.isEmpty() && file.open(QIODevice::ReadOnly))
            return QString::fromUtf8(file.readAll());
    }
    return tr("%1 is missing from this build. Install the package it comes from and build Vexlo again.").arg(fileName);
}

QCoro::Task<> downloadAllSources(QList<ThirdPartyComponent> components, DownloadManager& manager,
                                 std::function<void()> showMain)
{
    bool added = false;
    for (const ThirdPartyComponent& component : std::as_const(components)) {
        if (!component.exactVersion)
            continue;
        AddRequest request;
        request.url = component.sourceURL;
        co_await manager.add(request);
        added = true;
    }
    if (added)
        showMain();
}

} // namespace OpenSource
