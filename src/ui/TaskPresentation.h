#pragma once

#include "core/DownloadTask.h"

#include <QString>
#include <QVariantList>

// How one download reads in a row: its status line, tooltip and icon. Shared by
// every view that shows a task.
namespace TaskPresentation {

// The parts after the status badge, joined with " · ". A failed task shows only its
// error; a finished one its size and when it finished; the rest their progress.
// `videoToolsMissing` says whether yt-dlp or ffmpeg is missing, for waiting videos.
QString detailText(const DownloadTask& task, bool videoToolsMissing);
// The error when there is one, else the link.
QString tooltip(const DownloadTask& task);
// The symbol on the task's tile.
QString symbol(const DownloadTask& task);
QString categorySymbol(FileCategory category);
// The categories in their order, each as key (raw value), title and symbol, for
// views that list them.
QVariantList categoryList();
// Whether a waiting video would wait for its tools: asks the file system, so only
// for the tasks that need it.
bool videoToolsMissing();

} // namespace TaskPresentation
