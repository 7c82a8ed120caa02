#pragma once

#include "core/ManagerExtras.h"
#include "core/ManagerHarness.h"
#include "ui/AppContext.h"

#include <memory>

// The views' side of a test: a ManagerHarness (real aria2c, virtual clock, desktop
// fakes) with the context the views act through.
struct UiHarness
{
    ManagerHarness h;
    FakeClipboard clipboard;
    std::unique_ptr<AppContext> context;

    // The stored list the manager will load on boot.
    bool seed(const QList<DownloadTask>& tasks)
    {
        return ManagerHarness::write(h.env.supportFolder() + QStringLiteral("/tasks.json"), encodeTaskList(tasks));
    }

    bool boot(const ManagerExtras& extras = {})
    {
        if (!bootWith(h, extras))
            return false;
        context = std::make_unique<AppContext>(UiServices {*h.manager, h.settings, h.paths, h.prompter, clipboard,
                                                           h.fileManager, h.clock});
        return true;
    }

    static DownloadTask task(const QString& title, DownloadStatus status, FileCategory category,
                             const QString& source = {})
    {
        DownloadTask made;
        made.id = QUuid::createUuid();
        made.title = title;
        made.status = status;
        made.category = category;
        made.source = source.isEmpty() ? QStringLiteral("https://example.org/") + title : source;
        made.userPaused = status == DownloadStatus::paused;
        made.createdAt = QDateTime::currentDateTimeUtc();
        return made;
    }
};
