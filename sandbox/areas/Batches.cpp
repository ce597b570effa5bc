/*
 * Answers the batch routes, which gather what many areas know into one reply. Each reply starts
 * from a fixed skeleton, gains the player's own values where there are some, and then goes through
 * Filled so that the areas' hooks can add theirs. Login is the widest: it runs the login hooks,
 * then joins its own skeleton with the results of Active and PlayerData.
 */
#include "sandbox/Area.h"

// The replies that the other areas fill in. Each starts out whole but empty, so that it is valid without them.

namespace sandbox {
namespace {

// Some lists and objects here are JSON text inside a string, such as "[]" and "{}". Whoever fills
// those keys must store text too, as the collections area does.
constexpr auto emptyPlayerData = R"({
    "status": true, "facebookPhoto": "", "appleFullName": "", "appleEmail": "",
    "submittedEntriesList": "[]", "bingoTournamentData": [], "playerUnlockedSlotMachines": [],
    "furnitureCount": "{}", "furnitureHistory": "[]", "collectibles": "{}", "mysteryGifts": "[]",
    "dailyLogin": 1, "freeCoinsLobbyTimeRemaining": 0, "freeCoinsLobbySpeedUpShowIn": 0,
    "ShopTier": 0, "purchaseCount": 0, "avatar": 0, "pavatar": "",
    "interstitialAds": {"firstAdSeconds": 0, "newMachineAdSeconds": 0, "cooldownSeconds": 0, "numberSpins": 0,
                        "enabled": false},
    "bingoRewardedVideoTimeoutSeconds": 0, "bingoRewardedVideoWatchCost": [], "bingoRewardedVideoVipFactor": []
})";
constexpr auto emptyLogin = R"({"purchaseGet": {"products": [], "config": {}, "avatars": []}, "settingsGet": {}})";
constexpr auto emptyActive = R"({
    "sweeps": {"active": []}, "tournaments": {"active": [], "comingSoon": []},
    "bingo": {"active": [], "comingSoon": []}, "bingoTournaments": [], "broadcasts": {"active": [], "comingSoon": []}
})";
constexpr auto emptyBadges = R"({"inbox": 0, "gifts": 0, "featuredProducts": []})";
constexpr auto emptyHistory = R"({"tournaments": [], "bingo": [], "bingoTournaments": []})";
constexpr auto emptyWinners = R"({"sweeps": [], "tournaments": [], "bingo": [], "bingoTournaments": []})";

Json Filled(Composite composite, Player& player, Json reply) {
    return player.world->Areas().Filled(composite, player, std::move(reply));
}

Json PlayerData(Player& player) {
    const auto booster = [&](Booster kind) -> Json { return {{"factor", 2}, {"expires", player.BoosterExpiry(kind)}}; };
    // Read once, so that the three timers below hold the same moment.
    const std::string now = player.world->Now().ToIso8601();
    Json data = Json::parse(emptyPlayerData);
    // update replaces whole top-level keys, so it has to run before Filled, or it could overwrite
    // what the areas put there.
    data.update({{"playerCreated", player.created.ToIso8601()},
                 {"lastLoginDate", player.lastLogin.ToIso8601()},
                 {"freeSpinTimer", now},
                 {"freeCoinsLobbyTimer", now},
                 {"freeCoinsTimer", now},
                 {"player_level", player.level},
                 {"exp", player.exp},
                 {"playerExpNextLevel", ExperienceToLeave(player.level)},
                 {"playerTier", EnumName(player.GetTier())},
                 {"coins", player.coins},
                 {"diamond", player.diamonds},
                 {"biggest_win", player.biggestWin},
                 {"tutorialDone", player.tutorialDone},
                 {"furnitureFtue", player.veteran},
                 {"playerVIP", ToJson(player.vip)},
                 {"boosters",
                  {{"drop", booster(Booster::Drop)},
                   {"exp", booster(Booster::Experience)},
                   {"diamond", booster(Booster::Diamond)},
                   {"bingo", {{"autodaub", booster(Booster::AutoDaub)}}}}}});
    return Filled(Composite::PlayerData, player, std::move(data));
}

Json Active(Player& player) {
    Json data = Json::parse(emptyActive);
    // Adds to the skeleton's "bingo" object, leaving its "active" and "comingSoon" lists in place
    // for the hooks.
    data["bingo"]["cardLimits"] = {{"pCardCap", Player::ticketCap}};
    data["bingo"]["prizeCards"] = player.PrizeCards();
    return Filled(Composite::Active, player, std::move(data));
}

Json Login(Request& request) {
    Player& player = request.Caller();
    // Run before any of the reply is built, so that whatever the hooks change already shows in it.
    for (const auto& work : request.world.Areas().onLogin)
        work(player);
    Json data = Filled(Composite::Login, player, Json::parse(emptyLogin));
    // Active's keys land beside purchaseGet and settingsGet, at the top level of the data.
    data.update(Active(player));
    // Last, since filling in the rest can settle prizes.
    data["playerGet"] = {{"playerData", PlayerData(player)}};
    // Set after PlayerData has been built, so that the reply reports the previous login. Moved up,
    // it would always report this one.
    player.lastLogin = request.world.Now();
    return {{"data", data}};
}

// The handler keeps only the pointer, so `empty` must outlive it, as the string constants do. The
// text is parsed afresh for each request, so nothing filled in for one player carries over to the
// next.
Registry::Handler Batch(Composite composite, const char* empty) {
    return
        [=](Request& request) -> Json { return {{"data", Filled(composite, request.Caller(), Json::parse(empty))}}; };
}

} // namespace

SANDBOX_AREA(Batches) {
    area.Get("batch/login/{player}", Login);
    area.Get("batch/active/{player}", [](Request& request) -> Json { return {{"data", Active(request.Caller())}}; });
    area.Get("batch/badges/{player}", Batch(Composite::Badges, emptyBadges));
    area.Get("batch/playerhistory/{player}", Batch(Composite::PlayerHistory, emptyHistory));
    area.Get("batch/recentwinners/{player}", Batch(Composite::RecentWinners, emptyWinners));
}

} // namespace sandbox
