#pragma once

#include <QByteArray>
#include <QStringList>

// Cuts a byte stream into lines as it arrives. Only complete lines are decoded; the
// unfinished tail waits in the buffer for the next read.
class LineSplitter
{
public:
    // The complete lines in `bytes` and what was left before it, decoded as UTF-8 (invalid
    // sequences replaced), trimmed of white space; empty lines are skipped.
    QStringList append(const QByteArray& bytes);

    const QByteArray& pending() const { return m_buffer; }

private:
    QByteArray m_buffer;
};
