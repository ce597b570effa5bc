/*
 * Turns experience into levels and pays for each one. AddExperience repeats ReachNextLevel until
 * what is left no longer covers the current level, and gathers all the gains in one LevelUp.
 * `player.exp` is therefore progress within the level, not a lifetime total.
 */
#include "sandbox/players/Levels.h"

#include "sandbox/players/Claims.h"
#include "sandbox/world/Registry.h"

namespace sandbox {
namespace {

constexpr int highLimitLevel = 20;
constexpr int highRollerLevel = 50;
constexpr int64_t coinsPerLevel = 25'000;
constexpr int64_t mostCoinsForALevel = 5'000'000;
constexpr int levelsBetweenFreeBoosters = 4;
constexpr int freeBoosterHours = 1;

/// The app sends no request for it, so it runs from the moment it is offered.
void GiveFreeBooster(Player& player, LevelUp& levelUp) {
    constexpr std::array keys{"exp", "drop", "diamond"};
    // Levels 4, 8 and 12 give turns 0, 1 and 2, and 16 starts over. The turn is also cast to a
    // Booster, so the keys must keep that enum's order.
    const size_t turn = (player.level / levelsBetweenFreeBoosters - 1) % keys.size();
    player.ExtendBooster(static_cast<Booster>(turn), TimeSpan::FromHours(freeBoosterHours));
    levelUp.freeBoosters = {{keys[turn], {{"level", player.level}, {"boostDurationHours", freeBoosterHours}}}};
}

void ReachNextLevel(Player& player, LevelUp& levelUp) {
    // Must precede the increment, since the price is that of the level being left. Any surplus
    // carries over.
    player.exp -= ExperienceToLeave(player.level);
    levelUp.newLevel = ++player.level;
    if (TierAt(player.level) != TierAt(player.level - 1)) levelUp.newTier = player.GetTier();

    // The cap, reached at level 200, applies before the VIP multiplier, so the payout can exceed
    // it.
    const int64_t coins = std::min(coinsPerLevel * player.level, mostCoinsForALevel) * player.VipMultiplier();
    const int64_t diamonds = 5 + player.level / 2;
    player.coins += coins;
    player.diamonds += diamonds;
    levelUp.coins += coins;
    levelUp.diamonds += diamonds;

    // The app shows one booster at most.
    if (player.level % levelsBetweenFreeBoosters == 0 && levelUp.freeBoosters.is_null())
        GiveFreeBooster(player, levelUp);
    for (const auto& celebrate : player.world->Areas().onLevelUp)
        celebrate(player, levelUp);
}

} // namespace

Json LevelUp::Rewards() const {
    return {{"cur3", coins},
            {"cur4", diamonds},
            {"doubleRewards", true},
            {"newLevel", newLevel},
            {"nextPlayerTier", newTier ? EnumName(*newTier) : ""}};
}

// Level 1 takes 10 * 1 * 4 = 40 and level 2 takes 100.
int64_t ExperienceToLeave(int level) {
    return int64_t{10} * level * (level + 3);
}

int64_t ExperienceForBet(const Player& player, int64_t bet) {
    // By the root, so that high stakes level faster without racing through the levels.
    const int64_t earned = std::llround(std::sqrt(static_cast<double>(bet)) / 8);
    // Even the smallest bet earns 1 before the boost. A bet of 10,000 earns 100 / 8, rounded to
    // 13.
    return std::max<int64_t>(earned, 1) * player.BoostFactor(Booster::Experience);
}

Tier TierAt(int level) {
    if (level >= highRollerLevel) return Tier::highRoller;
    return level >= highLimitLevel ? Tier::highLimit : Tier::standard;
}

std::optional<LevelUp> AddExperience(Player& player, int64_t amount) {
    player.exp += amount;
    if (player.exp < ExperienceToLeave(player.level)) return std::nullopt;
    LevelUp levelUp;
    while (player.exp >= ExperienceToLeave(player.level))
        ReachNextLevel(player, levelUp);
    // Made after the loop, so that one video doubles the coins of all the levels just gained.
    OfferVideoReward(player, "LEVEL_UP_DOUBLE", {.cur3 = levelUp.coins});
    return levelUp;
}

Json ExperienceOf(const Player& player) {
    return {{"playerLevel", player.level},
            {"playerExp", player.exp},
            {"playerExpNextLevel", ExperienceToLeave(player.level)}};
}

} // namespace sandbox
