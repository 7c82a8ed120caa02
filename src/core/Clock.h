#pragma once

#include <QDateTime>

#include <chrono>
#include <coroutine>
#include <functional>
#include <memory>

// Work handed to a Clock to run later on the main thread. Dropping the handle or
// calling cancel() keeps the work from running, so an owner that dies takes its
// pending work with it; detach() lets the work run without anyone holding it.
class ScheduledWork
{
public:
    ScheduledWork() = default;
    ScheduledWork(ScheduledWork&&) noexcept = default;
    ScheduledWork& operator=(ScheduledWork&& other) noexcept;
    ScheduledWork(const ScheduledWork&) = delete;
    ScheduledWork& operator=(const ScheduledWork&) = delete;
    ~ScheduledWork();

    void cancel();
    void detach();
    bool isPending() const;

private:
    friend class Clock;
    struct State
    {
        std::function<void()> work;
        // Frees the clock's wait (a system timer) when the work is cancelled first.
        std::function<void()> release;
    };
    explicit ScheduledWork(std::shared_ptr<State> state);

    std::shared_ptr<State> m_state;
};

// The one source of "now" and of delays. The running program uses the event
// loop; tests drive a virtual clock instead of sleeping.
class Clock
{
public:
    using Duration = std::chrono::milliseconds;

    virtual ~Clock() = default;

    virtual QDateTime now() const = 0;

    [[nodiscard]] ScheduledWork schedule(Duration delay, std::function<void()> work);

    // co_await clock.sleep(delay) inside a coroutine; it resumes on the main thread.
    class Sleep
    {
    public:
        Sleep(Clock& clock, Duration delay);
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> handle);
        void await_resume() const noexcept { }

    private:
        Clock& m_clock;
        Duration m_delay;
        ScheduledWork m_resume;
    };
    Sleep sleep(Duration delay) { return Sleep(*this, delay); }

protected:
    // Undoes an enqueue whose work was cancelled; empty when there is nothing to free.
    using Release = std::function<void()>;
    // Runs `fire` once, after `delay`, on the main thread, unless released first.
    virtual Release enqueue(Duration delay, std::function<void()> fire) = 0;
};
