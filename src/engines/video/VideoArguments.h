#pragma once

#include "core/VideoOptions.h"

#include <QStringList>

#include <optional>

struct DownloadTask;

// The command lines Vexlo gives yt-dlp.
namespace VideoArguments {

// A task's video options, or what Vexlo uses when it has none.
VideoOptions optionsOf(const DownloadTask& task);

// A download of `task` into `directory`. `cookiesFromBrowser` empty: none; `limitKB` below 1:
// no limit; `ffmpeg`: the executable yt-dlp should merge and convert with, when installed.
QStringList download(const DownloadTask& task, const QString& directory, const QString& cookiesFromBrowser, int limitKB,
    int fragments, const std::optional<QString>& ffmpeg);

// The format selection and post-processing of one quality.
QStringList quality(VideoQuality quality);

// A metadata query of `link` without downloading.
QStringList metadata(const QString& link, const QString& cookiesFromBrowser);

} // namespace VideoArguments
