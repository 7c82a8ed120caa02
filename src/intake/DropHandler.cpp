#include "intake/DropHandler.h"

#include "core/DownloadManager.h"

#include <QFile>
#include <QFileInfo>
#include <QPointer>

using namespace Qt::Literals::StringLiterals;

namespace DropHandler {

namespace {

bool isAnyOf(const QString& suffix, std::initializer_list<QStringView> suffixes)
{
    return std::find(suffixes.begin(), suffixes.end(), suffix) != suffixes.end();
}

} // namespace

QCoro::Task<bool> handle(Contents contents, DownloadManager& manager)
{
    QPointer guard(&manager);
    bool taken = false;
    for (const QUrl& url : std::as_const(contents.urls)) {
        if (!guard)
            co_return taken;
        if (!url.isLocalFile()) {
            AddRequest request;
            request.url = url.toString(QUrl::FullyEncoded);
            request.interactive = true;
            const AddOutcome outcome = co_await manager.add(request);
            taken = outcome.hasTask() || taken;
            continue;
        }
        const QString path = url.toLocalFile();
        const QString suffix = QFileInfo(path).suffix().toLower();
        if (isAnyOf(suffix, {u"torrent", u"metalink", u"meta4"})) {
            co_await manager.addTorrentFile(path);
            taken = true;
        } else if (isAnyOf(suffix, {u"txt", u"csv"})) {
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly))
                continue;
            const int added = co_await manager.addMany(QString::fromUtf8(file.readAll()));
            taken = added > 0 || taken;
        }
    }
    if (taken || contents.text.trimmed().isEmpty() || !guard)
        co_return taken;
    co_return co_await manager.addMany(contents.text) > 0;
}

} // namespace DropHandler
