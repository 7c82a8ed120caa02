#pragma once

#include <QDateTime>
#include <QString>

// A moment said relative to now, in the largest whole unit between them, with the
// named forms where a language has them: "now", "5 minutes ago", "yesterday",
// "last week", "3 months ago", "in 2 hours".
namespace RelativeDate {

QString text(const QDateTime& when, const QDateTime& now);

} // namespace RelativeDate
