#pragma once

#include "core/FileCategory.h"

#include <QCoro/QCoroTask>
#include <QMap>
#include <QString>

// How many finished files each category folder holds, for the sidebar. Counting
// lists folders, so it runs on the thread pool.
namespace FolderCounter {

using Counts = QMap<FileCategory, int>;

// The entries of one folder, hidden ones and unfinished downloads (.aria2, .part,
// .ytdl) left out. A missing or unreadable folder counts 0; nothing is created.
int countFolder(const QString& folder);

// Every category folder inside `baseFolder`, off the main thread; the awaiting
// coroutine resumes on its own thread.
QCoro::Task<Counts> count(QString baseFolder);

} // namespace FolderCounter
