#include "engines/aria2/StderrBox.h"

#include <QMutexLocker>

namespace {

constexpr qsizetype lineLimit = 160;

bool isLineBreak(QChar c)
{
    switch (c.unicode()) {
    case 0x000A:
    case 0x000B:
    case 0x000C:
    case 0x000D:
    case 0x0085:
    case 0x2028:
    case 0x2029:
        return true;
    default:
        return false;
    }
}

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

} // namespace

void StderrBox::append(const QByteArray& data)
{
    if (data.isEmpty())
        return;
    const QMutexLocker locker(&m_lock);
    m_data.append(data);
    if (m_data.size() > capacity)
        m_data.remove(0, m_data.size() - capacity);
}

QString StderrBox::text() const
{
    const QMutexLocker locker(&m_lock);
    return QString::fromUtf8(m_data);
}

QString StderrBox::lastLine() const
{
    return lastLineOf(text());
}

QString StderrBox::lastLineOf(const QString& text)
{
    qsizetype end = text.size();
    while (end > 0 && isLineBreak(text[end - 1]))
        --end;
    qsizetype begin = end;
    while (begin > 0 && !isLineBreak(text[begin - 1]))
        --begin;
    while (begin < end && isBlank(text[begin]))
        ++begin;
    while (end > begin && isBlank(text[end - 1]))
        --end;
    QString line = text.mid(begin, std::min(end - begin, lineLimit));
    // Never leave half of a surrogate pair behind.
    if (!line.isEmpty() && line.back().isHighSurrogate())
        line.chop(1);
    return line;
}
