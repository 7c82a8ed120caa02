#pragma once

#include "core/DayActivity.h"
#include "core/DownloadTask.h"
#include "core/FileCategory.h"

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QStringList>

#include <optional>

// A run for screenshots and presentations: a fixed, made-up list of downloads in
// place of the user's own, with no engine, no server and nothing written. This
// part reads the arguments that ask for it and makes up what it shows.
namespace DemoMode {

struct Options
{
    bool isOn = false;
    // What to show first: "settings", "add", "onboarding", "menu"; anything else is the
    // main window, "downloads" on its list page.
    QString show = QStringLiteral("dashboard");
    // A picture to put full-screen behind the windows.
    std::optional<QString> backdrop;
    // The palette the demo forces: light, or dark with `--demo-appearance dark`, whatever
    // the desktop uses, so that pictures of it look the same everywhere.
    bool dark = false;

    bool operator==(const Options&) const = default;
};

// `--demo`, `--demo-show VALUE`, `--demo-backdrop FILE` and `--demo-appearance light|dark`
// (arguments[0] is the program);
// a flag's value is the argument after it, wherever the flag stands.
Options fromArguments(const QStringList& arguments);

// Whether `argument` is one of the flags, and whether it takes the next argument as its value.
bool isFlag(const QString& argument);
bool takesValue(const QString& argument);

// Everything a demo shows, made up around `now`.
struct State
{
    QList<DownloadTask> tasks;
    QList<double> downloadHistory;
    QList<double> uploadHistory;
    ActivityLog activity;
};

// The ten downloads, newest first as the list keeps them.
QList<DownloadTask> tasks(const QDateTime& now);
// Sixty speed samples that wander around `base` and rise from a slow start; `seed`
// varies their shape.
QList<double> history(double base, double seed);
// What the sidebar counts in each category folder.
QMap<FileCategory, int> folderCounts();
State state(const QDateTime& now);

// The made-up host every demo link points at.
inline constexpr auto host = "downloads.example.com";

} // namespace DemoMode
