#pragma once

#include <QString>
#include <QStringList>

// Opens vexlo: URLs the way a desktop would, by running one program with the URLs
// as its arguments:
//   1. the program named by VEXLO_URL_OPENER, when set (tests, unusual installs);
//   2. `vexlo` in the same folder as the running helper, which hands the URLs to
//      the running instance or becomes the instance itself;
//   3. `xdg-open`, which finds the vexlo: scheme handler of the desktop and takes
//      one URL per run.
// The opener is never waited for: when no Vexlo runs, the `vexlo` it runs is the
// new instance and lasts as long as it. The child never inherits the helper's
// standard streams: the native host talks to the browser over them, and a child
// writing there would corrupt the channel.
namespace UrlOpener {

QString program();

// Starts the opener and returns at once. False when it could not be started.
bool start(const QString& url);

// The same for several URLs, handed over in order by one run where the opener takes
// them all. False when a run could not be started.
bool start(const QStringList& urls);

} // namespace UrlOpener
