#pragma once

#include <QByteArray>
#include <QMutex>
#include <QString>

// The tail of what aria2c writes to its standard error, so that a failed start can be
// reported in aria2c's own words. Bounded, so a chatty child cannot grow memory.
class StderrBox
{
public:
    static constexpr qsizetype capacity = 16384;

    void append(const QByteArray& data);
    // The whole buffer; invalid UTF-8 (such as a sequence cut by the bound) becomes U+FFFD.
    QString text() const;
    QString lastLine() const;

    // The last non-empty line of `text`, trimmed of spaces and tabs, at most 160 characters.
    static QString lastLineOf(const QString& text);

private:
    mutable QMutex m_lock;
    QByteArray m_data;
};
