#pragma once

#include "core/DownloadTask.h"

// What became of one link handed to the download manager.
struct AddOutcome
{
    enum class Kind {
        // A new task was made for it.
        created,
        // An unfinished task already downloads it.
        existing,
        // It was downloaded before and the file is still there; nothing new was made.
        alreadyDownloaded,
        // Not a link Vexlo can download, a header value with a line break in it, or its
        // torrent file could not be read.
        refused,
    };

    Kind kind = Kind::refused;
    // The new or existing task; for alreadyDownloaded the finished one.
    std::optional<DownloadTask> task;
    // Why, for a refusal.
    QString reason;

    bool hasTask() const { return kind == Kind::created || kind == Kind::existing; }

    static AddOutcome created(DownloadTask task) { return {Kind::created, std::move(task), {}}; }
    static AddOutcome existing(DownloadTask task) { return {Kind::existing, std::move(task), {}}; }
    static AddOutcome alreadyDownloaded(DownloadTask task) { return {Kind::alreadyDownloaded, std::move(task), {}}; }
    static AddOutcome refused(QString reason) { return {Kind::refused, std::nullopt, std::move(reason)}; }
};
