// make_task_store FOLDER COUNT [ACTIVE LINK]: writes FOLDER/tasks.json with COUNT
// downloads, the way Vexlo keeps its list, for the whole-program benchmarks to start
// on. The first ACTIVE were downloading LINK with %1 replaced by their number (they
// go on when Vexlo starts); the rest are finished.
#include "core/DownloadTask.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QUuid>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() != 3 && arguments.size() != 5) {
        std::fprintf(stderr, "usage: make_task_store FOLDER COUNT [ACTIVE LINK]\n");
        return 2;
    }
    const int count = arguments.at(2).toInt();
    const int active = arguments.size() == 5 ? arguments.at(3).toInt() : 0;
    const QString link = arguments.size() == 5 ? arguments.at(4) : QString();
    const QDateTime created = QDateTime::currentDateTimeUtc();
    const FileCategory categories[] = {FileCategory::archives, FileCategory::videos, FileCategory::documents,
                                       FileCategory::music, FileCategory::programs, FileCategory::images};
    QList<DownloadTask> tasks;
    tasks.reserve(count);
    for (int i = 0; i < count; ++i) {
        DownloadTask task;
        task.id = QUuid::createUuid();
        task.category = categories[i % std::size(categories)];
        if (i < active) {
            task.title = QStringLiteral("%1.bin").arg(i);
            task.source = link.arg(i);
            task.status = DownloadStatus::downloading;
        } else {
            task.title = QStringLiteral("release-%1-x86_64.tar.gz").arg(i);
            task.source = QStringLiteral("https://mirror.example.org/pub/") + task.title;
            task.status = DownloadStatus::completed;
            task.totalBytes = 10'000'000 + qint64(i) * 7919;
            task.completedBytes = task.totalBytes;
        }
        task.createdAt = created.addSecs(-i * 60);
        tasks << task;
    }
    QDir().mkpath(arguments.at(1));
    QFile file(arguments.at(1) + QStringLiteral("/tasks.json"));
    if (!file.open(QIODevice::WriteOnly) || file.write(encodeTaskList(tasks)) < 0) {
        std::fprintf(stderr, "make_task_store: %s\n", qPrintable(file.errorString()));
        return 1;
    }
    return 0;
}
