#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <optional>

// One aria2 download as aria2 reports it. aria2 sends numbers as decimal strings and
// leaves out members that do not apply; whatever is missing or malformed reads as
// zero, empty or absent.
struct Aria2Status
{
    QString gid;
    // aria2's state word, unchanged: active, waiting, paused, error, complete, removed.
    QString status;
    qint64 totalLength = 0;
    qint64 completedLength = 0;
    qint64 downloadSpeed = 0;
    qint64 uploadSpeed = 0;
    int connections = 0;
    int numSeeders = 0;
    std::optional<QString> errorCode;
    std::optional<QString> errorMessage;
    // Downloads aria2 started on behalf of this one (a magnet's torrent, a metadata file's content).
    QStringList followedBy;
    // Known once a torrent's metadata is.
    std::optional<QString> torrentName;
    bool isBitTorrent = false;
    QStringList filePaths;
    std::optional<QString> dir;

    bool operator==(const Aria2Status&) const = default;

    // None when the object carries no string "gid".
    static std::optional<Aria2Status> parse(const QJsonObject& object);

    // The members asked of aria2 when polling; nothing more, to keep each answer small.
    static const QStringList& statusKeys();

    // A whole decimal number with an optional sign, as aria2 writes it; none for
    // anything else, overflow included.
    static std::optional<qint64> decimal(QStringView text);
    static std::optional<qint64> decimal(QByteArrayView utf8);
};
