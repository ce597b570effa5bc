#pragma once

#include "slots/engine/SlotsConstants.h"

/// A reel whose result is known, but that is still turning.
struct TurningReel {
    bool hasBonus = false;
    bool hasScatter = false;
    bool hasInstantWin = false;
    /// The passes that it made while it waited for the result.
    int passesMade = 0;
};

using TurningReels = std::array<TurningReel, SlotsConstants::reelCount>;

/// How many more passes each reel makes: enough to stop from left to right, and more while a feature is in sight.
std::array<int, SlotsConstants::reelCount> ExtraPasses(const TurningReels& reels);

/// Follows the reels as they stop, and says which features can still be won.
class SuspenseTally {
public:
    /// A feature's symbol is celebrated only while three reels of it are within reach.
    struct Landing {
        bool bonus = false;
        bool scatter = false;
    };

    Landing Land(const TurningReel& reel);

    bool BonusWithinReach() const { return WithinReach(m_bonuses); }
    bool ScatterWithinReach() const { return WithinReach(m_scatters); }
    /// Whether the next reel could complete or improve a feature.
    bool IsNearWin() const;

private:
    bool WithinReach(int seen) const;

    int m_stopped = 0;
    int m_bonuses = 0;
    int m_scatters = 0;
    int m_instantWins = 0;
};

/// The reels that must show a Bonus, or a Scatter, to start its feature.
inline constexpr int reelsForFeature = 3;
