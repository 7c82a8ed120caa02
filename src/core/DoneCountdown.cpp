#include "core/DoneCountdown.h"

#include <QCoro/QCoroSignal>
#include <QPointer>

void DoneCountdown::arm()
{
    m_armed = true;
    ++m_round;
    m_button.reset();
    m_cancelledBy.clear();
}

bool DoneCountdown::cancel(const QString& by)
{
    if (!m_armed)
        return false;
    m_armed = false;
    m_cancelledBy = by;
    emit decided();
    return true;
}

QCoro::Task<DoneCountdown::Answer> DoneCountdown::run(Prompter& prompter, Prompter::Alert alert)
{
    if (m_armed) {
        [](QPointer<DoneCountdown> self, Prompter& prompter, Prompter::Alert alert, quint64 round) -> QCoro::Task<> {
            const int button = co_await prompter.ask(std::move(alert));
            if (!self || !self->m_armed || self->m_round != round)
                co_return;
            self->m_armed = false;
            self->m_button = button;
            emit self->decided();
        }(this, prompter, std::move(alert), m_round);
        // A prompter may answer before it returns.
        if (m_armed)
            co_await qCoro(this, &DoneCountdown::decided);
    }
    co_return Answer {m_button, m_cancelledBy};
}
