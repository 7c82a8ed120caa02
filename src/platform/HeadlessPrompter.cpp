#include "platform/HeadlessPrompter.h"

#include "core/Clock.h"
#include "engines/support/Log.h"

#include <QDir>

HeadlessPrompter::HeadlessPrompter(Clock& clock)
    : m_clock(clock)
{
}

QCoro::Task<int> HeadlessPrompter::ask(Alert alert)
{
    if (alert.timeout && alert.timeoutButton >= 0) {
        co_await m_clock.sleep(*alert.timeout);
        co_return alert.timeoutButton;
    }
    co_return alert.cancelButton;
}

QCoro::Task<std::optional<QString>> HeadlessPrompter::askText(TextQuestion)
{
    co_return std::nullopt;
}

QCoro::Task<std::optional<QString>> HeadlessPrompter::askSaveLocation(SaveQuestion question)
{
    co_return QDir(question.folder).absoluteFilePath(question.fileName);
}

void HeadlessPrompter::inform(QString message, QString informativeText)
{
    Log::write(QStringLiteral("message ") + message + (informativeText.isEmpty() ? QString() : u' ' + informativeText));
}
