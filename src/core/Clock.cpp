#include "core/Clock.h"

ScheduledWork::ScheduledWork(std::shared_ptr<State> state)
    : m_state(std::move(state))
{
}

ScheduledWork& ScheduledWork::operator=(ScheduledWork&& other) noexcept
{
    if (this != &other) {
        cancel();
        m_state = std::move(other.m_state);
    }
    return *this;
}

ScheduledWork::~ScheduledWork()
{
    cancel();
}

void ScheduledWork::cancel()
{
    // Work that has started running has nothing left to release.
    if (m_state && m_state->work) {
        m_state->work = nullptr;
        if (auto release = std::exchange(m_state->release, nullptr))
            release();
    }
    m_state.reset();
}

void ScheduledWork::detach()
{
    m_state.reset();
}

bool ScheduledWork::isPending() const
{
    return m_state && m_state->work;
}

ScheduledWork Clock::schedule(Duration delay, std::function<void()> work)
{
    auto state = std::make_shared<ScheduledWork::State>();
    state->work = std::move(work);
    state->release = enqueue(delay, [state] {
        // Taken out before running so that the work may reschedule or drop its own handle.
        state->release = nullptr;
        auto work = std::exchange(state->work, nullptr);
        if (work)
            work();
    });
    return ScheduledWork(std::move(state));
}

Clock::Sleep::Sleep(Clock& clock, Duration delay)
    : m_clock(clock)
    , m_delay(delay)
{
}

void Clock::Sleep::await_suspend(std::coroutine_handle<> handle)
{
    m_resume = m_clock.schedule(m_delay, [handle] { handle.resume(); });
}
