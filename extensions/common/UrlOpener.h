#pragma once

#include <QString>

// Opens vexlo: URLs the way a desktop would, by running one program with the URL
// as its only argument:
//   1. the program named by VEXLO_URL_OPENER, when set (tests, unusual installs);
//   2. `vexlo` in the same folder as the running helper, which hands the URL to
//      the running instance or starts one;
//   3. `xdg-open`, which finds the vexlo: scheme handler of the desktop.
// The child never inherits the helper's standard streams: the native host talks
// to the browser over them, and a child writing there would corrupt the channel.
namespace UrlOpener {

QString program();

// Starts the opener and returns at once. False when it could not be started.
bool start(const QString& url);

// Runs the opener and waits until it has handed the URL over, so that several
// URLs arrive in order. False when it could not be started or failed.
bool run(const QString& url);

} // namespace UrlOpener
