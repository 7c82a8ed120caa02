#pragma once

#include "engines/video/VideoEvent.h"

#include <QString>
#include <QStringView>

#include <optional>

// Reads the lines a yt-dlp child writes with the arguments VideoArguments gives it.
namespace VideoOutputParser {

// The event a line carries, none for every other line (including error lines).
std::optional<VideoEvent> parse(const QString& line);

// A number field of a progress line: decimal text (sign, digits, fraction, exponent),
// finite and within 64 bits, its fraction dropped. yt-dlp's "NA" and "None" are none.
std::optional<qint64> number(QStringView text);

// The message of an "ERROR:" line, trimmed of spaces and tabs; none for other lines.
std::optional<QString> errorMessage(const QString& line);

} // namespace VideoOutputParser
