#pragma once

#include "core/Model.h"

#include <cmath>
#include <concepts>
#include <optional>
#include <string>
#include <utility>

/// A sum of money that a reply pays or sets, read at the width of its field. A member that is present, not null, and
/// no number of that width (text that is no number, another type, too large) leaves it spoilt, and a spoilt amount
/// spoils whatever it is part of: the wallet and `Payment` refuse it whole. It is a number only when asked (`Number`),
/// so that each place that shows, sums or compares one has to say what a spoilt one does. Dollars come as a float.
template <class Figure>
    requires std::integral<Figure> || std::floating_point<Figure>
class Amount {
public:
    constexpr Amount() = default;
    constexpr Amount(Figure value) : m_value(value), m_given(true) {}

    /// The same sum at another width; spoilt where this one cannot hold it.
    template <std::integral Other>
        requires std::integral<Figure>
    constexpr Amount(const Amount<Other>& other)
        : m_value(other.m_spoilt || !std::in_range<Figure>(other.m_value) ? Figure{}
                                                                          : static_cast<Figure>(other.m_value)),
          m_given(other.m_given),
          m_spoilt(other.m_spoilt || !std::in_range<Figure>(other.m_value)) {}

    /// What a reply gives in place of an amount that cannot be read.
    static constexpr Amount Unreadable() {
        Amount amount;
        amount.m_given = amount.m_spoilt = true;
        return amount;
    }

    /// The sum, or none when the reply spoilt it: the caller decides what a spoilt one does. Absent, it is the default.
    constexpr std::optional<Figure> Number() const { return m_spoilt ? std::nullopt : std::optional(m_value); }
    /// Whether the reply carried it, readable or not.
    constexpr bool Given() const { return m_given; }
    constexpr bool Spoilt() const { return m_spoilt; }

    bool ReadJson(const Json& json) {
        Figure value{};
        // A float past its range reads as infinite, which is no sum either.
        m_spoilt = !model_detail::ReadScalar(json, value) || !std::isfinite(static_cast<double>(value));
        m_value = m_spoilt ? Figure{} : value;
        m_given = true;
        // Read either way, so that a spoilt amount is kept where an optional one would be dropped as absent.
        return true;
    }

    // Written back as text that is no number, so that it is read back spoilt and never as 0.
    Json WriteJson() const { return m_spoilt ? Json(unreadableText) : model_detail::WriteScalar(m_value); }

private:
    static constexpr const char* unreadableText = "unreadable";

    template <class Other>
        requires std::integral<Other> || std::floating_point<Other>
    friend class Amount;

    Figure m_value{};
    bool m_given = false;
    bool m_spoilt = false;
};

/// The amount as a balance that a counter of type `Counter` is set to: none when the reply left it out or spoilt it, or
/// when it is below zero or past the counter, for a balance that cannot be read leaves the counter as it is.
template <std::integral Counter, std::integral Figure>
constexpr std::optional<Counter> BalanceOf(const Amount<Figure>& amount) {
    const std::optional<Figure> number = amount.Number();
    if (!amount.Given() || !number || *number < 0 || !std::in_range<Counter>(*number)) return std::nullopt;
    return static_cast<Counter>(*number);
}

/// Both sums in one: spoilt where either is, or where the two pass the width together.
template <class Figure>
constexpr Amount<Figure> Together(const Amount<Figure>& one, const Amount<Figure>& other) {
    Figure sum{};
    const std::optional<Figure> first = one.Number(), second = other.Number();
    if (!first || !second) return Amount<Figure>::Unreadable();
    if constexpr (std::integral<Figure>) {
        if (__builtin_add_overflow(*first, *second, &sum)) return Amount<Figure>::Unreadable();
    } else {
        sum = *first + *second;
        if (!std::isfinite(sum)) return Amount<Figure>::Unreadable();
    }
    return one.Given() || other.Given() ? Amount<Figure>(sum) : Amount<Figure>();
}

/// For a log line, which names a spoilt amount where a screen would show nothing of it.
template <class Figure>
std::string ForLog(const Amount<Figure>& amount) {
    const std::optional<Figure> number = amount.Number();
    return number ? std::to_string(*number) : "an unreadable amount";
}
