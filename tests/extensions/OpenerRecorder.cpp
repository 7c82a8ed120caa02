#include "extensions/OpenerRecorder.h"

#include <QFile>

using namespace Qt::Literals::StringLiterals;

OpenerRecorder::OpenerRecorder(int exitCode, int holdSeconds)
    : m_log(m_dir.filePath(u"opened.log"_s))
    , m_program(install(m_dir.filePath(u"opener"_s), m_log, exitCode, holdSeconds))
{ }

QString OpenerRecorder::program() const
{
    return m_program;
}

QString OpenerRecorder::install(const QString& path, const QString& log, int exitCode, int holdSeconds)
{
    QFile script(path);
    if (!script.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    // Each URL is written with one write() call, so lines of concurrent openers
    // never interleave. With a hold it then stays, as a Vexlo it started would.
    script.write(u"#!/bin/sh\nfor url in \"$@\"; do printf '%s\\n' \"$url\" >> '%1'; done\n%3exit %2\n"_s.arg(log)
                     .arg(exitCode)
                     .arg(holdSeconds > 0 ? u"sleep %1\n"_s.arg(holdSeconds) : QString())
                     .toUtf8());
    script.close();
    script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
    return path;
}

QStringList OpenerRecorder::read(const QString& log)
{
    QFile file(log);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
}
