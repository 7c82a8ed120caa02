#include "intake/BatchPattern.h"

#include <QRegularExpression>

namespace BatchPattern {

namespace {

// ASCII digits only: a Unicode digit (Arabic-Indic, full-width) would match \d but
// not parse as a number.
const QRegularExpression& pattern()
{
    static const QRegularExpression expression(QStringLiteral("\\[([0-9]{1,6})-([0-9]{1,6})\\]"));
    return expression;
}

bool isLineBreak(QChar character)
{
    const char16_t code = character.unicode();
    return (code >= 0x000A && code <= 0x000D) || code == 0x0085 || code == 0x2028 || code == 0x2029;
}

// Every line break ends a line, so "\r\n" leaves an empty line between.
QList<QStringView> lines(const QString& text)
{
    QList<QStringView> result;
    qsizetype begin = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (isLineBreak(text.at(i))) {
            result.append(QStringView(text).sliced(begin, i - begin));
            begin = i + 1;
        }
    }
    result.append(QStringView(text).sliced(begin));
    return result;
}

qsizetype decimalDigits(int value)
{
    qsizetype digits = 1;
    for (; value >= 10; value /= 10)
        ++digits;
    return digits;
}

// `budget` is what the whole text may still create, in characters.
void expandLine(QStringView line, QStringList& output, qsizetype& budget)
{
    if (!line.contains(u"://")) {
        output.append(line.toString());
        return;
    }
    QStringList finished;
    QStringList stack {line.toString()};
    while (!stack.isEmpty()) {
        QString current = stack.takeLast();
        if (!current.contains(u"://")) {
            finished.append(std::move(current));
            continue;
        }
        // Only the first pattern is judged: when it is out of range the string stays
        // whole, even if a later pattern would be valid.
        const QRegularExpressionMatch match = pattern().match(current);
        if (!match.hasMatch()) {
            finished.append(std::move(current));
            continue;
        }
        const QStringView startText = match.capturedView(1);
        const int start = startText.toInt();
        const int end = match.capturedView(2).toInt();
        if (end < start || end - start > maxValuesPerPattern - 1) {
            finished.append(std::move(current));
            continue;
        }
        const int width = startText.startsWith(u'0') ? int(startText.size()) : 0;
        const qsizetype count = end - start + 1;
        const qsizetype longest
            = current.size() - match.capturedLength() + std::max<qsizetype>(width, decimalDigits(end));
        if (count * longest > budget) {
            finished.append(std::move(current));
            continue;
        }
        budget -= count * longest;

        const QStringView before = QStringView(current).first(match.capturedStart());
        const QStringView after = QStringView(current).sliced(match.capturedEnd());
        // Pushed from the end down, so popping hands them out in ascending order.
        for (int value = end; value >= start; --value)
            stack.append(before + QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0')) + after);
        if (finished.size() + stack.size() > maxStringsPerLine)
            break;
    }
    output.append(finished);
}

} // namespace

QString expand(const QString& text)
{
    if (!pattern().isValid())
        return text;
    QStringList output;
    qsizetype budget = maxExpandedCharacters;
    for (const QStringView line : lines(text))
        expandLine(line, output, budget);
    return output.join(u'\n');
}

} // namespace BatchPattern
