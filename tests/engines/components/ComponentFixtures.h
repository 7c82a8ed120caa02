#pragma once

#include <QByteArray>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <sys/stat.h>

// Fake components for the installer tests: small shell scripts named like the tools,
// and archives holding them, built with Python's tarfile and zipfile so that a test can
// put in entries no archiver would write (".." paths, links).
namespace ComponentFixtures {

inline QByteArray fakeYtDlp(const QByteArray& version)
{
    return "#!/bin/sh\necho " + version + "\n";
}

inline QByteArray fakeFfmpeg(const QByteArray& version)
{
    return "#!/bin/sh\necho 'ffmpeg version n" + version + " Copyright (c) 2000-2024 the FFmpeg developers'\n";
}

inline QString sha256Hex(const QByteArray& bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

inline bool writeFile(const QString& path, const QByteArray& bytes, int mode = 0644)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        return false;
    file.close();
    return ::chmod(QFile::encodeName(path).constData(), mode_t(mode)) == 0;
}

inline QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The permission bits of the file, -1 when there is none.
inline int modeOf(const QString& path)
{
    struct stat info;
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return -1;
    return int(info.st_mode & 07777);
}

// Everything below `folder`, hidden entries included, as sorted relative paths.
inline QStringList contents(const QString& folder)
{
    QStringList found;
    const QDir root(folder);
    const auto filters = QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System;
    QList<QString> pending {folder};
    while (!pending.isEmpty()) {
        const QDir dir(pending.takeFirst());
        for (const QFileInfo& entry : dir.entryInfoList(filters)) {
            found << root.relativeFilePath(entry.filePath());
            if (entry.isDir() && !entry.isSymLink())
                pending << entry.filePath();
        }
    }
    found.sort();
    return found;
}

struct Entry
{
    QString name;
    QByteArray data;
    // A symbolic link to this target instead of a file.
    QString linkTarget;
};

// Writes `entries` to `path` as "tar.gz", "tar.xz" or "zip"; files get mode 0755.
inline bool makeArchive(const QString& path, const QString& format, const QList<Entry>& entries)
{
    static const char* script = "import io, json, sys, tarfile, zipfile\n"
                                "out, fmt = sys.argv[1], sys.argv[2]\n"
                                "entries = json.load(sys.stdin)\n"
                                "if fmt == 'zip':\n"
                                "    with zipfile.ZipFile(out, 'w') as z:\n"
                                "        for e in entries:\n"
                                "            info = zipfile.ZipInfo(e['name'])\n"
                                "            if e['link']:\n"
                                "                info.external_attr = (0o120777) << 16\n"
                                "                z.writestr(info, e['link'])\n"
                                "            else:\n"
                                "                info.external_attr = (0o100755) << 16\n"
                                "                z.writestr(info, e['data'].encode('latin-1'))\n"
                                "else:\n"
                                "    with tarfile.open(out, {'tar.gz': 'w:gz', 'tar.xz': 'w:xz'}[fmt]) as t:\n"
                                "        for e in entries:\n"
                                "            info = tarfile.TarInfo(e['name'])\n"
                                "            if e['link']:\n"
                                "                info.type = tarfile.SYMTYPE\n"
                                "                info.linkname = e['link']\n"
                                "                t.addfile(info)\n"
                                "            else:\n"
                                "                data = e['data'].encode('latin-1')\n"
                                "                info.size = len(data)\n"
                                "                info.mode = 0o755\n"
                                "                t.addfile(info, io.BytesIO(data))\n";
    QJsonArray list;
    for (const Entry& entry : entries) {
        list.append(QJsonObject {
            {QStringLiteral("name"), entry.name},
            {QStringLiteral("data"), QString::fromLatin1(entry.data)},
            {QStringLiteral("link"), entry.linkTarget},
        });
    }
    QDir().mkpath(QFileInfo(path).absolutePath());
    QProcess python;
    python.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QString::fromLatin1(script), path, format});
    if (!python.waitForStarted())
        return false;
    python.write(QJsonDocument(list).toJson());
    python.closeWriteChannel();
    return python.waitForFinished(30000) && python.exitStatus() == QProcess::NormalExit && python.exitCode() == 0;
}

} // namespace ComponentFixtures
