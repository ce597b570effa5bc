/*
 * Hands a prize to a player and reports how the player stands afterwards. Grant adds the
 * currencies and the items handled here, then the experience, and last passes one shared record to
 * each registered handler. ValuesAfter reads the player's present state, so it belongs after
 * Grant.
 */
#include "sandbox/players/Prize.h"

#include "sandbox/world/Registry.h"

namespace sandbox {
namespace {

// Other types are left to the handlers that Grant calls. Cards are not held to `ticketCap`.
void GrantItem(Player& player, const Item& item) {
    if (item.type == "VIP") player.ExtendVip(item.GetMetal(), item.Duration());
    if (item.type == "BOOSTER") player.ExtendBooster(item.booster, item.Duration());
    if (item.type == "BINGO_P_CARD") ++player.tickets;
    if (item.type == "BINGO_S_CARD") ++player.showtimeCards;
}

Json BoostersOf(const Player& player) {
    const auto state = [&](Booster booster) -> Json {
        // The factor is 2 even for a booster that is not running; `enabled` tells whether it
        // applies.
        return {
            {"factor", 2}, {"enabled", player.BoostFactor(booster) > 1}, {"expires", player.BoosterExpiry(booster)}};
    };
    return {{"drop", state(Booster::Drop)},
            {"exp", state(Booster::Experience)},
            {"diamond", state(Booster::Diamond)},
            {"bingo", {{"autoDaub", state(Booster::AutoDaub)}}}};
}

} // namespace

Granted Grant(Player& player, const Prize& prize, std::string source) {
    Granted granted{.source = std::move(source)};
    player.coins += prize.cur3;
    player.diamonds += prize.cur4;
    for (const Item& item : prize.cur10)
        GrantItem(player, item);
    if (prize.xp > 0) granted.levelUp = AddExperience(player, prize.xp);
    // Last, so that a handler finds the balances paid and `levelUp` filled in.
    for (const auto& handOver : player.world->Areas().onGrant)
        handOver(player, prize, granted);
    return granted;
}

Json ValuesAfter(const Player& player, const Prize& prize, const Granted& granted) {
    Json values = {{"status", true}, {"cur3", player.coins}, {"cur4", player.diamonds}};
    values.update(BoostersOf(player));
    if (std::ranges::count(prize.cur10, "VIP", &Item::type) == 0) return values;
    values["playerVip"] = ToJson(player.vip);
    values["boosters"] = BoostersOf(player);
    values["briefcaseAwardList"] = granted.briefcaseAwardList;
    return values;
}

} // namespace sandbox
