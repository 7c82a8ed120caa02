#include "platform/HeadlessPrompter.h"

#include "engines/support/Log.h"

QCoro::Task<int> HeadlessPrompter::ask(Alert alert)
{
    if (alert.timeout && alert.timeoutButton >= 0)
        co_return alert.timeoutButton;
    co_return alert.cancelButton;
}

QCoro::Task<std::optional<QString>> HeadlessPrompter::askText(TextQuestion)
{
    co_return std::nullopt;
}

void HeadlessPrompter::inform(QString message, QString informativeText)
{
    Log::write(QStringLiteral("message ") + message + (informativeText.isEmpty() ? QString() : u' ' + informativeText));
}
