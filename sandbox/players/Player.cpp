/*
 * Keeps a player's balances, membership and boosters. Memberships and boosters are stored as end
 * times and compared with the world's clock at each question, so nothing has to switch them off.
 * The tier, the multiplier and the replies are worked out from the stored fields when asked for.
 */
#include "sandbox/players/Player.h"

#include "sandbox/players/Levels.h"
#include "sandbox/world/Refusal.h"

namespace sandbox {
namespace {

// Both tests come before the subtraction, so a refusal leaves the balance as it was. The whole
// balance may be spent; a negative amount would add to it and is refused.
void Spend(int64_t& balance, int64_t amount, const std::string& errorCode) {
    if (amount < 0 || amount > balance) throw Refusal(errorCode);
    balance -= amount;
}

} // namespace

Player Player::Starting(World& world, const std::string& id, bool veteran) {
    Player player{.world = &world, .id = id, .created = world.Now(), .lastLogin = world.Now()};
    player.coins = 1'000'000;
    player.diamonds = 50;
    if (!veteran) return player;

    player.veteran = player.tutorialDone = true;
    player.created = world.Now().AddDays(-200);
    player.level = 60;
    player.exp = ExperienceToLeave(player.level) / 3;
    player.coins = 250'000'000;
    player.diamonds = 5'000;
    player.tickets = 12;
    player.biggestWin = 18'500'000;
    return player;
}

void Player::SpendCoins(int64_t amount, const std::string& errorCode) {
    Spend(coins, amount, errorCode);
}

void Player::SpendDiamonds(int64_t amount, const std::string& errorCode) {
    Spend(diamonds, amount, errorCode);
}

void Player::SpendTickets(int64_t amount, const std::string& errorCode) {
    Spend(tickets, amount, errorCode);
}

Tier Player::GetTier() const {
    return TierAt(level);
}

Metal Player::VipMetal() const {
    return vip.endEpoch >= world->NowMilliseconds() ? vip.metal : Metal::NONE;
}

int Player::VipMultiplier() const {
    return std::max(1, static_cast<int>(VipMetal()) + 1);
}

void Player::ExtendVip(Metal metal, TimeSpan span) {
    // A lapsed membership starts afresh from now. Its old end would swallow part of the span, and
    // its old metal could win the comparison below.
    if (!IsVip()) vip = {metal, world->NowMilliseconds(), world->NowMilliseconds()};
    vip.metal = std::max(vip.metal, metal);
    vip.endEpoch += span.TotalMilliseconds();
    // The metal being added decides, not the one held: BASE days for a GOLD member bring no
    // boosters.
    if (metal < Metal::BRONZE) return;
    for (const Booster booster : {Booster::Experience, Booster::Drop, Booster::Diamond})
        ExtendBooster(booster, span);
}

int64_t Player::BoosterExpiry(Booster booster) const {
    return boosterExpiries.contains(booster) ? boosterExpiries.at(booster) : 0;
}

int Player::BoostFactor(Booster booster) const {
    return BoosterExpiry(booster) > world->NowMilliseconds() ? 2 : 1;
}

void Player::ExtendBooster(Booster booster, TimeSpan span) {
    // With two hours left, three more end five hours from now. A lapsed booster counts from now,
    // not from its old expiry.
    boosterExpiries[booster] = std::max(BoosterExpiry(booster), world->NowMilliseconds()) + span.TotalMilliseconds();
}

Json Player::PrizeCards() const {
    return {{{"cardType", "BINGO_P_CARD"}, {"numCards", tickets}},
            {{"cardType", "BINGO_S_CARD"}, {"numCards", showtimeCards}}};
}

Json Player::VipReward() const {
    if (!IsVip()) return nullptr;
    return {{"vipMetal", ToJson(VipMetal())}, {"vipMultiplier", "x" + std::to_string(VipMultiplier())}};
}

} // namespace sandbox
