/*
 * Draws and grants what a spin gives besides coins: drops, experience, the pick game's cash and
 * the jackpot offer. DrawDrops only chooses, and GrantDrops hands over whatever Prize it is given,
 * so drops can also be chosen elsewhere. The other Grant functions and OfferJackpot change the
 * player and write the matching reply fields in one go, so calling one twice pays twice.
 * Randomness comes from the world's dice.
 */
#include "sandbox/areas/slots/SpinPrizes.h"

namespace sandbox::slots {
namespace {

constexpr double diamondChance = 0.06;
constexpr double entriesChance = 0.06;
constexpr double itemChance = 0.02;

// The holiday furniture, whose styles follow these, does not drop.
constexpr int furnitureStyles = 5;
constexpr int furniturePieces = 13;
constexpr int collections = 10;
constexpr int collectionSize = 5;

// Half the draws give a fifth of the category's most, a quarter two fifths and a quarter all of
// it: of 50, that is 10, 20 or 50. An unknown category makes `at` throw.
int DrawDollars(Chance& dice, int category) {
    return mostCash.at(category) * dice.Pick(std::array{1, 1, 2, 5}) / 5;
}

// Merges its two fields into the reply and leaves the others there alone.
void GrantCash(Player& player, int dollars, const std::string& source, Json& reply) {
    const Granted granted = Grant(player, {.cur1 = static_cast<double>(dollars)}, source);
    reply.update({{"prizeId", granted.prizeId}, {"conversionInfo", granted.conversionInfo}});
}

} // namespace

Prize DrawDrops(Player& player) {
    Chance& dice = player.world->Dice();
    const auto upTo = [&dice](int most) { return static_cast<int>(dice.Between(1, most)); };
    const int luck = player.BoostFactor(Booster::Drop);
    Prize drops;
    // The diamond booster raises the amount and not the chance; the drop booster does the reverse
    // for entries and items.
    if (dice.Happens(diamondChance)) drops.cur4 = int64_t{upTo(3)} * player.BoostFactor(Booster::Diamond);
    if (dice.Happens(entriesChance * luck)) drops.cur2 = upTo(5);
    // The collectible has a roll of its own, which also follows a failed furniture roll. One spin
    // thus drops one item at most.
    if (player.level >= designHomeLevel && dice.Happens(itemChance * luck))
        drops.cur10 = {Item::Furniture(upTo(furnitureStyles) - 1, upTo(furniturePieces) - 1)};
    else if (dice.Happens(itemChance * luck))
        drops.cur10 = {Item::Collectible(upTo(collections) - 1, upTo(collectionSize) - 1)};
    return drops;
}

void GrantDrops(Player& player, const Prize& drops, Json& data) {
    data["droppedDiamonds"] = drops.cur4;
    data["submittedEntriesList"] = Grant(player, drops, "Slots").submittedEntriesList;
    // Without an item neither key is written.
    for (const Item& item : drops.cur10)
        data[item.type == "FURNITURE" ? "furniture" : "collection"] = {{"type", item.cType}, {"index", item.cIndex}};
}

void GrantExperience(Player& player, int64_t bet, Json& data) {
    if (const std::optional<LevelUp> levelUp = AddExperience(player, ExperienceForBet(player, bet)))
        data.update({{"levelUpRewards", levelUp->Rewards()},
                     {"levelUpFreeBoosters", levelUp->freeBoosters},
                     {"mysteryBoxData", levelUp->mysteryBox},
                     {"levelUpCoinsDoubleRV", true}});
    // Read after the experience was added, so the reply shows the new standing.
    data.update(ExperienceOf(player));
}

// Only cash is granted here. Coins are merely reported, since SpinResult::Coins already counts
// them.
Json GrantPickGame(Player& player, const PickGame& game, int category) {
    // Categories past the table show 0 dollars, where DrawDollars would throw.
    const int dollars = category < categoryCount ? DrawDollars(player.world->Dice(), category) : 0;
    const int64_t value = game.winsCash ? dollars : game.coins;
    Json data = {{"prizeType", game.winsCash ? "cur1" : "cur3"},
                 {"prizeValue", value},
                 {"totalPrize", value},
                 {"showType", "CASH"},
                 {"showValue", dollars},
                 {"multiplier", game.multiplier}};
    for (const int score : game.picks)
        data["prizeSequence"].push_back({{"cur1", score == 0 ? 1 : 0}, {"cur3", score}});
    if (game.winsCash) GrantCash(player, dollars, "Slots bonus game", data);
    return data;
}

std::string DrawJackpotType(Chance& dice) {
    return dice.Pick(std::array{"CASH", "CASH", "CASH", "VIP", "BINGO_P_CARD"});
}

Json OfferJackpot(Player& player, const std::string& type, int category, bool isWon) {
    Chance& dice = player.world->Dice();
    const int value = type == "CASH" ? DrawDollars(dice, category) : dice.Pick(std::array{1, 3, 7});
    Json data = {{"jackpotShowType", type}, {"jackpotShowValue", value}};
    // The offer is drawn on a losing spin too, because the symbols show it. A win grants the very
    // value that was shown.
    if (!isWon) return data;

    if (type == "CASH") {
        data["cur1"] = value;
        GrantCash(player, value, "Slots jackpot", data);
        return data;
    }
    // Any type other than CASH and VIP is paid in tickets.
    const Prize prize{.cur10 = type == "VIP" ? std::vector{Item::Vip(static_cast<Metal>(category), value)}
                                             : Item::Tickets(value)};
    const Granted granted = Grant(player, prize, "Slots jackpot");
    data["cur10"] = ToJson(prize.cur10);
    if (type == "VIP") data["vipFulfillmentResult"] = ValuesAfter(player, prize, granted);
    return data;
}

} // namespace sandbox::slots
