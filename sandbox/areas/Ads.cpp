/*
 * Pays players for watching the shop's video and tells the app when interstitials may be shown.
 * The timing is kept for each player in AdRules: the new-player hook sets its start, a staged
 * order can change it, and FillInterstitials reads it whenever player data is built.
 */
#include "sandbox/Area.h"

namespace sandbox {
namespace {

constexpr int64_t videoCoinsPerLevel = 5'000;
constexpr int64_t leastVideoCoins = 50'000;

struct AdRules {
    static constexpr auto storedAs = "adRules";

    /// A player's first hour is free of interstitials.
    DateTime interstitialsFrom;
    int firstAdSeconds = 600;
    int newMachineAdSeconds = 120;
    int cooldownSeconds = 180;
    JSON_FIELDS(interstitialsFrom, firstAdSeconds, newMachineAdSeconds, cooldownSeconds)
};

void FillInterstitials(Player& player, Json& data) {
    const AdRules& rules = player.State<AdRules>();
    // Merged into the existing object, so that keys not named here, such as numberSpins, stay.
    data["interstitialAds"].update({{"firstAdSeconds", rules.firstAdSeconds},
                                    {"newMachineAdSeconds", rules.newMachineAdSeconds},
                                    {"cooldownSeconds", rules.cooldownSeconds},
                                    {"enabled", !player.IsVip() && player.world->Now() >= rules.interstitialsFrom}});
}

Json PayForShopVideo(Request& request) {
    Player& player = request.Caller();
    // The floor holds up to level 10, where 5,000 * 10 is 50,000; level 12 earns 60,000. The VIP
    // multiplier comes after the floor.
    const int64_t coins = std::max(leastVideoCoins, videoCoinsPerLevel * player.level) * player.VipMultiplier();
    OfferVideoReward(player, "SHOP_COINS", {.cur3 = coins});
    Json reply = ClaimVideoReward(player, "SHOP_COINS");
    reply["data"]["vip"] = player.VipReward();
    return reply;
}

} // namespace

SANDBOX_AREA(Ads) {
    area.Post("rewardedvideo/{player}/SHOP_COINS", PayForShopVideo);
    area.Fill(Composite::PlayerData, FillInterstitials);
    area.OnNewPlayer(
        [](Player& player) { player.State<AdRules>().interstitialsFrom = player.world->Now().AddHours(1); });
    area.OnStage("interstitials", [](World& world, const Json& order) {
        AdRules& rules = world.CurrentPlayer().State<AdRules>();
        // Set before the order is read, so that a start time given in the order wins.
        rules.interstitialsFrom = world.Now();
        ReadJson(order, rules);
    });
}

} // namespace sandbox
