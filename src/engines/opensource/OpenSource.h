#pragma once

#include "engines/opensource/ThirdPartyComponent.h"

#include <QCoro/QCoroTask>
#include <QList>

#include <functional>
#include <optional>

class DownloadManager;

// The open-source software Vexlo runs (aria2c, yt-dlp, ffmpeg) and links (Qt,
// QCoro), with the versions actually present, their licence texts (gathered from
// the installed packages when Vexlo is built) and their source archives, which
// Vexlo downloads like any other file.
namespace OpenSource {

// aria2, FFmpeg, yt-dlp, Qt and QCoro, in that order. Runs the tools' version
// queries: call it off the main thread.
QList<ThirdPartyComponent> load();

// The resources folder holding licenses/ and build-info/.
std::optional<QString> folder();

// The text of a licence file, or a line saying that this build lacks it.
QString licenseText(const QString& fileName);

// Queues the exact source archive of each component that has one, then calls
// `showMain` when anything was queued.
QCoro::Task<> downloadAllSources(QList<ThirdPartyComponent> components, DownloadManager& manager,
                                 std::function<void()> showMain);

} // namespace OpenSource
