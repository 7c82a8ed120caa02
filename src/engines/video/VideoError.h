#pragma once

#include <QString>

// Why a video operation failed, with the text shown to the user.
struct VideoError
{
    enum class Code {
        // yt-dlp is not installed (or not executable); the caller may offer the components.
        notInstalled = 1,
        // The metadata answer held no JSON object; the message is yt-dlp's own error line.
        unreadableInfo = 2,
        // The child could not be started; the message is the system's.
        launchFailed,
        // The metadata answer held a JSON object that does not parse; the message is the parser's.
        malformedInfo,
    };

    Code code;
    QString message;
};
