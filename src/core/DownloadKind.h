#pragma once

#include "core/RawEnum.h"

enum class DownloadKind { http, torrent, magnet, video };

template<>
struct RawEnum<DownloadKind>
{
    static constexpr std::array<std::pair<DownloadKind, std::string_view>, 4> table {{
        {DownloadKind::http, "http"},
        {DownloadKind::torrent, "torrent"},
        {DownloadKind::magnet, "magnet"},
        {DownloadKind::video, "video"},
    }};
};

inline bool isTorrentLike(DownloadKind kind)
{
    return kind == DownloadKind::torrent || kind == DownloadKind::magnet;
}
