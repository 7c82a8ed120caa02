#include "intake/HTTPRequest.h"

#include <limits>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr QByteArrayView headerEnd = "\r\n\r\n";

// The value of Content-Length: none when it is not a plain decimal number. A
// number too large for 64 bits is as good as infinite: no connection may send that much.
std::optional<qint64> contentLength(const QString& value)
{
    if (value.isEmpty())
        return 0;
    qint64 length = 0;
    for (const QChar c : value) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        const int digit = c.unicode() - u'0';
        if (length > (std::numeric_limits<qint64>::max() - digit) / 10)
            return std::numeric_limits<qint64>::max();
        length = length * 10 + digit;
    }
    return length;
}

QString trimmedOfSpacesAndTabs(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && (text[begin] == u' ' || text[begin] == u'\t'))
        ++begin;
    while (end > begin && (text[end - 1] == u' ' || text[end - 1] == u'\t'))
        --end;
    return text.sliced(begin, end - begin).toString();
}

} // namespace

std::optional<HTTPRequest> HTTPRequest::parse(QByteArrayView buffer, qint64* requiredSize)
{
    qint64 ignored = 0;
    qint64& required = requiredSize ? *requiredSize : ignored;
    required = 0;

    const qsizetype blank = buffer.indexOf(headerEnd);
    if (blank < 0)
        return std::nullopt;

    const QString head = QString::fromUtf8(buffer.first(blank));
    const QList<QStringView> lines = QStringView(head).split(u"\r\n"_s);
    const QList<QStringView> requestLine = lines.first().split(u' ', Qt::SkipEmptyParts);
    if (requestLine.size() < 2) {
        required = -1;
        return std::nullopt;
    }

    static const QStringList singular {u"origin"_s, u"host"_s, u"content-length"_s};
    HTTPRequest request;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(u':');
        if (colon < 0)
            continue;
        const QString name = lines[i].first(colon).toString().toLower();
        if (name.isEmpty() || name.contains(u' ') || name.contains(u'\t')
            || (singular.contains(name) && request.headers.contains(name)))
            request.malformedHeaders = true;
        request.headers.insert(name, trimmedOfSpacesAndTabs(lines[i].sliced(colon + 1)));
    }

    const qint64 bodyStart = blank + headerEnd.size();
    const std::optional<qint64> length = contentLength(request.header(u"content-length"_s));
    request.invalidContentLength = !length;
    const qint64 bodyLength = length.value_or(0);
    if (buffer.size() - bodyStart < bodyLength) {
        required = bodyLength > std::numeric_limits<qint64>::max() - bodyStart ? std::numeric_limits<qint64>::max()
                                                                               : bodyStart + bodyLength;
        return std::nullopt;
    }

    request.method = requestLine[0].toString();
    const QStringView target = requestLine[1];
    const qsizetype query = target.indexOf(u'?');
    request.path = (query < 0 ? target : target.first(query)).toString();
    request.body = buffer.sliced(bodyStart, bodyLength).toByteArray();
    required = bodyStart + bodyLength;
    return request;
}
