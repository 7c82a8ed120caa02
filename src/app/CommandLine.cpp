#include "app/CommandLine.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QUrl>

using namespace Qt::Literals::StringLiterals;

namespace {

const QStringList commands {u"add"_s, u"list"_s, u"pause-all"_s, u"resume-all"_s, u"quit"_s, u"verify"_s};

QString asOpenable(const QString& argument, const QString& workingFolder)
{
    const QString lower = argument.toLower();
    if (lower.startsWith(u"vexlo:"_s) || lower.startsWith(u"magnet:"_s) || lower.startsWith(u"file:"_s))
        return argument;
    return QUrl::fromLocalFile(QDir(workingFolder).absoluteFilePath(argument)).toString();
}

} // namespace

namespace CommandLine {

std::optional<QJsonObject> request(const QStringList& arguments, const QString& workingFolder)
{
    QStringList positional;
    for (const QString& argument : arguments.mid(1)) {
        if (!argument.startsWith(u"--"_s))
            positional << argument;
    }
    if (positional.isEmpty())
        return std::nullopt;
    if (commands.contains(positional.first())) {
        QStringList rest = positional.mid(1);
        // The instance runs in another folder: a file to verify is named absolutely.
        if (positional.first() == u"verify"_s && !rest.isEmpty() && QFileInfo::exists(QDir(workingFolder).filePath(rest.first())))
            rest.first() = QDir(workingFolder).absoluteFilePath(rest.first());
        return QJsonObject {{u"command"_s, positional.first()}, {u"arguments"_s, QJsonArray::fromStringList(rest)}};
    }
    QStringList openable;
    for (const QString& argument : std::as_const(positional))
        openable << asOpenable(argument, workingFolder);
    return QJsonObject {{u"command"_s, u"open"_s}, {u"arguments"_s, QJsonArray::fromStringList(openable)}};
}

bool startsInstance(const QJsonObject& request)
{
    const QString command = request.value(u"command"_s).toString();
    return command == u"add"_s || command == u"open"_s;
}

QString usage()
{
    return u"Usage: vexlo [--headless]\n"
           u"       vexlo add URL...        download links\n"
           u"       vexlo list              show the downloads\n"
           u"       vexlo pause-all         pause every download\n"
           u"       vexlo resume-all        resume every download\n"
           u"       vexlo quit              stop the running Vexlo\n"
           u"       vexlo verify TASK|FILE [CHECKSUM]\n"
           u"                               check a download against its published checksum\n"
           u"       vexlo vexlo://add?url=URL | magnet:?... | FILE.torrent | FILE.metalink"_s;
}

} // namespace CommandLine
