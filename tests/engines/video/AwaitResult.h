#pragma once

#include <QCoro/QCoroTask>
#include <QEventLoop>

#include <optional>

// Runs the event loop until `task` has its result. QCoro::waitFor would do, but it needs
// a default-constructible result, which Expected is not.
template<class T> T awaitResult(QCoro::Task<T> task)
{
    std::optional<T> result;
    QEventLoop loop;
    auto waiter = [&]() -> QCoro::Task<> {
        result.emplace(co_await std::move(task));
        loop.quit();
    }();
    if (!result)
        loop.exec();
    return std::move(*result);
}
