#pragma once

#include "ui/UiServices.h"

#include <QObject>
#include <QQmlEngine>
#include <QUrl>

struct DownloadTask;

// What a person can do to a download from a row, its menu or a window header.
// Tasks are named by id; an id that is no longer listed does nothing.
class TaskActions final : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Reached through AppContext.actions")

public:
    explicit TaskActions(UiServices services, QObject* parent = nullptr);
    Q_DISABLE_COPY_MOVE(TaskActions)

    Q_INVOKABLE void pause(const QString& id);
    Q_INVOKABLE void resume(const QString& id);
    Q_INVOKABLE void reveal(const QString& id);
    // A finished file in its default application; else shows it in its folder.
    Q_INVOKABLE void open(const QString& id);
    Q_INVOKABLE void remove(const QString& id, bool deleteFiles);
    Q_INVOKABLE void copyLink(const QString& id);
    Q_INVOKABLE void downloadAgain(const QString& id);
    Q_INVOKABLE void verifyChecksum(const QString& id);
    Q_INVOKABLE void updateLink(const QString& id);
    // Which of the row menu's entries apply to the task, by name: "open", "verify",
    // "pause", "resume", "downloadAgain", "updateLink".
    Q_INVOKABLE QVariantMap menuFor(const QString& id) const;

    Q_INVOKABLE void pauseAll();
    Q_INVOKABLE void resumeAll();
    Q_INVOKABLE void clearCompleted();
    Q_INVOKABLE void openBaseFolder();
    Q_INVOKABLE void openCategoryFolder(const QString& category);

    // Links, files and text dropped on a window. Whether the drop can be taken at
    // all; the downloads follow once the manager has them.
    Q_INVOKABLE bool drop(const QList<QUrl>& urls, const QString& text);

signals:
    // A dropped batch has been handed to the manager; `taken` says whether any of
    // it became a download.
    void dropHandled(bool taken);

private:
    std::optional<DownloadTask> task(const QString& id) const;

    UiServices m_services;
};
