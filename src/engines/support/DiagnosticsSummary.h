#pragma once

#include <QString>

class AppSettings;
class DownloadManager;

// The plain-text summary at the head of a diagnostics file: what Vexlo runs on,
// the state of its engine and network, the settings that shape its behaviour and
// the first downloads of the list, each link reduced to what is safe to share.
namespace DiagnosticsSummary {

// Reads observable state: call it on the main thread.
QString compose(const DownloadManager& manager, const AppSettings& settings);

// "\nTools:\n- aria2c: 1.36.0\n..." with "not installed" for a missing tool. Runs the
// tools' version queries: call it off the main thread.
QString toolLines();

constexpr int listedTasks = 200;

} // namespace DiagnosticsSummary
