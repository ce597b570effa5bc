#pragma once

#include "core/DateTime.h"
#include "tournaments/TournamentModels.h"

/// What can be said of a tournament without a screen or a request.
namespace TournamentRules {

using Tournament = std::shared_ptr<ActiveTournamentDataModel>;
using Prizes = std::vector<PrizeDataModel>;

// The values of `rebuyStatus`.
inline constexpr auto resume = "RESUME";
inline constexpr auto joinAgain = "JOIN_AGAIN";
inline constexpr auto throttled = "REBUY_THROTTLE";

// Shown both on joining and at the end of a round.
inline constexpr auto limitTitle = "Tournament Buy-in Limit";
inline constexpr auto limitMessage =
    "You've reached the buy-in limit for this tournament. Please try one of our other games!";

bool HasStarted(const ActiveTournamentDataModel& tournament);
TimeSpan TimeUntil(int64_t epoch);
/// "05:07:09".
std::string ClockText(TimeSpan span);

/// Also where some cash cannot be read: it may be the largest.
bool PaysCash(const Prizes& prizes);
/// None where a row's cash or count of winners cannot be read, or the pool passes what a float holds.
std::optional<float> CashPool(const Prizes& prizes);
/// The places that the table pays; none where a row's count cannot be read.
std::optional<int64_t> Places(const Prizes& prizes);
/// Whether both prize tables and a growing pool's growth can be read whole: a tournament of one that cannot is not
/// offered.
bool ReadsWhole(const ActiveTournamentDataModel& tournament);
/// The row that pays a place, counted from 0; beyond the table, its last row.
PrizeDataModel PrizeAtPlace(const Prizes& prizes, int place);

/// A place to show: none where it cannot be read or is no place (0 while the player has none).
std::optional<int> Place(const Count<int>& rank);

/// The tournaments that the lobby shows, in its order.
std::vector<Tournament> ForLobby(std::vector<Tournament> tournaments);

/// The currencies that an entry costs, by their names on the wire. Ads are none.
std::vector<std::string> BuyTypes(const TournamentPrice& cost);

/// The prize on the front of a card.
struct Headline {
    std::string title;
    /// None leaves the value that the card shows.
    std::optional<std::string> value;
    float largestSize = 80;
    /// Cash and bingo cards have a lettering of their own.
    bool isMoney = false;
    /// The value is the growing pool, and so left empty here.
    bool grows = false;
};
/// None when no first-tier prize is of a kind that a headline names: the card keeps the one it shows.
std::optional<Headline> HeadlineOf(const ActiveTournamentDataModel& tournament);

} // namespace TournamentRules
