/*
 * Keeps an album of collectible items and trades a complete set for a prize. Items come in through
 * the grant hook, a veteran's starting album or a staged order. Exchange finds the set, and
 * TakeSet removes one of each item and grants the reward. The app sees the same album text in the
 * list, the exchange reply and the player data.
 */
#include "sandbox/Area.h"

namespace sandbox {
namespace {

// The order matters: an item's cType is cast to this type, and the position also sets the reward.
enum class Set { Cards, Chips, Rings, Drinks, Stones, Trophy, Slots, Sculptures, Paintings, Vases };
constexpr int itemsInASet = 5;

struct Album {
    static constexpr auto storedAs = "album";
    std::map<Set, std::map<int, int>> counts;
    JSON_FIELDS(counts)

    bool IsComplete(Set set) {
        // Looking up with [] adds missing items with a count of 0, which is why this method is not
        // const.
        return std::ranges::all_of(std::views::iota(0, itemsInASet), [&](int item) { return counts[set][item] > 0; });
    }
    /// As the app wants it: JSON inside a string.
    std::string Text() const { return ToJsonText(counts); }
};

/// Later sets pay more, and every third one has golden tickets in place of entries.
Prize RewardFor(Set set) {
    // Chips has rank 2 and gives 500,000 cur3, 20 cur4 and 10 cur2. Rings has rank 3 and gives
    // 750,000, 30 and Item::Tickets(1), with no cur2.
    const int rank = static_cast<int>(set) + 1;
    Prize prize{.cur3 = int64_t{250'000} * rank, .cur4 = int64_t{10} * rank};
    if (rank % 3 == 0)
        prize.cur10 = Item::Tickets(rank / 3);
    else
        prize.cur2 = 5 * rank;
    return prize;
}

Json List(Request& request) {
    Json config = {{"type", Json::array()}, {"reward", Json::array()}};
    for (const Set set : EnumValues<Set>()) {
        config["type"].push_back(EnumName(set));
        config["reward"].push_back(ToJson(RewardFor(set)));
    }
    return {{"collectibles", request.Caller().State<Album>().Text()}, {"configData", config}};
}

Json TakeSet(Player& player, Set set) {
    Album& album = player.State<Album>();
    if (!album.IsComplete(set)) throw Refusal("COLLECTION_NOT_COMPLETE");
    // IsComplete has just shown that all five items are above 0, so taking one of each leaves none
    // of them negative. Spares stay for another exchange.
    for (auto& [item, count] : album.counts[set])
        --count;

    const Prize prize = RewardFor(set);
    Json data = ToJson(prize);
    data["submittedEntriesList"] = Grant(player, prize, "Collection").submittedEntriesList;
    return {{"prizeData", {{"prizeType", "cur3"}, {"prizeValue", prize.cur3}, {"totalPrize", prize.cur3}}},
            {"data", data},
            {"playerCasinoData", {{"collectibles", album.Text()}}}};
}

Json Exchange(Request& request) {
    const auto set = ParseEnum<Set>(request.Value("set"));
    if (!set) throw Refusal("COLLECTION_NOT_FOUND");
    return TakeSet(request.Caller(), *set);
}

void KeepCollectibles(Player& player, const Prize& prize, Granted&) {
    for (const Item& item : prize.cur10) {
        // Checked before the cast and the count, so an item outside the known sets and positions
        // is passed over without an error.
        const bool exists = item.cType >= 0 && item.cType < std::ssize(EnumMembers<Set>()) && item.cIndex >= 0 &&
                            item.cIndex < itemsInASet;
        if (item.type == "COLLECTIBLE" && exists)
            ++player.State<Album>().counts[static_cast<Set>(item.cType)][item.cIndex];
    }
}

/// A veteran has the first set complete, and some of each other.
void StartAlbum(Player& player) {
    if (!player.veteran) return;
    // Cards gets 1, 2, 1, 2, 1. Chips gets 1, 2, 3, 0, 1: five numbers in a row modulo 4 always
    // include a 0, so each set but Cards lacks an item.
    for (const Set set : EnumValues<Set>())
        for (int item = 0; item < itemsInASet; ++item)
            player.State<Album>().counts[set][item] =
                set == Set::Cards ? 1 + item % 2 : (static_cast<int>(set) + item) % 4;
}

} // namespace

SANDBOX_AREA(Collections) {
    area.Get("player/{player}?category=collections", List);
    area.Post("collectibles/{player}/{set}", Exchange);
    area.OnGrant(KeepCollectibles);
    area.OnNewPlayer(StartAlbum);
    area.Fill(Composite::PlayerData,
              [](Player& player, Json& data) { data["collectibles"] = player.State<Album>().Text(); });
    // {"Rings": {"0": 2, "4": 1}} becomes the whole inventory.
    area.OnStage("collectibles",
                 [](World& world, const Json& order) { ReadJson(order, world.CurrentPlayer().State<Album>().counts); });
}

} // namespace sandbox
