#pragma once

#include "sandbox/players/Prize.h"

namespace sandbox::bingo {

struct BetTier {
    std::string bingoTier;
    std::vector<int64_t> betAmount;
    int maxMoneyballValue = 0;
    JSON_FIELDS(bingoTier, betAmount, maxMoneyballValue)
};

/// When the rounds of a room begin, in minutes of the hour. Its doors open a while before.
struct Schedule {
    int atMinute = 0;
    int opensMinutesBefore = 0;
};

/// One kind of round. Its rounds follow one another, all with the same prizes.
struct Room {
    /// Without bets, a card costs a golden ticket.
    bool TakesTickets() const { return betAmounts.empty(); }
    /// Otherwise a round begins when its first player joins.
    bool IsScheduled() const { return schedule.has_value(); }

    std::string reportingShortCode;
    std::string title;
    std::string bannerText;
    std::vector<Prize> tier1Prize;
    /// Paid to a share of those who took no place, by `percent`.
    std::vector<Prize> tier2Prize;
    /// In the order of `Tier`.
    std::vector<BetTier> betAmounts;
    std::optional<Schedule> schedule;
    JSON_FIELDS(reportingShortCode, title, bannerText, tier1Prize, tier2Prize, betAmounts)
};

const std::vector<Room>& Rooms();
/// A round's id is its room's code, a hyphen and its number. Refuses an id of no room.
const Room& RoomOf(const std::string& roundId);

int PlaceCount(const std::vector<Prize>& table);
/// Places count from 1. Nothing past the last.
Prize PrizeForPlace(const std::vector<Prize>& table, int place);
/// The first start of a scheduled round after `after`, and not before `now`. Unix milliseconds.
int64_t NextStart(const Schedule& schedule, int64_t after, int64_t now);

} // namespace sandbox::bingo
