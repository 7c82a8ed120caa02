#pragma once

#include <QCoro/QCoroTask>

class Clipboard;
class Prompter;
struct DownloadTask;

namespace Checksum {

// Asks for the published checksum of a finished download (prefilled from the
// clipboard when it holds one), checks the file and shows the result; "Copy"
// puts the computed digest on the clipboard.
QCoro::Task<> verify(DownloadTask task, Prompter& prompter, Clipboard& clipboard);

} // namespace Checksum
