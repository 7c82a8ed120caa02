#include "engines/checksum/ChecksumVerification.h"

#include "core/DownloadTask.h"
#include "engines/checksum/Checksum.h"
#include "platform/Clipboard.h"
#include "platform/Prompter.h"

namespace Checksum {

QCoro::Task<> verify(DownloadTask task, Prompter& prompter, Clipboard& clipboard)
{
    const auto file = verifiableFile(task);
    if (!file)
        co_return;
    const Question asked = question(clipboard.text());
    Prompter::TextQuestion textQuestion;
    textQuestion.message = asked.message;
    textQuestion.informativeText = asked.informativeText;
    textQuestion.prefill = asked.prefill;
    textQuestion.placeholder = asked.placeholder;
    textQuestion.buttons = asked.buttons;
    textQuestion.monospaced = true;
    const auto typed = co_await prompter.askText(textQuestion);
    if (!typed)
        co_return;
    const Report result = co_await check(*file, *typed);
    Prompter::Alert alert;
    alert.message = result.message;
    alert.informativeText = result.informativeText;
    alert.buttons = result.buttons;
    alert.defaultButton = 0;
    alert.cancelButton = 0;
    if (result.outcome == Report::Outcome::unreadable)
        alert.style = Prompter::Alert::Style::warning;
    else if (result.outcome == Report::Outcome::mismatch)
        alert.style = Prompter::Alert::Style::critical;
    const int answer = co_await prompter.ask(alert);
    if (answer == Report::copyButton && !result.digest.isEmpty())
        clipboard.setText(result.digest);
}

} // namespace Checksum
