/*
 * Sells briefcases in three metals and opens those that come as gifts or inside other prizes.
 * Purchases, level-up gifts, owed gifts and granted items all lead to Open, which draws the
 * contents, grants them and returns them in the form the reply needs. A gift that finds its
 * level-up already carrying one is kept as a level in OwedGifts until the player claims it.
 */
#include "sandbox/Area.h"
#include "sandbox/areas/meta/Home.h"

namespace sandbox {
namespace {

struct Briefcase {
    const char* productId;
    int64_t coinPrice;
    int64_t diamondPrice;
    /// What it holds, on average.
    int64_t coins;
    int64_t diamonds;
    double holidayChance;
    /// From which a mystery gift is of this metal.
    int giftLevel;
};

// Bronze is paid for in coins, silver and gold in diamonds; the other price is zero. GiftMetal
// relies on the gift levels rising with the metal.
const std::map<Metal, Briefcase> briefcases{
    {Metal::BRONZE, {"briefcase-bronze", 2'000'000, 0, 400'000, 8, 0.05, 5}},
    {Metal::SILVER, {"briefcase-silver", 0, 50, 1'500'000, 16, 0.2, 10}},
    {Metal::GOLD, {"briefcase-gold", 0, 100, 4'000'000, 36, 0.4, 20}},
};

constexpr int levelsBetweenGifts = 5;
constexpr size_t collectionCount = 10;
constexpr size_t itemsInACollection = 5;

/// The levels whose gift did not travel with its level-up.
struct OwedGifts {
    static constexpr auto storedAs = "owedGifts";
    std::vector<int> levels;
    JSON_FIELDS(levels)
};

Json Amount(const char* category, int64_t value) {
    return {{"category", category}, {"type", 0}, {"index", 0}, {"value", value}};
}

/// Coins, a piece of furniture, and diamonds or a collectible. They are the player's at once.
Json Open(Player& player, Metal metal) {
    // A metal outside the three is brought to the nearest one, so that at() finds an entry.
    const Briefcase& briefcase = briefcases.at(std::clamp(metal, Metal::BRONZE, Metal::GOLD));
    Chance& dice = player.world->Dice();
    // The roll of 5 to 15 tenths gives half to one and a half times the listed amount. Multiplying
    // comes before the integer division: 1,500,000 * 7 / 10 is 1,050,000, and 8 diamonds * 7 / 10
    // is 5.
    Prize prize{.cur3 = briefcase.coins * dice.Between(5, 15) / 10,
                .cur10 = {DrawFurniture(dice, briefcase.holidayChance)}};
    if (dice.Happens(0.5))
        prize.cur4 = briefcase.diamonds * dice.Between(5, 15) / 10;
    else
        prize.cur10.push_back(Item::Collectible(static_cast<int>(dice.Below(collectionCount)),
                                                static_cast<int>(dice.Below(itemsInACollection))));
    // The prize holds no briefcase or VIP item, so OpenGranted finds nothing in it and opening
    // does not repeat itself.
    Grant(player, prize, "Briefcase");

    Json items = Json::array({Amount("cur3", prize.cur3)});
    for (const Item& item : prize.cur10)
        items.push_back(AsReward(item));
    if (prize.cur4 > 0) items.push_back(Amount("cur4", prize.cur4));
    return {{"status", true}, {"items", items}};
}

Json Buy(Player& player, Metal metal) {
    // Both prices are charged before Open, so a spend that throws leaves nothing drawn or granted.
    player.SpendCoins(briefcases.at(metal).coinPrice);
    player.SpendDiamonds(briefcases.at(metal).diamondPrice);
    return {{"data", Open(player, metal)}};
}

// Levels below 10 give bronze, 10 to 19 silver, and 20 upwards gold.
Metal GiftMetal(int level) {
    if (level >= briefcases.at(Metal::GOLD).giftLevel) return Metal::GOLD;
    return level >= briefcases.at(Metal::SILVER).giftLevel ? Metal::SILVER : Metal::BRONZE;
}

// Takes the most recently owed gift first. The metal follows from the level that earned it, not
// from the player's present level.
Json ClaimOwedGift(Request& request) {
    std::vector<int>& levels = request.Caller().State<OwedGifts>().levels;
    if (levels.empty()) throw Refusal("NO_MYSTERY_GIFT");
    const Metal metal = GiftMetal(levels.back());
    levels.pop_back();
    return {{"data", Open(request.Caller(), metal)}};
}

// When one level-up reaches both 10 and 15, the gift for 10 is opened into mysteryBox at once and
// 15 is pushed onto the owed levels.
void GiveMysteryGift(Player& player, LevelUp& levelUp) {
    if (player.level % levelsBetweenGifts != 0) return;
    // A level-up has room for one gift, however many levels it spans.
    if (!levelUp.mysteryBox.is_null()) return player.State<OwedGifts>().levels.push_back(player.level);
    levelUp.mysteryBox = {{"show", true},
                          {"config",
                           {{"bronzeLevel", briefcases.at(Metal::BRONZE).giftLevel},
                            {"silverLevel", briefcases.at(Metal::SILVER).giftLevel},
                            {"goldLevel", briefcases.at(Metal::GOLD).giftLevel}}},
                          {"box", Open(player, GiftMetal(player.level))}};
}

// A VIP item brings a briefcase from bronze upwards; a briefcase item is opened whatever its
// metal.
void OpenGranted(Player& player, const Prize& prize, Granted& granted) {
    for (const Item& item : prize.cur10)
        if (item.type == "BRIEFCASE" || (item.type == "VIP" && item.GetMetal() >= Metal::BRONZE))
            granted.briefcaseAwardList.push_back(Open(player, item.GetMetal()));
}

} // namespace

SANDBOX_AREA(Briefcases) {
    // The handler captures the metal by value because it runs long after this loop has ended.
    for (const auto& [metal, briefcase] : briefcases)
        area.Post(std::string("purchase/{player}/") + briefcase.productId,
                  [metal](Request& request) { return Buy(request.Caller(), metal); });
    area.Post("purchase/{player}/mystery-gift", ClaimOwedGift);
    area.OnGrant(OpenGranted);
    area.OnLevelUp(GiveMysteryGift);
    area.Fill(Composite::PlayerData,
              [](Player& player, Json& data) { data["mysteryGifts"] = ToJsonText(player.State<OwedGifts>().levels); });
    area.OnStage("mysteryGifts", [](World& world, const Json& order) {
        ReadJson(order, world.CurrentPlayer().State<OwedGifts>().levels);
    });
}

} // namespace sandbox
