#pragma once

#include <QJsonObject>
#include <QStringList>

// How `vexlo ARGS…` reads its arguments: a command for the running instance (add,
// list, retry, ...), links and files to open, the help or the version, or nothing
// but options, which starts the program itself.
namespace CommandLine {

struct Invocation
{
    enum class Action {
        // Start the program (or hand "show the main window" to the running one).
        startProgram,
        // Send `request` to the running instance.
        request,
        help,
        version,
        // The arguments make no sense: `error` says why.
        error,
    };

    Action action = Action::startProgram;
    // {"command": ..., "arguments": [...], "options": {"again": true, ...}}
    QJsonObject request;
    QString error;
    bool headless = false;
    // `--demo`: the program starts on a made-up list (DemoMode reads its options).
    bool demo = false;
};

// Local files become absolute file URLs, since the instance runs in another folder.
Invocation parse(const QStringList& arguments, const QString& workingFolder);

// Whether the request may start Vexlo when none is running.
bool startsInstance(const QJsonObject& request);

// Every subcommand and option, for --help.
QString usage();

} // namespace CommandLine
