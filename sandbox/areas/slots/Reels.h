#pragma once

#include "sandbox/areas/slots/Machines.h"

#include <optional>
#include <span>

namespace sandbox::slots {

enum class Symbol {
    Diamond,
    Seven,
    Star,
    Lemon,
    Apple,
    A,
    K,
    Q,
    J,
    Ten,
    Bonus,
    Wild,
    Scatter,
    Mega = 14,
    Major,
    Minor
};

inline constexpr int reelCount = 5;
inline constexpr int rowCount = 3;

/// Reel by reel, top first.
using Window = std::array<std::array<Symbol, rowCount>, reelCount>;
/// The row on each reel.
using Line = std::array<int, reelCount>;

struct Pay {
    Symbol symbol;
    /// In line bets, for runs of two to five.
    std::array<int64_t, 4> amounts;
};

/// The mathematics that the machines of one mechanic share.
struct ReelSet {
    std::array<std::vector<Symbol>, reelCount> strips;
    std::vector<Pay> pays;
};

const ReelSet& ReelSetOf(Mechanic mechanic);
std::span<const Line> LinesOf(const Machine& machine);

struct LineWins {
    int64_t lineBets = 0;
    /// The symbol of which a line holds five. It pays a prize, and no coins.
    std::optional<Symbol> jackpot;
};

LineWins PayLines(const Machine& machine, const Window& window);
int ReelsShowing(const Window& window, Symbol symbol);

constexpr bool IsJackpot(Symbol symbol) {
    return symbol >= Symbol::Mega;
}

} // namespace sandbox::slots
