#pragma once

#include "core/Amount.h"

#include <string>
#include <string_view>

namespace AWSResponseModels {
struct JackpotInstantWinDataModel;
}

/// What a line of five jackpot symbols would pay.
struct JackpotPrize {
    static constexpr std::string_view cash = "CASH";
    static constexpr std::string_view vip = "VIP";
    static constexpr std::string_view goldenTickets = "BINGO_P_CARD";

    /// One of the above; any other text is a prize that the game cannot show.
    std::string type;
    /// Dollars, days or tickets.
    Amount<int> value = -1;

    /// A reply that names no type is judged by what it pays.
    static JackpotPrize From(const AWSResponseModels::JackpotInstantWinDataModel& data);

    /// "$25", or "$" when the amount is not known.
    std::string CashText() const;
    /// "7 Days", or nothing when the length is not known.
    std::string DaysText() const;
    /// "Pays $25".
    std::string LineMessage() const;
    /// The value where it is one to show: none when the reply spoilt it or it is below one.
    std::optional<int> Shown() const;
};
