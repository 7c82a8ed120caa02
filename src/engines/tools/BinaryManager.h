#pragma once

#include <QCoro/QCoroTask>
#include <QProcessEnvironment>
#include <QString>

#include <optional>

class AppSettings;
class Clock;

// Where the outside programs Vexlo supervises are found, and what they run with.
namespace BinaryManager {

// The raw value of a tool is its executable's file name.
enum class Tool { aria2c, ytdlp, ffmpeg };

QString fileName(Tool tool);

// ~/.local/share/Vexlo/bin, created when asked for; tools installed by Vexlo live here.
QString toolsFolder();
// The read-only tools shipped with Vexlo: <prefix>/libexec/vexlo/bin, else bin next to
// the executable; none when neither exists.
std::optional<QString> bundledBin();
// The tools folder first, then the bundled folder, then the system PATH.
std::optional<QString> path(Tool tool);
QProcessEnvironment environment(const QString& executable);

// The first line of the tool's version output, "not installed" or "?".
QString version(Tool tool);
std::optional<QString> shortVersion(Tool tool);

// Copies a bundled yt-dlp into the tools folder, where it can update itself.
void prepare();
// Runs "yt-dlp -U" on the tools-folder copy at most once a day unless forced.
QCoro::Task<std::optional<QString>> updateYtDlpIfNeeded(bool force, AppSettings& settings, const Clock& clock);

} // namespace BinaryManager
