#include "ui/FolderCounter.h"

#include <QCoro/QCoroFuture>
#include <QDir>
#include <QFileInfo>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

using namespace Qt::Literals::StringLiterals;

namespace FolderCounter {

int countFolder(const QString& folder)
{
    const QStringList entries = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);
    return int(std::count_if(entries.cbegin(), entries.cend(), [](const QString& name) {
        const QString suffix = QFileInfo(name).suffix().toLower();
        return suffix != u"aria2"_s && suffix != u"part"_s && suffix != u"ytdl"_s;
    }));
}

QCoro::Task<Counts> count(QString baseFolder)
{
    QFuture<Counts> future = QtConcurrent::run(QThreadPool::globalInstance(), [baseFolder] {
        Counts counts;
        for (const FileCategory category : allCases<FileCategory>())
            counts.insert(category, countFolder(baseFolder + u'/' + rawValue(category)));
        return counts;
    });
    // Named, not awaited in place: see Checksum::hash.
    Counts counts = co_await future;
    co_return counts;
}

} // namespace FolderCounter
