#pragma once

#include "core/Model.h"

#include <concepts>
#include <optional>
#include <utility>

/// A sum of money that a reply pays or sets, read at the width of its field. A member that is present, not null, and
/// no number of that width (text that is no number, another type, too large) leaves it spoilt, and a spoilt amount
/// spoils whatever it is part of: the wallet and `Payment` refuse it whole, so that no screen has to look for it.
template <std::integral Integer>
class Amount {
public:
    constexpr Amount() = default;
    constexpr Amount(Integer value) : m_value(value), m_given(true) {}

    /// The same sum at another width; spoilt where this one cannot hold it.
    template <std::integral Other>
    constexpr Amount(const Amount<Other>& other)
        : m_value(std::in_range<Integer>(other.Value()) ? static_cast<Integer>(other.Value()) : Integer{}),
          m_given(other.Given()),
          m_spoilt(other.Spoilt() || !std::in_range<Integer>(other.Value())) {}

    /// What a reply gives in place of an amount that cannot be read.
    static constexpr Amount Unreadable() {
        Amount amount;
        amount.m_given = amount.m_spoilt = true;
        return amount;
    }

    constexpr operator Integer() const { return m_value; }
    /// None when spoilt.
    constexpr Integer Value() const { return m_value; }
    /// Whether the reply carried it, readable or not.
    constexpr bool Given() const { return m_given; }
    constexpr bool Spoilt() const { return m_spoilt; }

    bool ReadJson(const Json& json) {
        Integer value{};
        m_spoilt = !model_detail::ReadScalar(json, value);
        m_value = m_spoilt ? Integer{} : value;
        m_given = true;
        // Read either way, so that a spoilt amount is kept where an optional one would be dropped as absent.
        return true;
    }

    Json WriteJson() const { return model_detail::WriteScalar(m_value); }

private:
    Integer m_value{};
    bool m_given = false;
    bool m_spoilt = false;
};

/// The amount as a balance that a counter of type `Counter` is set to: none when the reply left it out or spoilt it, or
/// when it is below zero or past the counter, for a balance that cannot be read leaves the counter as it is.
template <std::integral Counter, std::integral Integer>
constexpr std::optional<Counter> BalanceOf(const Amount<Integer>& amount) {
    if (!amount.Given() || amount.Spoilt() || amount.Value() < 0 || !std::in_range<Counter>(amount.Value()))
        return std::nullopt;
    return static_cast<Counter>(amount.Value());
}

/// Both sums in one: spoilt where either is, or where the two pass the width together.
template <std::integral Integer>
constexpr Amount<Integer> Together(const Amount<Integer>& one, const Amount<Integer>& other) {
    Integer sum{};
    if (one.Spoilt() || other.Spoilt() || __builtin_add_overflow(one.Value(), other.Value(), &sum))
        return Amount<Integer>::Unreadable();
    return one.Given() || other.Given() ? Amount<Integer>(sum) : Amount<Integer>();
}
