#pragma once

#include <QCoro/QCoroTask>

class Clipboard;
class DownloadManager;
class Prompter;
struct DownloadTask;

// Replacing the link of an unfinished plain download with a fresh one, so that it
// goes on from what is already on disk.
namespace LinkUpdate {

// A fresh link copied to the clipboard, ready for the question's field: the first
// link in the text when it is a plain-file link other than the task's own; empty
// otherwise.
QString prefill(const QString& clipboardText, const DownloadTask& task);

// Asks for the new link; when the manager refuses it, says why.
QCoro::Task<> prompt(DownloadTask task, DownloadManager& manager, Prompter& prompter, Clipboard& clipboard);

} // namespace LinkUpdate
