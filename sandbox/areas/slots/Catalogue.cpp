/*
 * Decides which slot machines a player may use and tells the client about it. A bet category opens
 * by level, by a purchase that Unlock stores, or for a day through Featured. IsUnlocked covers the
 * first two and is what the lists report, while MayPlay adds the third for the spin itself.
 */
#include "sandbox/areas/slots/Catalogue.h"

#include "sandbox/Area.h"

namespace sandbox::slots {
namespace {

// Holds purchases only. Unlocks by level are worked out on each call, so they need no saving.
struct Purchases {
    static constexpr auto storedAs = "slotUnlocks";
    /// Bet categories by theme.
    std::map<std::string, std::vector<int>> categories;
    JSON_FIELDS(categories)
};

// The category indexes the machine's arrays unchecked, so it must be from 0 to categoryCount - 1.
bool IsUnlocked(const Player& player, const Machine& machine, int category) {
    if (player.level >= machine.unlockLevels[category]) return true;
    const auto& bought = player.State<Purchases>().categories;
    return bought.contains(machine.theme) && std::ranges::count(bought.at(machine.theme), category) > 0;
}

/// Another each day. The last machine is left out, since the lobby shows it as coming soon.
const Machine& Featured(const World& world, int tier) {
    const size_t choices = Machines().size() - 1;
    const int64_t day = world.NowMilliseconds() / TimeSpan::FromDays(1).TotalMilliseconds();
    // The tiers are spread evenly over the list: with 30 choices they stand 10 apart, so on a day
    // where day % 30 is 25 they take places 25, 5 and 15. Multiplying before dividing keeps the
    // spacing right when the choices don't divide by three.
    return Machines()[(day + tier * choices / categoryCount) % choices];
}

Json UnlockedMachines(const Player& player) {
    Json list = Json::array();
    for (const Machine& machine : Machines()) {
        Json flags = Json::array();
        for (int category = 0; category < categoryCount; ++category)
            flags.push_back(IsUnlocked(player, machine, category) ? 1 : 0);
        list.push_back({{"category", flags}, {"chapter", machine.themeValue}});
    }
    return list;
}

Json Settings(const World& world) {
    Json ranges = Json::array();
    // The size before each push serves as the category number. All four ladders are listed, the
    // tournament one as category 3.
    for (const auto& ladder : BetLadders())
        ranges.push_back({{"category", ranges.size()}, {"min", ladder.front()}, {"max", ladder.back()}});

    Json settings = {{"maxCashAmounts", mostCash}, {"designHomeUnlock", designHomeLevel}};
    for (const Machine& machine : Machines()) {
        Json& records = settings["unlockConfig"];
        records.push_back({{"theme", machine.theme},
                           {"type", EnumName(machine.mechanic)},
                           {"index", records.size()},
                           {"unlockLevels", machine.unlockLevels},
                           {"unlockDiamonds", machine.unlockDiamonds}});
        settings["minMaxBetValues"].push_back({{"theme", machine.Key()}, {"betValues", ranges}});
    }

    const DateTime today = world.Now().Date();
    for (int tier = 0; tier < categoryCount; ++tier)
        settings["featuredSlotMachines"].push_back({{"tier", tier},
                                                    {"slotId", Featured(world, tier).Key()},
                                                    {"theme", Featured(world, tier).Key()},
                                                    {"startEpoch", today.ToUnixMilliseconds()},
                                                    {"endEpoch", today.AddDays(1).ToUnixMilliseconds()},
                                                    {"maxCashAmount", mostCash[tier]}});
    return settings;
}

Json Unlock(Request& request) {
    Player& player = request.Caller();
    const Machine* machine = FindMachine(request.Value("theme"));
    const int64_t number = request.Number("category");
    // The range is checked on the 64-bit number, since narrowing first could turn a huge value
    // into a valid category.
    if (!machine || number < 0 || number >= categoryCount) throw Refusal("SLOTS_UNKNOWN_MACHINE");

    // Asking again for an open category costs nothing and adds no duplicate; the reply is the
    // same.
    if (const int category = static_cast<int>(number); !IsUnlocked(player, *machine, category)) {
        player.SpendDiamonds(machine->unlockDiamonds[category]);
        // Recorded after the payment, so an exception from SpendDiamonds leaves the category
        // locked. The key is the machine's own theme, because the request may spell it in another
        // case.
        player.State<Purchases>().categories[machine->theme].push_back(category);
    }
    return {{"cur4", player.diamonds}, {"playerUnlockedSlotMachines", UnlockedMachines(player)}};
}

} // namespace

bool MayPlay(const Player& player, const Machine& machine, int category) {
    // Compares addresses, which works because FindMachine and Featured both point into the one
    // list from Machines. A copied Machine would never match. A featured machine is open just in
    // the category equal to its tier.
    return IsUnlocked(player, machine, category) || &Featured(*player.world, category) == &machine;
}

SANDBOX_AREA(SlotCatalogue) {
    area.Get("settings?category=slots&playerid={player}",
             [](Request& request) -> Json { return {{"data", Settings(request.world)}}; });
    area.Get("player/{player}?category=player-unlocked-machines", [](Request& request) -> Json {
        return {{"playerUnlockedSlotMachines", UnlockedMachines(request.Caller())}};
    });
    area.Post("slots/unlock/{player}/{theme}/{category}", Unlock);
    area.Fill(Composite::Login, [](Player& player, Json& data) { data["settingsGet"] = Settings(*player.world); });
    area.Fill(Composite::PlayerData,
              [](Player& player, Json& data) { data["playerUnlockedSlotMachines"] = UnlockedMachines(player); });
}

} // namespace sandbox::slots
