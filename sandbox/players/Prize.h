#pragma once

#include "sandbox/players/Levels.h"

namespace sandbox {

/// A special item, as in `cur10` on the wire.
struct Item {
    static Item Vip(Metal metal, int days) { return {.type = "VIP", .metal = EnumName(metal), .days = days}; }
    static Item Boost(Booster booster, int hours) { return {.type = "BOOSTER", .booster = booster, .hours = hours}; }
    static Item Briefcase(Metal metal) { return {.type = "BRIEFCASE", .metal = EnumName(metal)}; }
    static Item Furniture(int style, int piece) { return {.type = "FURNITURE", .cType = style, .cIndex = piece}; }
    static Item Collectible(int set, int index) { return {.type = "COLLECTIBLE", .cType = set, .cIndex = index}; }
    static Item FreeSpins(int spins, int theme, int tier = 0) {
        return {.type = "FREE_SPIN", .spins = spins, .theme = theme, .tier = tier};
    }
    /// Cards come one to an item.
    static std::vector<Item> Tickets(size_t count) { return std::vector(count, Item{.type = "BINGO_P_CARD"}); }

    Metal GetMetal() const { return ParseEnum<Metal>(metal).value_or(Metal::BASE); }
    TimeSpan Duration() const { return days > 0 ? TimeSpan::FromDays(days) : TimeSpan::FromHours(hours); }

    std::string type;
    Booster booster = Booster::Experience;
    int hours = 0;
    std::string metal;
    int days = 0;
    int cType = 0;
    int cIndex = 0;
    int spins = 0;
    int theme = 0;
    int tier = 0;
    JSON_FIELDS(type, booster, hours, metal, days, cType, cIndex, spins, theme, tier)
};

/// Anything that can be won, in its form on the wire: `Prize{.cur3 = 5000, .cur10 = Item::Tickets(2)}`.
struct Prize {
    /// In a prize table: how many places get this row.
    int numWinners = 0;
    /// Dollars.
    double cur1 = 0;
    /// Sweepstakes entries.
    int cur2 = 0;
    /// Coins.
    int64_t cur3 = 0;
    /// Diamonds.
    int64_t cur4 = 0;
    /// Bingo tournament points.
    int cur5 = 0;
    std::vector<Item> cur10;
    int64_t xp = 0;
    /// In a prize table, in place of `numWinners`: the share of the ranked players who get this row.
    int percent = 0;
    JSON_FIELDS(numWinners, cur1, cur2, cur3, cur4, cur5, cur10, xp, percent)
};

/// What came of granting a prize. The members in JSON are filled in by the areas that own them.
struct Granted {
    /// What it was won in, for the inbox and the histories.
    std::string source;
    std::optional<LevelUp> levelUp;
    /// For cash.
    std::string prizeId;
    Json conversionInfo;
    /// For entries.
    Json submittedEntriesList = Json::array();
    /// For bingo tournament points.
    Json tournamentData = Json::array();
    /// For briefcases, those that come with VIP too: [{status, items}].
    Json briefcaseAwardList = Json::array();
};

/// The one way to give a player anything. Coins, diamonds, experience, VIP, boosters and cards are handed over here;
/// cash, entries, points and the other items by the areas that keep them (`Registry::OnGrant`).
Granted Grant(Player& player, const Prize& prize, std::string source = {});

/// `valuesAfterPurchase` and `vipFulfillmentResult`. It holds `playerVip` only if the prize held VIP.
Json ValuesAfter(const Player& player, const Prize& prize, const Granted& granted);

} // namespace sandbox
