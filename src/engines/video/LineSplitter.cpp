#include "engines/video/LineSplitter.h"

QStringList LineSplitter::append(const QByteArray& bytes)
{
    QStringList lines;
    QByteArrayView fresh(bytes);
    if (m_discarding) {
        const qsizetype lineEnd = fresh.indexOf('\n');
        if (lineEnd < 0)
            return lines;
        m_discarding = false;
        fresh = fresh.sliced(lineEnd + 1);
    }
    if (fresh.isEmpty())
        return lines;
    // Only the new bytes can hold a line feed: the tail had none.
    qsizetype start = 0;
    qsizetype end = m_buffer.size();
    m_buffer.append(fresh);
    while ((end = m_buffer.indexOf('\n', end)) >= 0) {
        const QString line = QString::fromUtf8(m_buffer.constData() + start, end - start).trimmed();
        if (!line.isEmpty())
            lines.append(line);
        start = ++end;
    }
    m_buffer.remove(0, start);
    if (m_buffer.size() > maxLineBytes) {
        m_buffer.clear();
        m_discarding = true;
    }
    return lines;
}
