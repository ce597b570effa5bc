#pragma once

#include "core/Model.h"
#include "sandbox/areas/slots/Reels.h"
#include "sandbox/world/Chance.h"

namespace sandbox::slots {

inline constexpr int collectTarget = 20;

/// What a machine remembers of a player between spins.
struct Seat {
    int freeSpins = 0;
    int64_t freeSpinBet = 0;
    int freeSpinCategory = 0;
    /// Each is reel * 3 + row.
    std::vector<int> stickyCells;
    int collected = 0;
    int64_t pot = 0;
    JSON_FIELDS(freeSpins, freeSpinBet, freeSpinCategory, stickyCells, collected, pot)
};

/// Where the reels stop, and what they show once wilds have been converted.
struct Stop {
    Window shown;
    Window paid;
    /// Of the pick game, should the window start one.
    bool picksCash = false;
};

struct PickGame {
    /// Each is a score, or 0 for a cash symbol.
    std::vector<int> picks;
    int multiplier = 1;
    bool winsCash = false;
    int64_t coins = 0;
};

struct SpinResult {
    Stop stop;
    int64_t lineWin = 0;
    std::optional<Symbol> jackpot;
    std::optional<PickGame> pickGame;
    int64_t potGrowth = 0;
    int64_t potWon = 0;

    int64_t Coins() const { return lineWin + potWon + (pickGame ? pickGame->coins : 0); }
};

/// `forPrizes` is false in tournaments, which pay nothing but their own credits.
Stop DrawStop(const Machine& machine, bool forPrizes, Chance& dice);

/// Pays a stop and moves the seat on. It is a free spin if the seat has one left.
SpinResult Settle(const Machine& machine, Seat& seat, Stop stop, int64_t bet, bool forPrizes, Chance& dice);

} // namespace sandbox::slots
