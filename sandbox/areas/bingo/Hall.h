#pragma once

#include "sandbox/areas/bingo/Rooms.h"
#include "sandbox/areas/bingo/Round.h"

namespace sandbox::bingo {

/// Which rounds there are.
struct Hall {
    static constexpr auto storedAs = "bingoHall";

    /// By room code: how many of its rounds have closed their doors.
    std::map<std::string, int> roundsClosed;
    std::vector<std::string> running;
    /// With the time at which each may be forgotten.
    std::map<std::string, int64_t> ended;
    JSON_FIELDS(roundsClosed, running, ended)
};

/// What a test has ordered for the next round to be joined. See docs/sandbox.md.
struct StagedRound {
    static constexpr auto storedAs = "stagedBingo";

    int luckyCards = 0;
    std::vector<int> balls;
    std::optional<int> ballSeconds;
    std::optional<std::vector<int>> rivalCalls;
    std::optional<Prize> moneyball;
    std::optional<std::vector<HotSquare>> hotSquares;
    JSON_FIELDS(luckyCards, balls, ballSeconds, rivalCalls, moneyball, hotSquares)
};

/// The round that someone who joins this room now will play.
std::string OpenRoundId(World& world, const Room& room);
/// The running round of this room that the player has cards in, or null.
Round* RoundInPlay(Player& player, const Room& room);
/// Starts the countdown of the room's open round for its first player, whose entry a staged round may change.
Round& BeginRound(World& world, const Room& room, Entry& first, int largestMoneyball);

} // namespace sandbox::bingo
