#include "intake/LinkDetector.h"

#include <array>

namespace LinkDetector {

namespace {

// Characters that never belong to a link as people write it: white space and
// controls, the delimiters of RFC 3986 that are used around links (quote, angle
// brackets, back-quote), and the typographic and full-width punctuation that prose
// puts right after a link.
bool endsLink(QChar character)
{
    if (character.isSpace() || character.category() == QChar::Other_Control)
        return true;
    switch (character.unicode()) {
    case u'"':
    case u'<':
    case u'>':
    case u'`':
    case u'\u00AB': // « »
    case u'\u00BB':
    case u'\u2018': // ‘ ’ “ ”
    case u'\u2019':
    case u'\u201C':
    case u'\u201D':
    case u'\u3001': // 、 。
    case u'\u3002':
    case u'\u300C': // 「 」 『 』
    case u'\u300D':
    case u'\u300E':
    case u'\u300F':
    case u'\uFF01': // ！ （ ） ， ： ； ？
    case u'\uFF08':
    case u'\uFF09':
    case u'\uFF0C':
    case u'\uFF1A':
    case u'\uFF1B':
    case u'\uFF1F':
        return true;
    default:
        return false;
    }
}

// Sentence punctuation (and Markdown emphasis) that follows a link more often than
// it ends one.
bool isTrailingPunctuation(QChar character)
{
    switch (character.unicode()) {
    case u'.':
    case u',':
    case u';':
    case u':':
    case u'!':
    case u'?':
    case u'\'':
    case u'*':
    case u'_':
    case u'~':
        return true;
    default:
        return false;
    }
}

constexpr std::array<std::pair<char16_t, char16_t>, 3> bracketPairs {{{u'(', u')'}, {u'[', u']'}, {u'{', u'}'}}};

bool isSchemeCharacter(QChar character)
{
    const char16_t code = character.unicode();
    return (code >= u'a' && code <= u'z') || (code >= u'A' && code <= u'Z') || (code >= u'0' && code <= u'9')
        || code == u'+' || code == u'-' || code == u'.';
}

bool isAsciiLetter(QChar character)
{
    const char16_t code = character.unicode();
    return (code >= u'a' && code <= u'z') || (code >= u'A' && code <= u'Z');
}

qsizetype trimTrailingPunctuation(QStringView text, qsizetype begin, qsizetype end)
{
    while (end > begin && isTrailingPunctuation(text.at(end - 1)))
        --end;
    return end;
}

// A single quote is legal inside a link (".../Ender's_Game"), so it ends a link
// only when one opened it: 'https://a/x.zip','https://a/y.zip' holds two links.
QChar closingQuote(QStringView text, qsizetype schemeBegin)
{
    if (schemeBegin > 0 && text.at(schemeBegin - 1) == u'\'')
        return u'\'';
    return QChar();
}

bool endsLink(QChar character, QChar closer)
{
    return endsLink(character) || (!closer.isNull() && character == closer);
}

// Where a link whose body starts at `begin` ends: at a character that ends links,
// at the quote that opened it, or at a closing bracket that no opening bracket
// inside the link accounts for.
qsizetype bodyEnd(QStringView text, qsizetype begin, QChar closer)
{
    std::array<qsizetype, bracketPairs.size()> depth {};
    qsizetype i = begin;
    for (; i < text.size(); ++i) {
        const QChar character = text.at(i);
        if (endsLink(character, closer))
            break;
        bool unbalanced = false;
        for (std::size_t pair = 0; pair < bracketPairs.size(); ++pair) {
            if (character == bracketPairs[pair].first) {
                ++depth[pair];
            } else if (character == bracketPairs[pair].second) {
                if (depth[pair] == 0)
                    unbalanced = true;
                else
                    --depth[pair];
            }
        }
        if (unbalanced)
            break;
    }
    return trimTrailingPunctuation(text, begin, i);
}

// The host part of "scheme://authority/...", judged before the rest of the link is
// read. It stops at the first slash, so the authorities of successive candidates
// never overlap and rejected candidates cost linear time in total.
bool hasUsableAuthority(QStringView text, qsizetype schemeBegin, qsizetype authorityBegin, QChar closer)
{
    qsizetype end = authorityBegin;
    bool insideBrackets = false;
    for (; end < text.size(); ++end) {
        const QChar character = text.at(end);
        if (endsLink(character, closer) || character == u'/' || character == u'?' || character == u'#' || character == u')'
            || character == u'}' || (character == u']' && !insideBrackets))
            break;
        if (character == u'[')
            insideBrackets = true;
    }
    end = trimTrailingPunctuation(text, authorityBegin, end);
    if (end == authorityBegin)
        return false;
    const QUrl url(text.sliced(schemeBegin, end - schemeBegin).toString(), QUrl::TolerantMode);
    return url.isValid() && !url.host().isEmpty();
}

} // namespace

QList<QUrl> detect(QStringView text)
{
    QList<QUrl> links;
    // Nothing before `floor` can start a link: it belongs to one already found.
    qsizetype floor = 0;
    for (qsizetype colon = text.indexOf(u':'); colon >= 0; colon = text.indexOf(u':', colon + 1)) {
        qsizetype schemeBegin = colon;
        while (schemeBegin > floor && isSchemeCharacter(text.at(schemeBegin - 1)))
            --schemeBegin;
        while (schemeBegin < colon && !isAsciiLetter(text.at(schemeBegin)))
            ++schemeBegin;
        if (schemeBegin == colon)
            continue;
        const QStringView scheme = text.sliced(schemeBegin, colon - schemeBegin);
        const QStringView rest = text.sliced(colon + 1);
        const QChar closer = closingQuote(text, schemeBegin);

        qsizetype bodyBegin = -1;
        if (rest.startsWith(u"//")) {
            if (!hasUsableAuthority(text, schemeBegin, colon + 3, closer))
                continue;
            bodyBegin = colon + 3;
        } else if (rest.startsWith(u'?') && scheme.compare(u"magnet", Qt::CaseInsensitive) == 0) {
            bodyBegin = colon + 2;
        } else {
            continue;
        }
        const qsizetype end = bodyEnd(text, bodyBegin, closer);
        if (end == bodyBegin)
            continue;
        const QUrl url(text.sliced(schemeBegin, end - schemeBegin).toString(), QUrl::TolerantMode);
        if (url.isValid())
            links.append(url);
        floor = end;
        colon = end - 1;
    }
    return links;
}

} // namespace LinkDetector
