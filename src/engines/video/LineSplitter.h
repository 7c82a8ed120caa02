#pragma once

#include <QByteArray>
#include <QStringList>

// Cuts a byte stream into lines as it arrives. Only complete lines are decoded; the
// unfinished tail waits in the buffer for the next read. A line longer than
// maxLineBytes is dropped whole, so a child that never ends its line cannot make
// the buffer grow without bound.
class LineSplitter
{
public:
    static constexpr qsizetype maxLineBytes = 1 << 20;

    // The complete lines in `bytes` and what was left before it, decoded as UTF-8 (invalid
    // sequences replaced), trimmed of white space; empty lines are skipped.
    QStringList append(const QByteArray& bytes);

    const QByteArray& pending() const { return m_buffer; }

private:
    QByteArray m_buffer;
    // The line now arriving is too long already: its bytes go nowhere until it ends.
    bool m_discarding = false;
};
