#pragma once

#include <array>
#include <string>

/// For thousands, millions, billions and trillions. An amount with a null suffix, or beyond these, stays in full.
using AmountSuffixes = std::array<const char*, 4>;

inline constexpr AmountSuffixes letterSuffixes = {"K", "M", "B", "T"};

/// "1,234,567" as "1.23M", with at most that many decimals, cut and without trailing zeros.
std::string ShortAmount(const std::string& grouped, size_t decimals, const AmountSuffixes& suffixes = letterSuffixes);
