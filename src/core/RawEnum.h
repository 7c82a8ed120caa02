#pragma once

#include <QString>

#include <array>
#include <optional>
#include <string_view>
#include <utility>

// Enumerations that are stored and sent as their raw strings specialise RawEnum
// with a table of (case, raw value); the conversions below work from that table.
template<class E>
struct RawEnum;

template<class E>
QString rawValue(E value)
{
    for (const auto& [item, raw] : RawEnum<E>::table) {
        if (item == value)
            return QString::fromLatin1(raw.data(), qsizetype(raw.size()));
    }
    return {};
}

template<class E>
std::optional<E> fromRawValue(QStringView text)
{
    for (const auto& [item, raw] : RawEnum<E>::table) {
        if (text == QLatin1StringView(raw.data(), qsizetype(raw.size())))
            return item;
    }
    return std::nullopt;
}

template<class E>
constexpr auto allCases()
{
    std::array<E, RawEnum<E>::table.size()> cases {};
    for (std::size_t i = 0; i < cases.size(); ++i)
        cases[i] = RawEnum<E>::table[i].first;
    return cases;
}
