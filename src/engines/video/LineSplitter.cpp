#include "engines/video/LineSplitter.h"

QStringList LineSplitter::append(const QByteArray& bytes)
{
    QStringList lines;
    if (bytes.isEmpty())
        return lines;
    // Only the new bytes can hold a line feed: the tail had none.
    qsizetype start = 0;
    qsizetype end = m_buffer.size();
    m_buffer.append(bytes);
    while ((end = m_buffer.indexOf('\n', end)) >= 0) {
        const QString line = QString::fromUtf8(m_buffer.constData() + start, end - start).trimmed();
        if (!line.isEmpty())
            lines.append(line);
        start = ++end;
    }
    m_buffer.remove(0, start);
    return lines;
}
