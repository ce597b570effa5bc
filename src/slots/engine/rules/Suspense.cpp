/*
 * Decides how long the reels keep turning and which features remain possible as they stop.
 * ExtraPasses plans all the reels at once from the known results; SuspenseTally then follows them
 * one by one. A tally has no reset, so each spin needs a new one.
 */
#include "slots/engine/rules/Suspense.h"

using SlotsConstants::reelCount;

namespace {

constexpr int middleReel = 2;
constexpr int lastReel = reelCount - 1;
constexpr int promising = reelsForFeature - 1;
constexpr int lastReelSuspensePasses = 3;

} // namespace

// The running total never falls, so no reel gets fewer extra passes than the one to its left. With
// equal passesMade and a Bonus on the first two reels only, the result is 0, 1, 2, 3, 6: the last
// reel adds three for the feature in sight.
std::array<int, reelCount> ExtraPasses(const TurningReels& reels) {
    std::array<int, reelCount> passes{};
    int running = 0, bonuses = 0, scatters = 0, instantWins = 0;
    for (int index = 0; index < reelCount; ++index) {
        const TurningReel& reel = reels[index];
        // This reel made fewer passes than its left neighbour while waiting, so it gets one more.
        if (index > 0 && reels[index - 1].passesMade > reel.passesMade) ++running;
        const bool featureInSight = bonuses >= promising || scatters >= promising;
        if (index == lastReel && (featureInSight || instantWins >= promising)) running += lastReelSuspensePasses;
        passes[index] = running;

        if (index <= middleReel) {
            if (!reel.hasBonus && !reel.hasScatter && !featureInSight) continue;
            ++running;
        }
        bonuses += reel.hasBonus;
        scatters += reel.hasScatter;
        instantWins += reel.hasInstantWin;
    }
    return passes;
}

SuspenseTally::Landing SuspenseTally::Land(const TurningReel& reel) {
    // Reach is judged before this reel is counted as stopped. With two reels stopped and no Bonus,
    // 0 + 5 - 2 = 3 still suffices; with three stopped, 2 does not, and a Bonus is neither
    // celebrated nor counted.
    const Landing landing{reel.hasBonus && BonusWithinReach(), reel.hasScatter && ScatterWithinReach()};
    ++m_stopped;
    m_bonuses += landing.bonus;
    m_scatters += landing.scatter;
    m_instantWins += reel.hasInstantWin;
    return landing;
}

bool SuspenseTally::IsNearWin() const {
    // A jackpot needs its symbols on every reel, so one stopped reel without them rules it out.
    const bool jackpotInSight = m_instantWins >= promising && m_instantWins == m_stopped;
    return m_stopped < reelCount && (m_bonuses >= promising || m_scatters >= promising || jackpotInSight);
}

bool SuspenseTally::WithinReach(int seen) const {
    return seen + reelCount - m_stopped >= reelsForFeature;
}
