#pragma once

#include "sandbox/players/Prize.h"

namespace sandbox::bingo {

struct BetTier {
    std::string bingoTier;
    std::vector<int64_t> betAmount;
    int maxMoneyballValue = 0;
    JSON_FIELDS(bingoTier, betAmount, maxMoneyballValue)
};

/// One kind of round. Its rounds follow one another, all with the same prizes.
struct Room {
    /// Without bets, a card costs a golden ticket.
    bool TakesTickets() const { return betAmounts.empty(); }

    std::string reportingShortCode;
    std::string title;
    std::string bannerText;
    std::vector<Prize> tier1Prize;
    /// In the order of `Tier`.
    std::vector<BetTier> betAmounts;
    JSON_FIELDS(reportingShortCode, title, bannerText, tier1Prize, betAmounts)
};

const std::vector<Room>& Rooms();
/// A round's id is its room's code, a hyphen and its number. Refuses an id of no room.
const Room& RoomOf(const std::string& roundId);

int PlaceCount(const std::vector<Prize>& table);
/// Places count from 1. Nothing past the last.
Prize PrizeForPlace(const std::vector<Prize>& table, int place);

} // namespace sandbox::bingo
