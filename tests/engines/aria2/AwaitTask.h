#pragma once

#include "support/VirtualClock.h"

#include <QCoro/QCoroTask>
#include <QDeadlineTimer>
#include <QTest>

#include <chrono>
#include <memory>
#include <optional>

// Runs the event loop until `done` or until `realLimit` has passed. With a clock, virtual
// time moves on by `step` whenever the loop has had its turn and something waits on the
// clock, so the fixed pauses of the code under test pass without real waiting, and the
// virtual time that passes is exactly what those pauses add up to (in whole steps).
inline void runUntil(
    const bool& done, VirtualClock* clock, std::chrono::milliseconds step, std::chrono::milliseconds realLimit)
{
    const QDeadlineTimer deadline(realLimit);
    while (!done && !deadline.hasExpired()) {
        QTest::qWait(2);
        if (clock && !done && clock->queued() > 0)
            clock->advance(step);
    }
}

// The task's result once it completes; none when it has not within `realLimit`.
template<class T>
std::optional<T> awaitTask(QCoro::Task<T> task, VirtualClock* clock = nullptr,
    std::chrono::milliseconds step = std::chrono::milliseconds(100),
    std::chrono::milliseconds realLimit = std::chrono::seconds(60))
{
    // Shared with the runner, which may outlive this call when the limit is reached.
    auto result = std::make_shared<std::optional<T>>();
    auto done = std::make_shared<bool>(false);
    [](QCoro::Task<T> task, std::shared_ptr<std::optional<T>> result, std::shared_ptr<bool> done) -> QCoro::Task<> {
        result->emplace(co_await std::move(task));
        *done = true;
    }(std::move(task), result, done);
    runUntil(*done, clock, step, realLimit);
    return *result;
}

// Whether a task without a result completed within `realLimit`.
inline bool awaitDone(QCoro::Task<> task, VirtualClock* clock = nullptr,
    std::chrono::milliseconds step = std::chrono::milliseconds(100),
    std::chrono::milliseconds realLimit = std::chrono::seconds(60))
{
    auto done = std::make_shared<bool>(false);
    [](QCoro::Task<> task, std::shared_ptr<bool> done) -> QCoro::Task<> {
        co_await std::move(task);
        *done = true;
    }(std::move(task), done);
    runUntil(*done, clock, step, realLimit);
    return *done;
}
