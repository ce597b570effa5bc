/*
 * Lets players furnish rooms from the pieces they own, in return for coins and new pieces. Submit
 * checks the design's form, then Furnish checks ownership, uses up the pieces, stores the room and
 * grants the prize. Furniture in a grant, from here or elsewhere, enters the counts through
 * KeepFurniture. The piece drawing and the reward format at the end also serve other areas.
 */
#include "sandbox/areas/meta/Home.h"

#include "meta/home/FurnitureRules.h"
#include "sandbox/Area.h"

namespace sandbox {
namespace {

constexpr int64_t coinsPerPiece = 20'000;
constexpr int64_t coinsPerMatchingPiece = 15'000;
constexpr int64_t coinsForASet = 1'000'000;
constexpr int piecesPerGift = 4;
constexpr size_t roomsKept = 50;

/// The tutorial credits these in the app alone.
const FurnitureDesign starterPieces{{FurnitureClass::Carpet, FurnitureType::Designer},
                                    {FurnitureClass::Table, FurnitureType::Modern},
                                    {FurnitureClass::Chair, FurnitureType::Modern},
                                    {FurnitureClass::Sofa, FurnitureType::Modern}};

// The counts are indexed by style and then kind, while a piece in a design names its kind first
// and its style second.
struct Home {
    static constexpr auto storedAs = "home";
    FurnitureInventory counts;
    std::vector<FurnitureDesign> rooms;
    JSON_FIELDS(counts, rooms)

    bool CanFurnish(const FurnitureDesign& design) {
        // Until a first room is stored, the starter pieces pass as owned even with a count of
        // zero.
        return std::ranges::all_of(design, [this](const auto& piece) {
            return counts[piece.second][piece.first] > 0 ||
                   (rooms.empty() && std::ranges::count(starterPieces, piece) > 0);
        });
    }

    Json History() const {
        Json history = Json::array();
        for (const FurnitureDesign& room : rooms)
            history.push_back(DesignToJson(room));
        return history;
    }
};

// Five pieces of which three match earn 5 * 20,000 + 3 * 15,000 = 145,000 coins and one gift.
Prize PrizeFor(const FurnitureDesign& design, Chance& dice) {
    const auto [style, matching] = LeadingStyle(design);
    Prize prize{.cur3 = coinsPerPiece * std::ssize(design) + coinsPerMatchingPiece * matching};
    // A room with all furniture classes in one style adds 1,000,000 coins, or 3,000,000 for a
    // holiday style.
    if (matching == furnitureClassCount) prize.cur3 += coinsForASet * (IsHoliday(style) ? 3 : 1);
    // Integer division gives one gift for 4 to 7 pieces and a second at 8. With a holiday chance
    // of 0, gifts come from the permanent styles.
    for (int gift = 0; gift < std::ssize(design) / piecesPerGift; ++gift)
        prize.cur10.push_back(DrawFurniture(dice, 0));
    return prize;
}

Json Furnish(Player& player, const FurnitureDesign& design) {
    Home& home = player.State<Home>();
    // Checked before anything changes, so a refused design costs no pieces.
    if (!home.CanFurnish(design)) throw Refusal("FURNITURE_NOT_OWNED");
    // Stops at zero because starter pieces may be used in the first room without being in the
    // counts.
    for (const auto& [kind, style] : design)
        home.counts[style][kind] = std::max(0, home.counts[style][kind] - 1);
    home.rooms.push_back(design);
    // Rooms are stored oldest first, so the 51st pushes out the front one.
    if (home.rooms.size() > roomsKept) home.rooms.erase(home.rooms.begin());

    const Prize prize = PrizeFor(design, player.world->Dice());
    // Must come before the reply is built: the grant runs KeepFurniture, and so the counts sent
    // back already include the gifts.
    Grant(player, prize, "Home design");
    Json items = Json::array();
    for (const Item& item : prize.cur10)
        items.push_back(AsReward(item));
    return {{"data",
             {{"prizeType", "cur3"},
              {"prizeValue", prize.cur3},
              {"items", items},
              {"furnitureCount", ToJson(home.counts)},
              {"furnitureHistory", home.History()}}}};
}

Json Submit(Request& request) {
    Player& player = request.Caller();
    const auto design = FromJson<FurnitureDesign>(Member(request.body, "furnitureHistory"));
    const auto isKnown = [](const auto& piece) { return IsFurniture(piece.second, piece.first); };
    // Keeps unknown style and kind values from being used as indexes into the counts.
    if (std::ssize(design) < fewestPiecesInADesign || !std::ranges::all_of(design, isKnown))
        throw Refusal("INVALID_DESIGN");
    return Furnish(player, design);
}

Json Inventory(Player& player) {
    return {{"furnitureCount", ToJsonText(player.State<Home>().counts)}};
}

Json History(Player& player) {
    return {{"furnitureHistory", JsonText(player.State<Home>().History())}};
}

void KeepFurniture(Player& player, const Prize& prize, Granted&) {
    for (const Item& item : prize.cur10) {
        const auto style = static_cast<FurnitureType>(item.cType);
        const auto kind = static_cast<FurnitureClass>(item.cIndex);
        // The two casts mean something just for furniture, as other items use the same fields for
        // their own numbering, so the type is tested before the counts are touched.
        if (item.type == "FURNITURE" && IsFurniture(style, kind)) ++player.State<Home>().counts[style][kind];
    }
}

/// A veteran has two rooms behind them, a whole set and some of every other style.
void StartHome(Player& player) {
    if (!player.veteran) return;
    Home& home = player.State<Home>();
    home.rooms = {starterPieces, FullSet(FurnitureType::English)};
    for (const FurnitureType style : EnumValues<FurnitureType>())
        for (const FurnitureClass kind : EnumValues<FurnitureClass>()) {
            // Modern gets every kind, other permanent styles those with an even turn, and holiday
            // styles those whose turn divides by 6. The number of pieces cycles from 1 to 3, so
            // turn 4 gives 2.
            const int turn = static_cast<int>(style) + static_cast<int>(kind);
            if (style == FurnitureType::Modern || turn % (IsHoliday(style) ? 6 : 2) == 0)
                home.counts[style][kind] = 1 + turn % 3;
        }
}

} // namespace

// Style values below permanentStyleCount are permanent and the rest are holiday styles, so the
// enum's order matters. The kind is drawn from all classes whichever style came up.
Item DrawFurniture(Chance& dice, double holidayChance) {
    const int64_t style = dice.Happens(holidayChance) ? dice.Between(permanentStyleCount, furnitureTypeCount - 1)
                                                      : dice.Between(0, permanentStyleCount - 1);
    return Item::Furniture(static_cast<int>(style), static_cast<int>(dice.Below(furnitureClassCount)));
}

// Whatever is not furniture is labelled a collectible, so callers should pass just these two
// sorts.
Json AsReward(const Item& item) {
    return {{"category", item.type == "FURNITURE" ? "furniture" : "collection"},
            {"type", item.cType},
            {"index", item.cIndex},
            {"value", 1}};
}

SANDBOX_AREA(Home) {
    area.Get("player/{player}?category=furniture-count", [](Request& request) { return Inventory(request.Caller()); });
    area.Get("player/{player}?category=furniture-history", [](Request& request) { return History(request.Caller()); });
    area.Post("player/update/{player}", Submit);
    area.OnGrant(KeepFurniture);
    area.OnNewPlayer(StartHome);
    area.Fill(Composite::PlayerData, [](Player& player, Json& data) {
        data.update(Inventory(player));
        data.update(History(player));
    });
    area.OnStage("home", [](World& world, const Json& order) { ReadJson(order, world.CurrentPlayer().State<Home>()); });
}

} // namespace sandbox
