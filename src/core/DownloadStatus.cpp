#include "core/DownloadStatus.h"

#include <QCoreApplication>

QString label(DownloadStatus status)
{
    switch (status) {
    case DownloadStatus::queued:
        return QCoreApplication::translate("DownloadStatus", "Waiting");
    case DownloadStatus::fetchingInfo:
        return QCoreApplication::translate("DownloadStatus", "Fetching info");
    case DownloadStatus::downloading:
        return QCoreApplication::translate("DownloadStatus", "Downloading");
    case DownloadStatus::paused:
        return QCoreApplication::translate("DownloadStatus", "Paused");
    case DownloadStatus::waitingNetwork:
        return QCoreApplication::translate("DownloadStatus", "Waiting for network");
    case DownloadStatus::scheduled:
        return QCoreApplication::translate("DownloadStatus", "Scheduled");
    case DownloadStatus::seeding:
        return QCoreApplication::translate("DownloadStatus", "Seeding");
    case DownloadStatus::processing:
        return QCoreApplication::translate("DownloadStatus", "Processing");
    case DownloadStatus::completed:
        return QCoreApplication::translate("DownloadStatus", "Completed");
    case DownloadStatus::failed:
        return QCoreApplication::translate("DownloadStatus", "Failed");
    }
    return {};
}

bool canPause(DownloadStatus status)
{
    switch (status) {
    case DownloadStatus::queued:
    case DownloadStatus::fetchingInfo:
    case DownloadStatus::downloading:
    case DownloadStatus::seeding:
        return true;
    default:
        return false;
    }
}

bool canResume(DownloadStatus status)
{
    switch (status) {
    case DownloadStatus::paused:
    case DownloadStatus::waitingNetwork:
    case DownloadStatus::scheduled:
    case DownloadStatus::failed:
        return true;
    default:
        return false;
    }
}
