#pragma once

#include "core/RawEnum.h"

enum class VideoQuality { best, compatible, p2160, p1440, p1080, p720, p480, audioMP3, audioM4A };

template<>
struct RawEnum<VideoQuality>
{
    static constexpr std::array<std::pair<VideoQuality, std::string_view>, 9> table {{
        {VideoQuality::best, "best"},
        {VideoQuality::compatible, "compatible"},
        {VideoQuality::p2160, "p2160"},
        {VideoQuality::p1440, "p1440"},
        {VideoQuality::p1080, "p1080"},
        {VideoQuality::p720, "p720"},
        {VideoQuality::p480, "p480"},
        {VideoQuality::audioMP3, "audioMP3"},
        {VideoQuality::audioM4A, "audioM4A"},
    }};
};

QString displayName(VideoQuality quality);

inline bool isAudioOnly(VideoQuality quality)
{
    return quality == VideoQuality::audioMP3 || quality == VideoQuality::audioM4A;
}
