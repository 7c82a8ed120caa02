#pragma once

#include "core/Expected.h"

#include <QCoro/QCoroTask>
#include <QDate>
#include <QString>

class AppSettings;
class DownloadManager;
class FileManager;
class Prompter;

// A ZIP to attach to a problem report: one folder "Vexlo-Diagnostics-<uuid>" with
// summary.txt (state, settings, downloads and tool versions) and the two log files,
// with every link and the engine's secret redacted.
class Diagnostics
{
public:
    struct Error
    {
        // What the archiving tool said, or why it could not be started.
        QString output;

        // "Could not create the diagnostics file"
        static QString message();
    };

    Diagnostics(const DownloadManager& manager, const AppSettings& settings);

    // "Vexlo-Diagnostics-2025-03-07.zip" for that day.
    static QString proposedFileName(const QDate& day);
    // Where the save panel starts: the Desktop.
    static QString proposedFolder();

    // Writes the archive to `destination`, replacing whatever is there. Starts on the
    // main thread (the summary reads live state); the rest runs in the background.
    QCoro::Task<Expected<void, Error>> exportTo(QString destination) const;
    // The same, then the archive shown in its folder, or the failure in an alert.
    QCoro::Task<> exportAndShow(QString destination, Prompter& prompter, FileManager& fileManager) const;

private:
    const DownloadManager& m_manager;
    const AppSettings& m_settings;
};
