#include "core/DemoMode.h"

#include <QUrl>

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace DemoMode {

namespace {

const QString demoFlag = u"--demo"_s;
const QString showFlag = u"--demo-show"_s;
const QString backdropFlag = u"--demo-backdrop"_s;
const QString appearanceFlag = u"--demo-appearance"_s;

// The argument after `flag`, when the flag is there and something follows it.
std::optional<QString> valueOf(const QStringList& arguments, const QString& flag)
{
    const qsizetype at = arguments.indexOf(flag, 1);
    if (at < 0 || at + 1 >= arguments.size())
        return std::nullopt;
    return arguments[at + 1];
}

// The numbers that make one made-up download.
struct Sample
{
    const char16_t* title;
    DownloadKind kind;
    FileCategory category;
    DownloadStatus status;
    qint64 totalBytes;
    qint64 completedBytes;
    qint64 downloadSpeed;
    qint64 uploadSpeed;
    int connections;
    int seeders;
    std::optional<int> etaSeconds;
    // Seconds before now.
    qint64 createdAgo;
    std::optional<qint64> completedAgo;
};

constexpr qint64 hour = 3600;
constexpr qint64 day = 24 * hour;

const QList<Sample>& samples()
{
    using enum DownloadStatus;
    static const QList<Sample> table {
        {u"Northern Lights over Lofoten.mp4", DownloadKind::video, FileCategory::videos, downloading, 432'013'312,
         267'848'253, 8'400'000, 0, 16, 0, 19, 300, std::nullopt},
        {u"ubuntu-26.04-desktop-arm64.iso", DownloadKind::torrent, FileCategory::programs, downloading,
         3'221'225'472, 1'288'490'189, 12'600'000, 1'450'000, 48, 212, 153, 780, std::nullopt},
        {u"design-kit-4.0.zip", DownloadKind::http, FileCategory::archives, downloading, 86'507'520, 71'803'241,
         3'100'000, 0, 8, 0, 5, 1260, std::nullopt},
        {u"Podcast Episode 212.m4a", DownloadKind::http, FileCategory::music, paused, 58'720'256, 21'139'292, 0, 0,
         0, 0, std::nullopt, 2400, std::nullopt},
        {u"Sample Footage 4K.mov", DownloadKind::http, FileCategory::videos, queued, 0, 0, 0, 0, 0, 0, std::nullopt,
         3000, std::nullopt},
        {u"Annual Report 2026.pdf", DownloadKind::http, FileCategory::documents, completed, 4'823'449, 4'823'449, 0,
         0, 0, 0, std::nullopt, 3600, 3540},
        {u"Lecture 12 \u2013 Typography.mp4", DownloadKind::video, FileCategory::videos, completed, 612'368'384,
         612'368'384, 0, 0, 0, 0, std::nullopt, 2 * hour + 600, 2 * hour},
        {u"Field Recording 07.flac", DownloadKind::http, FileCategory::music, completed, 97'517'568, 97'517'568, 0,
         0, 0, 0, std::nullopt, day + 2 * hour, day + hour},
        {u"Wallpapers Pack.zip", DownloadKind::http, FileCategory::archives, completed, 241'172'480, 241'172'480, 0,
         0, 0, 0, std::nullopt, 2 * day + 600, 2 * day},
        {u"Editor-3.2-arm64.dmg", DownloadKind::http, FileCategory::programs, completed, 187'695'104, 187'695'104, 0,
         0, 0, 0, std::nullopt, 3 * day + 300, 3 * day},
    };
    return table;
}

DownloadTask make(const Sample& sample, const QDateTime& now)
{
    DownloadTask task;
    task.id = QUuid::createUuid();
    task.kind = sample.kind;
    task.title = QString::fromUtf16(sample.title);
    QUrl link;
    link.setScheme(u"https"_s);
    link.setHost(QString::fromLatin1(host));
    link.setPath(u'/' + task.title);
    task.source = link.toString(QUrl::FullyEncoded);
    task.status = sample.status;
    task.category = sample.category;
    task.totalBytes = sample.totalBytes;
    task.completedBytes = sample.completedBytes;
    task.downloadSpeed = sample.downloadSpeed;
    task.uploadSpeed = sample.uploadSpeed;
    task.connections = sample.connections;
    task.seeders = sample.seeders;
    task.etaSeconds = sample.etaSeconds;
    task.createdAt = now.addSecs(-sample.createdAgo);
    if (sample.completedAgo)
        task.completedAt = now.addSecs(-*sample.completedAgo);
    task.userPaused = sample.status == DownloadStatus::paused;
    if (sample.kind == DownloadKind::video)
        task.video = VideoOptions {VideoQuality::p1080, false, false, VideoOptions::defaultSubtitleLangs()};
    return task;
}

} // namespace

bool isFlag(const QString& argument)
{
    return argument == demoFlag || takesValue(argument);
}

bool takesValue(const QString& argument)
{
    return argument == showFlag || argument == backdropFlag || argument == appearanceFlag;
}

Options fromArguments(const QStringList& arguments)
{
    Options options;
    options.isOn = arguments.indexOf(demoFlag, 1) >= 0;
    if (const auto show = valueOf(arguments, showFlag))
        options.show = *show;
    options.backdrop = valueOf(arguments, backdropFlag);
    options.dark = valueOf(arguments, appearanceFlag) == u"dark"_s;
    return options;
}

QList<DownloadTask> tasks(const QDateTime& now)
{
    QList<DownloadTask> list;
    for (const Sample& sample : samples())
        list << make(sample, now);
    return list;
}

QList<double> history(double base, double seed)
{
    QList<double> samples;
    samples.reserve(60);
    for (int i = 0; i < 60; ++i) {
        const double v = base
            * (0.72 + 0.16 * std::sin(seed + 0.33 * i) + 0.09 * std::sin(2 * seed + 0.91 * i)
               + 0.05 * std::sin(1.7 * i));
        // The first few samples climb from a third of the speed, as a download gathers pace.
        const double r = i / 6.0 + 0.35;
        samples << std::max(0.0, r < 1 ? r * v : v);
    }
    return samples;
}

QMap<FileCategory, int> folderCounts()
{
    return {
        {FileCategory::videos, 12},   {FileCategory::music, 48},    {FileCategory::documents, 27},
        {FileCategory::images, 64},   {FileCategory::archives, 19}, {FileCategory::programs, 6},
        {FileCategory::torrents, 3},  {FileCategory::others, 5},
    };
}

State state(const QDateTime& now)
{
    State made;
    made.tasks = tasks(now);
    qint64 down = 0;
    qint64 up = 0;
    for (const DownloadTask& task : std::as_const(made.tasks)) {
        down += task.downloadSpeed;
        up += task.uploadSpeed;
        // Today's figures are the downloads that finished today.
        if (task.completedAt && task.completedAt->toLocalTime().date() == now.toLocalTime().date()) {
            DayActivity& today = made.activity[DayActivity::dayKey(now.toLocalTime().date())];
            today.files += 1;
            today.bytes += task.totalBytes;
        }
    }
    made.downloadHistory = history(double(down), 1.3);
    made.uploadHistory = history(double(up), 4.1);
    return made;
}

} // namespace DemoMode
