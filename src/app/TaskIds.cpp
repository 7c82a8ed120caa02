#include "app/TaskIds.h"

#include <QCoreApplication>

using namespace Qt::Literals::StringLiterals;

namespace TaskIds {

QString shortId(const QUuid& id)
{
    return id.toString(QUuid::WithoutBraces).left(shortLength);
}

Expected<DownloadTask, QString> find(const QList<DownloadTask>& tasks, const QString& text)
{
    QString wanted = text.trimmed().toLower();
    if (wanted.startsWith(u'{') && wanted.endsWith(u'}'))
        wanted = wanted.mid(1, wanted.size() - 2);
    if (wanted.isEmpty())
        return Unexpected(QCoreApplication::translate("TaskIds", "no download id given"));
    QList<const DownloadTask*> matches;
    for (const DownloadTask& task : tasks) {
        const QString id = task.id.toString(QUuid::WithoutBraces);
        if (id == wanted)
            return task;
        if (id.startsWith(wanted))
            matches << &task;
    }
    if (matches.isEmpty())
        return Unexpected(QCoreApplication::translate("TaskIds", "no download has the id %1").arg(text));
    if (matches.size() > 1)
        return Unexpected(QCoreApplication::translate("TaskIds", "%1 is the start of %2 download ids: give more of it")
                              .arg(text)
                              .arg(matches.size()));
    return *matches.first();
}

} // namespace TaskIds
