#include "app/CommandLine.h"

#include "core/DemoMode.h"
#include "engines/support/Diagnostics.h"
#include "intake/LinkClassifier.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QUrl>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

struct Command
{
    QString name;
    // The options it takes, without their "--".
    QStringList options;
    int minArguments = 0;
    // -1: any number.
    int maxArguments = 0;
};

const QList<Command>& commands()
{
    static const QList<Command> table {
        {u"add"_s, {u"again"_s, u"video"_s}, 1, -1},
        {u"list"_s, {u"json"_s}, 0, 0},
        {u"retry"_s, {}, 1, 1},
        {u"remove"_s, {u"files"_s}, 1, -1},
        {u"clear-completed"_s, {}, 0, 0},
        {u"pause-all"_s, {}, 0, 0},
        {u"resume-all"_s, {}, 0, 0},
        {u"verify"_s, {}, 1, -1},
        {u"components"_s, {}, 0, -1},
        {u"cancel-when-done"_s, {}, 0, 0},
        {u"diagnostics"_s, {}, 0, 1},
        {u"quit"_s, {}, 0, 0},
    };
    return table;
}

const Command* findCommand(const QString& name)
{
    for (const Command& command : commands()) {
        if (command.name == name)
            return &command;
    }
    return nullptr;
}

bool isOpenable(const QString& argument)
{
    const QString lower = argument.toLower();
    return lower.startsWith(u"vexlo:"_s) || lower.startsWith(u"magnet:"_s) || lower.startsWith(u"file:"_s);
}

// A link of a scheme Vexlo downloads, written as the whole argument.
bool isPlainLink(const QString& argument)
{
    const auto kind = LinkClassifier::kind(argument);
    return kind && *kind != DownloadKind::torrent && *kind != DownloadKind::magnet;
}

bool looksLikePath(const QString& argument)
{
    const QString lower = argument.toLower();
    return argument.contains(u'/') || lower.endsWith(u".torrent"_s) || lower.endsWith(u".metalink"_s)
        || lower.endsWith(u".meta4"_s);
}

std::optional<QString> existingFile(const QString& argument, const QString& workingFolder)
{
    if (argument.isEmpty())
        return std::nullopt;
    const QFileInfo file(QDir(workingFolder), argument);
    if (!file.exists())
        return std::nullopt;
    return QUrl::fromLocalFile(file.absoluteFilePath()).toString();
}

// The instance writes the file, from another folder: the client names it absolutely.
// A folder gets the usual file name inside it.
QString diagnosticsDestination(const QString& argument, const QString& workingFolder)
{
    const QString proposed = Diagnostics::proposedFileName(QDate::currentDate());
    if (argument.isEmpty())
        return QDir(workingFolder).absoluteFilePath(proposed);
    const QFileInfo chosen(QDir(workingFolder), argument);
    if (chosen.isDir())
        return QDir(chosen.absoluteFilePath()).absoluteFilePath(proposed);
    return QDir::cleanPath(chosen.absoluteFilePath());
}

CommandLine::Invocation failure(const QString& message)
{
    CommandLine::Invocation invocation;
    invocation.action = CommandLine::Invocation::Action::error;
    invocation.error = message;
    return invocation;
}

QJsonObject request(const QString& command, const QStringList& arguments, const QJsonObject& options = {})
{
    return {{u"command"_s, command}, {u"arguments"_s, QJsonArray::fromStringList(arguments)}, {u"options"_s, options}};
}

// Bare arguments: links are added, vexlo:, magnet: links and files are opened.
CommandLine::Invocation openOrAdd(const QStringList& positional, const QString& workingFolder)
{
    CommandLine::Invocation invocation;
    invocation.action = CommandLine::Invocation::Action::request;
    if (std::all_of(positional.cbegin(), positional.cend(), isPlainLink)) {
        invocation.request = request(u"add"_s, positional);
        return invocation;
    }
    QStringList openable;
    for (const QString& argument : positional) {
        if (isOpenable(argument)) {
            openable << argument;
        } else if (const auto file = existingFile(argument, workingFolder)) {
            openable << *file;
        } else if (isPlainLink(argument)) {
            return failure(u"links and files cannot be mixed; add the links with \u201Cvexlo add\u201D"_s);
        } else if (looksLikePath(argument)) {
            return failure(u"no such file: "_s + argument);
        } else {
            return failure(u"unknown command, link or file: "_s + argument);
        }
    }
    invocation.request = request(u"open"_s, openable);
    return invocation;
}

} // namespace

namespace CommandLine {

Invocation parse(const QStringList& arguments, const QString& workingFolder)
{
    QStringList positional;
    QStringList options;
    bool headless = false;
    bool demo = false;
    bool onlyPositional = false;
    bool demoValue = false;
    for (const QString& argument : arguments.mid(1)) {
        if (demoValue) {
            demoValue = false;
        } else if (onlyPositional || !argument.startsWith(u'-') || argument == u"-"_s) {
            positional << argument;
        } else if (argument == u"--"_s) {
            onlyPositional = true;
        } else if (argument == u"--help"_s || argument == u"-h"_s) {
            return Invocation {Invocation::Action::help, {}, {}, false};
        } else if (argument == u"--version"_s) {
            return Invocation {Invocation::Action::version, {}, {}, false};
        } else if (argument == u"--headless"_s) {
            headless = true;
        } else if (DemoMode::isFlag(argument)) {
            demo = demo || !DemoMode::takesValue(argument);
            demoValue = DemoMode::takesValue(argument);
        } else {
            options << argument;
        }
    }

    Invocation invocation;
    invocation.headless = headless;
    if (demo) {
        // A demo shows its own list: it neither runs commands nor opens anything.
        if (headless)
            return failure(u"the demo needs the windows: --demo and --headless do not go together"_s);
        if (!positional.isEmpty() || !options.isEmpty())
            return failure(u"--demo takes no command, link or file: "_s
                           + (positional.isEmpty() ? options.first() : positional.first()));
        invocation.demo = true;
        return invocation;
    }
    const Command* command = positional.isEmpty() ? nullptr : findCommand(positional.first());
    if (!command) {
        if (!options.isEmpty())
            return failure(u"unknown option: "_s + options.first());
        if (positional.isEmpty())
            return invocation;
        invocation = openOrAdd(positional, workingFolder);
        invocation.headless = headless;
        return invocation;
    }

    QJsonObject chosen;
    for (const QString& option : std::as_const(options)) {
        const QString name = option.mid(2);
        if (!option.startsWith(u"--"_s) || !command->options.contains(name))
            return failure(u"unknown option for \u201C%1\u201D: %2"_s.arg(command->name, option));
        chosen.insert(name, true);
    }
    QStringList rest = positional.mid(1);
    if (rest.size() < command->minArguments) {
        if (command->name == u"add"_s)
            return failure(u"nothing to add: give one or more links (or text that holds them)"_s);
        return failure(u"\u201C%1\u201D needs an argument"_s.arg(command->name));
    }
    if (command->maxArguments >= 0 && rest.size() > command->maxArguments)
        return failure(u"too many arguments for \u201C%1\u201D"_s.arg(command->name));
    if (command->name == u"components"_s && !rest.isEmpty() && rest.first() != u"install"_s)
        return failure(u"unknown components command: "_s + rest.first());
    if (command->name == u"add"_s || command->name == u"verify"_s) {
        // The instance runs in another folder: local files are named absolutely. A
        // checksum typed after the file is never a file.
        const qsizetype files = command->name == u"verify"_s ? 1 : rest.size();
        for (qsizetype i = 0; i < files; ++i) {
            if (const auto file = existingFile(rest[i], workingFolder); file && !rest[i].contains(u"://"_s))
                rest[i] = command->name == u"verify"_s ? QUrl(*file).toLocalFile() : *file;
        }
    }
    if (command->name == u"diagnostics"_s)
        rest = QStringList {diagnosticsDestination(rest.value(0), workingFolder)};
    invocation.action = Invocation::Action::request;
    invocation.request = request(command->name, rest, chosen);
    return invocation;
}

bool startsInstance(const QJsonObject& request)
{
    const QString command = request.value(u"command"_s).toString();
    return command == u"add"_s || command == u"open"_s;
}

QString usage()
{
    return u"Usage: vexlo [--headless]          start Vexlo (without windows when --headless or no display)\n"
           u"       vexlo --demo [--demo-show VIEW] [--demo-backdrop IMAGE] [--demo-appearance light|dark]\n"
           u"                                   a made-up list for screenshots: nothing is downloaded or saved;\n"
           u"                                   VIEW: dashboard, downloads, settings, add, onboarding or menu\n"
           u"       vexlo LINK...               download links, like \u201Cvexlo add\u201D\n"
           u"       vexlo vexlo://add?url=LINK | magnet:?... | FILE.torrent | FILE.metalink\n"
           u"\n"
           u"Commands for the running Vexlo (add starts one when none runs):\n"
           u"  add [--again] [--video] LINK|TEXT|FILE.torrent...\n"
           u"                        download every link found, batch patterns such as file[1-3].zip expanded;\n"
           u"                        --again downloads a link already downloaded, --video uses the video engine\n"
           u"  list [--json]         every download: id, status, progress, size, speed, time left, name, reason\n"
           u"  retry ID|all-failed   start failed downloads again\n"
           u"  remove [--files] ID...\n"
           u"                        take downloads off the list; --files deletes their files too\n"
           u"  clear-completed       take finished downloads off the list (their files stay)\n"
           u"  pause-all             pause every download\n"
           u"  resume-all            resume every download\n"
           u"  verify ID|FILE [CHECKSUM]\n"
           u"                        check a file against its published checksum (digits, ALGO:DIGITS,\n"
           u"                        a sha256sum line or ALGO (NAME) = DIGITS); without one, show its SHA-256\n"
           u"  components            the state of yt-dlp and ffmpeg, which videos need\n"
           u"  components install    download and install the missing ones\n"
           u"  cancel-when-done      call off the sleep, shut-down or quit counting down after the last download\n"
           u"  diagnostics [PATH]    save a ZIP to attach to a problem report (state, settings, tool versions,\n"
           u"                        logs; links and secrets left out) as PATH, or into the current folder\n"
           u"  quit                  stop the running Vexlo\n"
           u"\n"
           u"IDs are the short ids that list shows, or full ids.\n"
           u"Options: --headless, --demo, --help (-h), --version"_s;
}

} // namespace CommandLine
