#pragma once

#include <utility>
#include <variant>

// A value or the error that kept it from being made (std::expected arrives with C++23).
template<class E>
struct Unexpected
{
    E error;
};

template<class E>
Unexpected(E) -> Unexpected<E>;

template<class T, class E>
class Expected
{
public:
    Expected(T value)
        : m_state(std::in_place_index<0>, std::move(value))
    {
    }
    template<class F>
    Expected(Unexpected<F> failure)
        : m_state(std::in_place_index<1>, E(std::move(failure.error)))
    {
    }

    bool hasValue() const { return m_state.index() == 0; }
    explicit operator bool() const { return hasValue(); }

    T& value() & { return std::get<0>(m_state); }
    const T& value() const& { return std::get<0>(m_state); }
    T&& value() && { return std::get<0>(std::move(m_state)); }
    T& operator*() & { return value(); }
    const T& operator*() const& { return value(); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }

    const E& error() const { return std::get<1>(m_state); }

private:
    std::variant<T, E> m_state;
};

// For operations that produce nothing but may fail.
template<class E>
class Expected<void, E>
{
public:
    Expected() = default;
    template<class F>
    Expected(Unexpected<F> failure)
        : m_error(E(std::move(failure.error)))
        , m_failed(true)
    {
    }

    bool hasValue() const { return !m_failed; }
    explicit operator bool() const { return hasValue(); }
    const E& error() const { return m_error; }

private:
    E m_error {};
    bool m_failed = false;
};
