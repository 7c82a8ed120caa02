#include "engines/aria2/Aria2LaunchArguments.h"

#include <QLocale>

#include <algorithm>

namespace {

QString flag(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

} // namespace

namespace Aria2LaunchArguments {

QStringList build(const Aria2LaunchConfig& config, const Launch& launch)
{
    const QString speedLimit
        = config.speedLimitKB < 1 ? QStringLiteral("0") : QString::number(config.speedLimitKB) + u'K';
    QStringList arguments {
        // Without this aria2c reads the user's own aria2.conf, whose hooks and RPC settings
        // would then run inside Vexlo's engine.
        QStringLiteral("--no-conf=true"),
        QStringLiteral("--enable-rpc=true"),
        QStringLiteral("--rpc-listen-all=false"),
        QStringLiteral("--rpc-listen-port=") + QString::number(launch.rpcPort),
        QStringLiteral("--rpc-secret=") + launch.secret,
        QStringLiteral("--rpc-max-request-size=64M"),
        // A task keeps its own copy of each .torrent; aria2c's would pile up beside the data.
        QStringLiteral("--rpc-save-upload-metadata=false"),
        QStringLiteral("--stop-with-process=") + QString::number(launch.ownerProcessId),
        QStringLiteral("--quiet=true"),
        QStringLiteral("--continue=true"),
        QStringLiteral("--always-resume=false"),
        QStringLiteral("--max-resume-failure-tries=3"),
        QStringLiteral("--remote-time=true"),
        QStringLiteral("--auto-file-renaming=true"),
        QStringLiteral("--allow-overwrite=false"),
        QStringLiteral("--file-allocation=none"),
        QStringLiteral("--disk-cache=64M"),
        // The control file (and the disk cache behind it) is written every second rather than
        // every minute, so that a new aria2c after a crash continues from the bytes on disk.
        QStringLiteral("--auto-save-interval=1"),
        QStringLiteral("--max-concurrent-downloads=") + QString::number(config.maxConcurrent),
        QStringLiteral("--split=") + QString::number(config.connectionsPerServer),
        QStringLiteral("--max-connection-per-server=")
            + QString::number(std::clamp(config.connectionsPerServer, 1, 16)),
        QStringLiteral("--min-split-size=1M"),
        QStringLiteral("--max-tries=") + QString::number(config.maxRetries),
        QStringLiteral("--retry-wait=5"),
        QStringLiteral("--timeout=60"),
        QStringLiteral("--connect-timeout=30"),
        QStringLiteral("--lowest-speed-limit=0"),
        QStringLiteral("--content-disposition-default-utf8=true"),
        QStringLiteral("--http-accept-gzip=true"),
        QStringLiteral(
            "--user-agent=Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/537.36 (KHTML, like Gecko) "
            "Chrome/131.0.0.0 Safari/537.36"),
        QStringLiteral("--max-overall-download-limit=") + speedLimit,
        QStringLiteral("--follow-torrent=false"),
        QStringLiteral("--bt-save-metadata=true"),
        QStringLiteral("--bt-load-saved-metadata=true"),
        QStringLiteral("--bt-remove-unselected-file=true"),
        QStringLiteral("--bt-detach-seed-only=true"),
        QStringLiteral("--enable-dht=") + flag(config.enableDHT),
        QStringLiteral("--enable-dht6=false"),
        QStringLiteral("--bt-enable-lpd=true"),
        QStringLiteral("--enable-peer-exchange=true"),
        QStringLiteral("--listen-port=") + QString::number(config.btListenPort),
        QStringLiteral("--dht-listen-port=") + QString::number(config.btListenPort),
        QStringLiteral("--dht-file-path=") + launch.dhtFilePath,
        QStringLiteral("--seed-ratio=")
            + (config.seedAfterComplete ? decimalText(config.seedRatio) : QStringLiteral("0.0")),
        QStringLiteral("--seed-time=") + (config.seedAfterComplete ? QStringLiteral("1440") : QStringLiteral("0")),
        QStringLiteral("--bt-tracker-connect-timeout=10"),
        QStringLiteral("--bt-tracker-timeout=10"),
        QStringLiteral("--peer-agent=Vexlo/1.0"),
        QStringLiteral("--peer-id-prefix=-VX1000-"),
    };
    if (!config.seedAfterComplete)
        arguments << QStringLiteral("--bt-stop-timeout=0");
    return arguments;
}

QString decimalText(double value)
{
    QString text = QString::number(value, 'f', QLocale::FloatingPointShortest);
    if (!text.contains(u'.'))
        text += QStringLiteral(".0");
    return text;
}

} // namespace Aria2LaunchArguments
