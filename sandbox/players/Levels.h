#pragma once

#include "sandbox/players/Player.h"

namespace sandbox {

/// What reaching one or more levels gave. All of it is already in the player's balances.
struct LevelUp {
    int64_t coins = 0;
    int64_t diamonds = 0;
    int newLevel = 0;
    /// Only when it changed.
    std::optional<Tier> newTier;
    /// `levelUpFreeBoosters`, or null.
    Json freeBoosters;
    /// `mysteryBoxData`, or null. Filled in by the area that has the gifts.
    Json mysteryBox;

    /// `levelUpRewards`. The coins can be doubled at the video placement "LEVEL_UP_DOUBLE".
    Json Rewards() const;
};

/// `playerExpNextLevel`.
int64_t ExperienceToLeave(int level);
/// What staking these coins earns, the booster included.
int64_t ExperienceForBet(const Player& player, int64_t bet);
Tier TierAt(int level);

/// Adds exactly `amount`, and pays for each level reached.
std::optional<LevelUp> AddExperience(Player& player, int64_t amount);
/// {playerLevel, playerExp, playerExpNextLevel}
Json ExperienceOf(const Player& player);

} // namespace sandbox
