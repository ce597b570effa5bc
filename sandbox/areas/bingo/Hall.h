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
    /// By room code: the start of the latest round that a schedule opened.
    std::map<std::string, int64_t> scheduled;
    JSON_FIELDS(roundsClosed, running, ended, scheduled)
};

/// What a test has ordered for the next round to be joined. See docs/sandbox.md.
struct StagedRound {
    static constexpr auto storedAs = "stagedBingo";

    int luckyCards = 0;
    std::vector<int> balls;
    std::optional<int> ballSeconds;
    /// From the first player's join to the start.
    std::optional<int> countdownSeconds;
    std::optional<std::vector<int>> rivalCalls;
    std::optional<Prize> moneyball;
    std::optional<std::vector<HotSquare>> hotSquares;
    JSON_FIELDS(luckyCards, balls, ballSeconds, countdownSeconds, rivalCalls, moneyball, hotSquares)
};

/// The round that someone who joins this room now will play.
std::string OpenRoundId(World& world, const Room& room);
/// The running round of this room that the player has cards in, or null.
Round* RoundInPlay(Player& player, const Room& room);
/// Opens the room's open round, to draw its first ball some seconds after `startsAt`.
Round& BeginRound(World& world, const Room& room, int64_t startsAt, int largestMoneyball);
/// Starts on-demand rooms' countdowns. A staged round may change the entry of the round's first player.
Round& BeginRoundFor(World& world, const Room& room, Entry& first, int largestMoneyball);
void StageFirstEntry(World& world, Round& round, Entry& first);

} // namespace sandbox::bingo
