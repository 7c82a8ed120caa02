#pragma once

#include "core/RawEnum.h"

enum class DownloadStatus {
    queued,
    fetchingInfo,
    downloading,
    paused,
    waitingNetwork,
    scheduled,
    seeding,
    processing,
    completed,
    failed,
};

template<>
struct RawEnum<DownloadStatus>
{
    static constexpr std::array<std::pair<DownloadStatus, std::string_view>, 10> table {{
        {DownloadStatus::queued, "queued"},
        {DownloadStatus::fetchingInfo, "fetchingInfo"},
        {DownloadStatus::downloading, "downloading"},
        {DownloadStatus::paused, "paused"},
        {DownloadStatus::waitingNetwork, "waitingNetwork"},
        {DownloadStatus::scheduled, "scheduled"},
        {DownloadStatus::seeding, "seeding"},
        {DownloadStatus::processing, "processing"},
        {DownloadStatus::completed, "completed"},
        {DownloadStatus::failed, "failed"},
    }};
};

QString label(DownloadStatus status);
bool canPause(DownloadStatus status);
bool canResume(DownloadStatus status);
