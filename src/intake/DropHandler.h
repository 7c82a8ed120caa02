#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <QUrl>

class DownloadManager;

// Turns what was dropped on a window (file and web links, plain text) into
// downloads. Knows nothing of drags: the view reads the drop and hands over its
// contents.
namespace DropHandler {

struct Contents
{
    QList<QUrl> urls;
    QString text;
};

// Whether anything was taken. Links come first: .torrent, .metalink and .meta4
// files are added as such, .txt and .csv files are read for links, other local
// files are skipped, and web links are added as a person's request. Only when no
// link was taken is the plain text searched for links.
QCoro::Task<bool> handle(Contents contents, DownloadManager& manager);

} // namespace DropHandler
