#include "common/VexloUrl.h"

#include <QUrl>

using namespace Qt::Literals::StringLiterals;

namespace VexloUrl {

QString add(const QueryItems& items)
{
    QString url = u"vexlo://add"_s;
    QChar separator = u'?';
    for (const auto& [name, value] : items) {
        url += separator + QString::fromLatin1(QUrl::toPercentEncoding(name)) + u'='
            + QString::fromLatin1(QUrl::toPercentEncoding(value, ":/?@"));
        separator = u'&';
    }
    return url;
}

QString addEncodingAll(const QString& link)
{
    // toPercentEncoding always keeps "-._~" unless told to encode them too.
    return u"vexlo://add?url="_s + QString::fromLatin1(QUrl::toPercentEncoding(link, QByteArray(), "-._~"));
}

QString open()
{
    return u"vexlo://open"_s;
}

} // namespace VexloUrl
