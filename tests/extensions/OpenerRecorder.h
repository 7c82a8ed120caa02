#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A stand-in for the program that opens vexlo: URLs: a shell script that writes
// each URL it is given to a log, one per line, then stays `holdSeconds` and exits
// with a chosen code.
class OpenerRecorder
{
public:
    explicit OpenerRecorder(int exitCode = 0, int holdSeconds = 0);

    QString program() const;
    // Writes the same recording script under another path (e.g. "vexlo" beside a
    // helper, or "xdg-open" in a folder on PATH) with its own log.
    static QString install(const QString& path, const QString& log, int exitCode = 0, int holdSeconds = 0);
    static QStringList read(const QString& log);

    QStringList opened() const { return read(m_log); }
    QString folder() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    QString m_log;
    QString m_program;
};
