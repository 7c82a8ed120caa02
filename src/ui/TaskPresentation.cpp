#include "ui/TaskPresentation.h"

#include "engines/tools/BinaryManager.h"
#include "ui/Fmt.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>
#include <QVariantMap>

using namespace Qt::Literals::StringLiterals;

namespace TaskPresentation {

namespace {

// `count` picks the translation's plural form of a text that holds %n; English
// texts name their singular apart, so that they read right with no translation loaded.
QString tr(const char* text, const char* disambiguation = nullptr, int count = -1)
{
    return QCoreApplication::translate("TaskPresentation", text, disambiguation, count);
}

QString sizeOrDash(qint64 bytes)
{
    return bytes < 1 ? u"—"_s : Fmt::bytes(bytes);
}

QString finishedAt(const QDateTime& when)
{
    const QLocale locale;
    const QDateTime local = when.toLocalTime();
    //: The date a download finished, as a QDate::toString() format ("Dec 13, 2026").
    return locale.toString(local.date(), tr("MMM d, yyyy")) + u", "_s
           + locale.toString(local.time(), QLocale::ShortFormat);
}

} // namespace

QString detailText(const DownloadTask& task, bool videoToolsMissing)
{
    if (task.status == DownloadStatus::failed)
        return task.errorMessage.value_or(tr("Unknown error"));
    QStringList parts;
    if (task.status == DownloadStatus::completed) {
        parts << sizeOrDash(task.totalBytes);
        if (task.completedAt)
            parts << finishedAt(*task.completedAt);
        return parts.join(u" · "_s);
    }
    if (task.status == DownloadStatus::paused && task.errorMessage && !task.errorMessage->isEmpty())
        parts << *task.errorMessage;
    else if (task.status == DownloadStatus::queued && task.kind == DownloadKind::video && videoToolsMissing)
        parts << tr("Waiting for video components…");
    if (task.totalBytes > 0) {
        parts << sizeOrDash(task.completedBytes) + u" / "_s + Fmt::bytes(task.totalBytes);
        parts << QString::asprintf("%.0f%%", task.progress() * 100);
    }
    if (task.downloadSpeed > 0)
        parts << u"↓ "_s + Fmt::speed(task.downloadSpeed);
    if (task.uploadSpeed > 0)
        parts << u"↑ "_s + Fmt::speed(task.uploadSpeed);
    if (task.isTorrentLike() && task.seeders > 0)
        parts << (task.seeders == 1 ? tr("1 seed") : tr("%n seeds", nullptr, task.seeders));
    if (const QString eta = Fmt::eta(task.etaSeconds); !eta.isEmpty())
        parts << tr("%1 left").arg(eta);
    return parts.join(u" · "_s);
}

QString tooltip(const DownloadTask& task)
{
    return task.errorMessage.value_or(task.source);
}

QString categorySymbol(FileCategory category)
{
    switch (category) {
    case FileCategory::videos:
        return u"film"_s;
    case FileCategory::music:
        return u"music.note"_s;
    case FileCategory::documents:
        return u"doc.text"_s;
    case FileCategory::images:
        return u"photo"_s;
    case FileCategory::archives:
        return u"archivebox"_s;
    case FileCategory::programs:
        return u"app.badge"_s;
    case FileCategory::torrents:
        return u"arrow.triangle.2.circlepath"_s;
    case FileCategory::others:
        return u"questionmark.folder"_s;
    }
    return u"questionmark.folder"_s;
}

QString symbol(const DownloadTask& task)
{
    if (task.kind == DownloadKind::magnet)
        return u"link"_s;
    if (task.kind == DownloadKind::video)
        return task.category == FileCategory::music ? u"music.note"_s : u"play.rectangle.fill"_s;
    return categorySymbol(task.category);
}

QVariantList categoryList()
{
    QVariantList list;
    for (const FileCategory category : allCases<FileCategory>())
        list << QVariantMap {{u"key"_s, rawValue(category)}, {u"title"_s, displayName(category)},
                             {u"symbol"_s, categorySymbol(category)}};
    return list;
}

bool videoToolsMissing()
{
    return !BinaryManager::path(BinaryManager::Tool::ytdlp) || !BinaryManager::path(BinaryManager::Tool::ffmpeg);
}

} // namespace TaskPresentation
