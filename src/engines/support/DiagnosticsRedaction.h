#pragma once

#include <QString>

// What must never leave the computer in a diagnostics file: every link loses its
// query, fragment and credentials (magnet links entirely), and aria2's RPC secret,
// whichever run it came from, is blotted out.
namespace DiagnosticsRedaction {

QString scrub(const QString& text);

} // namespace DiagnosticsRedaction
