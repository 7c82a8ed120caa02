#include "engines/support/Log.h"

#include "engines/support/Paths.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QThreadPool>
#include <QUrl>

namespace {

// One thread, so lines reach the file in the order they were written.
QThreadPool& writer()
{
    static QThreadPool* pool = [] {
        auto* p = new QThreadPool;
        p->setMaxThreadCount(1);
        return p;
    }();
    return *pool;
}

void append(const QByteArray& line)
{
    const QString folder = Paths::support();
    const QString current = folder + QStringLiteral("/vexlo.log");
    if (QFileInfo(current).size() > Log::rotationSize) {
        const QString old = folder + QStringLiteral("/vexlo.old.log");
        QFile::remove(old);
        QFile::rename(current, old);
    }
    QFile file(current);
    if (file.open(QIODevice::WriteOnly | QIODevice::Append))
        file.write(line);
}

// Control characters written as escapes: a link or a title holding a line break would
// otherwise write a line of its own, one that looks like Vexlo's.
QString escaped(const QString& message)
{
    QString text;
    text.reserve(message.size());
    for (const QChar c : message) {
        const char16_t u = c.unicode();
        if (u == u'\n')
            text += QLatin1StringView("\\n");
        else if (u == u'\r')
            text += QLatin1StringView("\\r");
        else if (u == u'\t')
            text += QLatin1StringView("\\t");
        else if (u < 0x20 || (u >= 0x7f && u <= 0x9f) || u == 0x2028 || u == 0x2029)
            text += QStringLiteral("\\u%1").arg(int(u), 4, 16, QLatin1Char('0'));
        else
            text += c;
    }
    return text;
}

} // namespace

namespace Log {

void write(const QString& message)
{
    const QString stamp = QDateTime::currentDateTimeUtc().toString(Qt::ISODate);
    const QByteArray line = (stamp + u' ' + escaped(message) + u'\n').toUtf8();
    writer().start([line] { append(line); });
}

void flush()
{
    writer().waitForDone();
}

QString redact(const QString& linkOrPath)
{
    if (linkOrPath.startsWith(QLatin1StringView("magnet:"), Qt::CaseInsensitive))
        return QStringLiteral("magnet:(\u2026)");
    QUrl url(linkOrPath, QUrl::StrictMode);
    if (url.isValid() && !url.host().isEmpty()) {
        url.setQuery(QString());
        url.setFragment(QString());
        url.setUserInfo(QString());
        const QString text = url.toString();
        return text.isEmpty() ? linkOrPath : text;
    }
    const qsizetype slash = linkOrPath.lastIndexOf(u'/', linkOrPath.endsWith(u'/') ? -2 : -1);
    QString last = linkOrPath.mid(slash + 1);
    if (last.endsWith(u'/'))
        last.chop(1);
    return last;
}

} // namespace Log
