#include "engines/video/VideoOutputParser.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>

#include <array>
#include <cmath>

namespace VideoOutputParser {

namespace {

const QString progressMarker = QStringLiteral("VEXLO|");
const QString titleMarker = QStringLiteral("VEXLOTITLE|");
const QString fileMarker = QStringLiteral("VEXLOFILE|");
const QString processingMarker = QStringLiteral("VEXLOPROCESSING|");
const QString errorMarker = QStringLiteral("ERROR:");

// The post-processors whose start means the file is not final yet, as yt-dlp names
// them when it is not quiet.
const std::array<QString, 5> processingMarkers {
    QStringLiteral("[Merger]"),
    QStringLiteral("[ExtractAudio]"),
    QStringLiteral("[VideoConvertor]"),
    QStringLiteral("[EmbedSubtitle]"),
    QStringLiteral("[FixupM3u8]"),
};

// The JSON string after a marker; none when the rest of the line is anything else.
std::optional<QString> jsonString(const QString& line, const QString& marker)
{
    const QJsonDocument document = QJsonDocument::fromJson("[" + line.mid(marker.size()).toUtf8() + "]");
    const QJsonArray values = document.array();
    if (values.size() != 1 || !values.first().isString())
        return std::nullopt;
    return values.first().toString();
}

std::optional<VideoEvent> parseProgress(const QString& line)
{
    const QList<QStringView> pieces = QStringView(line).split(u'|');
    if (pieces.size() < 6)
        return std::nullopt;
    VideoProgress progress;
    progress.downloaded = number(pieces[1]).value_or(0);
    progress.total = number(pieces[2]).value_or(number(pieces[3]).value_or(0));
    progress.speed = number(pieces[4]).value_or(0);
    progress.eta = number(pieces[5]);
    return progress;
}

} // namespace

std::optional<VideoEvent> parse(const QString& line)
{
    if (line.startsWith(progressMarker))
        return parseProgress(line);
    if (line.startsWith(titleMarker)) {
        const auto title = jsonString(line, titleMarker);
        return title ? std::optional<VideoEvent>(VideoTitle {*title}) : std::nullopt;
    }
    if (line.startsWith(fileMarker)) {
        const auto path = jsonString(line, fileMarker);
        return path ? std::optional<VideoEvent>(VideoFile {*path}) : std::nullopt;
    }
    if (line.startsWith(processingMarker))
        return VideoProcessing {};
    for (const QString& marker : processingMarkers) {
        if (line.startsWith(marker))
            return VideoProcessing {};
    }
    return std::nullopt;
}

std::optional<qint64> number(QStringView text)
{
    // Anchored so that leading or trailing blanks, hexadecimal and "inf"/"nan" are refused.
    static const QRegularExpression decimal(QStringLiteral(R"(\A[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?\z)"));
    if (!decimal.match(text).hasMatch())
        return std::nullopt;
    // The text is well-formed, so a failed conversion is an overflow (infinite, refused
    // below) or an underflow (zero, as it should be).
    const double value = std::trunc(text.toDouble());
    // 2^63 is exact as a double; every double below it and at or above -2^63 fits.
    constexpr double limit = 9223372036854775808.0;
    if (!std::isfinite(value) || value >= limit || value < -limit)
        return std::nullopt;
    return static_cast<qint64>(value);
}

std::optional<QString> errorMessage(const QString& line)
{
    if (!line.startsWith(errorMarker))
        return std::nullopt;
    qsizetype begin = errorMarker.size();
    qsizetype end = line.size();
    const auto blank = [&line](qsizetype i) { return line.at(i) == u' ' || line.at(i) == u'\t'; };
    while (begin < end && blank(begin))
        ++begin;
    while (end > begin && blank(end - 1))
        --end;
    return line.sliced(begin, end - begin);
}

} // namespace VideoOutputParser
