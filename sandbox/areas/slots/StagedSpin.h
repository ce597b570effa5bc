#pragma once

#include "sandbox/areas/slots/Spin.h"
#include "sandbox/players/Prize.h"

namespace sandbox::slots {

/// A spin whose outcome a test has chosen. See docs/sandbox.md.
struct StagedSpin {
    enum class Kind { lose, lines, bigWin, bonus, cashBonus, freeSpins, jackpot, convert };

    Kind kind = Kind::lose;
    /// In place of the kind's own: five reels of three names, and the same after a conversion.
    std::vector<std::vector<Symbol>> window;
    std::vector<std::vector<Symbol>> converted;
    /// What the jackpot symbols offer.
    std::string jackpot = "CASH";
    /// Diamonds, entries, and a piece of furniture or a collectible.
    Prize drops;
    JSON_FIELDS(kind, window, converted, jackpot, drops)

    Stop ToStop() const;
};

std::optional<StagedSpin> TakeStagedSpin(Player& player);

} // namespace sandbox::slots
