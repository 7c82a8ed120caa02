#include "engines/support/DiagnosticsRedaction.h"

#include <QRegularExpression>

#include <functional>

namespace {

// Scheme, host, port and path stay; credentials, query and fragment go. Cut by hand
// rather than parsed, so that a link no parser accepts still loses them.
QString redactLink(const QString& link)
{
    if (link.startsWith(QLatin1StringView("magnet:"), Qt::CaseInsensitive))
        return QStringLiteral("magnet:(\u2026)");
    QString kept = link.left(link.indexOf(QRegularExpression(QStringLiteral("[?#]"))));
    const qsizetype authority = kept.indexOf(QLatin1StringView("://")) + 3;
    qsizetype pathStart = kept.indexOf(u'/', authority);
    if (pathStart < 0)
        pathStart = kept.size();
    const qsizetype at = kept.lastIndexOf(u'@', pathStart - 1);
    if (at >= authority)
        kept.remove(authority, at + 1 - authority);
    return kept;
}

QString replaceEach(const QString& text, const QRegularExpression& pattern,
                    const std::function<QString(const QRegularExpressionMatch&)>& replacement)
{
    QString result;
    qsizetype copied = 0;
    for (const QRegularExpressionMatch& match : pattern.globalMatch(text)) {
        result += QStringView(text).mid(copied, match.capturedStart() - copied);
        result += replacement(match);
        copied = match.capturedEnd();
    }
    result += QStringView(text).mid(copied);
    return result;
}

} // namespace

namespace DiagnosticsRedaction {

QString scrub(const QString& text)
{
    // A link ends where text around it would: at white space, quotes or angle brackets.
    static const QRegularExpression links(QStringLiteral(R"((?:magnet:\?|\b[a-z][a-z0-9+.-]*://)[^\s"'<>]+)"),
                                          QRegularExpression::CaseInsensitiveOption);
    // The secret travels as "token:SECRET" in calls and as an option on aria2c's command line.
    static const QRegularExpression secrets(QStringLiteral(R"((token:|rpc-secret[= ])[^\s"',\]}]+)"),
                                            QRegularExpression::CaseInsensitiveOption);
    const QString withoutLinks = replaceEach(
        text, links, [](const QRegularExpressionMatch& match) -> QString { return redactLink(match.captured()); });
    return replaceEach(withoutLinks, secrets,
                       [](const QRegularExpressionMatch& match) -> QString {
                           return match.captured(1) + QStringLiteral("(\u2026)");
                       });
}

} // namespace DiagnosticsRedaction
