#include "ui/RelativeDate.h"

#include <QCoreApplication>

#include <array>

namespace RelativeDate {

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("RelativeDate", text);
}

// How one unit reads, back and ahead: once (named where that is usual) and n times.
struct Unit
{
    const char* lastOne;
    const char* pastMany;
    const char* nextOne;
    const char* futureMany;
};

constexpr Unit years {QT_TRANSLATE_NOOP("RelativeDate", "last year"), QT_TRANSLATE_NOOP("RelativeDate", "%1 years ago"),
    QT_TRANSLATE_NOOP("RelativeDate", "next year"), QT_TRANSLATE_NOOP("RelativeDate", "in %1 years")};
constexpr Unit monthUnit {QT_TRANSLATE_NOOP("RelativeDate", "last month"),
    QT_TRANSLATE_NOOP("RelativeDate", "%1 months ago"), QT_TRANSLATE_NOOP("RelativeDate", "next month"),
    QT_TRANSLATE_NOOP("RelativeDate", "in %1 months")};
constexpr Unit weeks {QT_TRANSLATE_NOOP("RelativeDate", "last week"), QT_TRANSLATE_NOOP("RelativeDate", "%1 weeks ago"),
    QT_TRANSLATE_NOOP("RelativeDate", "next week"), QT_TRANSLATE_NOOP("RelativeDate", "in %1 weeks")};
constexpr Unit days {QT_TRANSLATE_NOOP("RelativeDate", "yesterday"), QT_TRANSLATE_NOOP("RelativeDate", "%1 days ago"),
    QT_TRANSLATE_NOOP("RelativeDate", "tomorrow"), QT_TRANSLATE_NOOP("RelativeDate", "in %1 days")};
constexpr Unit hours {QT_TRANSLATE_NOOP("RelativeDate", "1 hour ago"),
    QT_TRANSLATE_NOOP("RelativeDate", "%1 hours ago"), QT_TRANSLATE_NOOP("RelativeDate", "in 1 hour"),
    QT_TRANSLATE_NOOP("RelativeDate", "in %1 hours")};
constexpr Unit minutes {QT_TRANSLATE_NOOP("RelativeDate", "1 minute ago"),
    QT_TRANSLATE_NOOP("RelativeDate", "%1 minutes ago"), QT_TRANSLATE_NOOP("RelativeDate", "in 1 minute"),
    QT_TRANSLATE_NOOP("RelativeDate", "in %1 minutes")};
constexpr Unit seconds {QT_TRANSLATE_NOOP("RelativeDate", "1 second ago"),
    QT_TRANSLATE_NOOP("RelativeDate", "%1 seconds ago"), QT_TRANSLATE_NOOP("RelativeDate", "in 1 second"),
    QT_TRANSLATE_NOOP("RelativeDate", "in %1 seconds")};

QString say(const Unit& unit, qint64 count, bool past)
{
    if (count == 1)
        return tr(past ? unit.lastOne : unit.nextOne);
    return tr(past ? unit.pastMany : unit.futureMany).arg(count);
}

// Whole calendar months from `from` to the later `to`.
qint64 wholeMonths(const QDateTime& from, const QDateTime& to)
{
    qint64 count = (to.date().year() - from.date().year()) * 12 + to.date().month() - from.date().month();
    if (count > 0 && from.addMonths(int(count)) > to)
        --count;
    return count;
}

} // namespace

QString text(const QDateTime& when, const QDateTime& now)
{
    const bool past = when <= now;
    const QDateTime from = (past ? when : now).toLocalTime();
    const QDateTime to = (past ? now : when).toLocalTime();
    const qint64 elapsed = from.secsTo(to);
    if (elapsed < 1)
        return tr("now");
    const qint64 months = wholeMonths(from, to);
    if (months >= 12)
        return say(years, months / 12, past);
    if (months >= 1)
        return say(monthUnit, months, past);
    constexpr qint64 day = 24 * 3600;
    const std::array<std::pair<const Unit*, qint64>, 4> spans {{
        {&weeks, 7 * day},
        {&days, day},
        {&hours, 3600},
        {&minutes, 60},
    }};
    for (const auto& [unit, length] : spans) {
        if (elapsed >= length)
            return say(*unit, elapsed / length, past);
    }
    return say(seconds, elapsed, past);
}

} // namespace RelativeDate
