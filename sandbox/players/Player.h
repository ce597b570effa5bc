#pragma once

#include "sandbox/world/World.h"

namespace sandbox {

enum class Metal { NONE = -1, BASE, BRONZE, SILVER, GOLD };
/// Numbered as in a prize's items.
enum class Booster { Experience, Drop, Diamond, AutoDaub };
enum class Tier { standard, highLimit, highRoller };

struct VipPeriod {
    Metal metal = Metal::NONE;
    int64_t startEpoch = 0;
    int64_t endEpoch = 0;
    JSON_FIELDS(metal, startEpoch, endEpoch)
};

/// What every area knows of a player. What only one area needs goes in a document of its own: see `State`.
struct Player {
    static constexpr auto storedAs = "player";
    /// The most golden tickets that can be bought. Those that are won may go beyond it.
    static constexpr int ticketCap = 100;

    static Player Starting(World& world, const std::string& id, bool veteran);

    /// This player's document of that type.
    template <Document T>
    T& State() const {
        return world->State<T>(id, id);
    }

    /// These refuse the request with `errorCode` when the player has too little.
    void SpendCoins(int64_t amount, const std::string& errorCode = "PLAYER_NO_COINS");
    void SpendDiamonds(int64_t amount, const std::string& errorCode = "PLAYER_NO_DIAMONDS");
    void SpendTickets(int64_t amount, const std::string& errorCode = "PLAYER_NO_TICKETS");

    Tier GetTier() const;
    /// NONE unless the membership is running.
    Metal VipMetal() const;
    bool IsVip() const { return VipMetal() != Metal::NONE; }
    /// What bonuses are multiplied by: 1 up to BASE, then 2, 3 and 4.
    int VipMultiplier() const;
    /// Adds to a running membership, keeping the better metal. From BRONZE up, boosters come with it.
    void ExtendVip(Metal metal, TimeSpan span);

    /// Unix milliseconds; 0 for never.
    int64_t BoosterExpiry(Booster booster) const;
    /// 2 while it runs, else 1.
    int BoostFactor(Booster booster) const;
    void ExtendBooster(Booster booster, TimeSpan span);

    /// The `prizeCards` of bingo and tournament replies.
    Json PrizeCards() const;
    /// The `vip` of a bonus reply; null for a player who is none.
    Json VipReward() const;

    World* world = nullptr;

    std::string id;
    std::string name = "Guest";
    std::string photo;
    bool veteran = false;
    bool tutorialDone = false;
    DateTime created;
    /// While the login batch is filled in, still the login before it.
    DateTime lastLogin;

    int level = 1;
    /// Within the level.
    int64_t exp = 0;
    int64_t coins = 0;
    int64_t diamonds = 0;
    /// Golden tickets, "BINGO_P_CARD".
    int64_t tickets = 0;
    /// "BINGO_S_CARD".
    int64_t showtimeCards = 0;
    int64_t biggestWin = 0;
    VipPeriod vip;
    std::map<Booster, int64_t> boosterExpiries;

    JSON_FIELDS(id, name, photo, veteran, tutorialDone, created, lastLogin, level, exp, coins, diamonds, tickets,
                showtimeCards, biggestWin, vip, boosterExpiries)
};

} // namespace sandbox
