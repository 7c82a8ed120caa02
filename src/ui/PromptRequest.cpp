#include "ui/PromptRequest.h"

PromptRequest::PromptRequest(Content content, Clock& clock, QObject* parent)
    : QObject(parent)
    , m_message(content.message)
    , m_informativeText(content.informativeText)
    , m_buttons(content.buttons)
    , m_defaultButton(content.defaultButton)
    , m_cancelButton(content.cancelButton)
    , m_style(content.style)
    , m_asksText(content.asksText)
    , m_text(content.text)
    , m_placeholder(content.placeholder)
    , m_monospaced(content.monospaced)
    , m_timeoutButton(content.timeoutButton)
    , m_remaining(content.timeoutButton >= 0 ? content.timeoutSeconds : -1)
    , m_clock(clock)
{
    if (m_remaining >= 0)
        m_countdown = m_clock.schedule(std::chrono::seconds(1), [this] { tick(); });
}

void PromptRequest::tick()
{
    --m_remaining;
    emit remainingSecondsChanged();
    if (m_remaining <= 0) {
        answer(m_timeoutButton);
        return;
    }
    m_countdown = m_clock.schedule(std::chrono::seconds(1), [this] { tick(); });
}

void PromptRequest::answer(int button)
{
    if (m_answered)
        return;
    m_answered = true;
    m_countdown.cancel();
    emit answered(button);
}

void PromptRequest::answerPath(const QUrl& chosen)
{
    m_text = chosen.toLocalFile();
    answer(0);
}

void PromptRequest::dismiss()
{
    answer(m_cancelButton);
}
