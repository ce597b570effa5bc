// The catalogue that the server's settings are laid over.

#include "slots/engine/catalogue/SlotsDataManager.h"

namespace {

using enum ThemeType;

struct BuiltInMachine {
    const char* theme;
    // Part of the bet-range key, so changing it changes which bet entries fit the machine.
    ThemeType type;
    // By bet category, from 0 to 2.
    std::array<int, 3> unlockLevels;
    int firstUnlockDiamonds;
};

// A row's position becomes the machine's catalogue index, so moving a row reorders the catalogue.
// Names must be spelt as the code names in `Theme`, since records are looked up by exact match.
// `Zeus` has no row, and so has a record only when the server sends one.
constexpr BuiltInMachine builtInMachines[] = {
    {"SushiRoll", StickyWild, {1, 18, 43}, 10},
    {"Fairy", ProgressiveJackpot, {1, 19, 49}, 10},
    {"TreasuresEgypt", ExpandedWild, {4, 23, 53}, 10},
    {"BeachParty", ExpandedWild, {7, 26, 58}, 10},
    {"PirateQuest", Cumulative, {9, 29, 63}, 10},
    {"PocketHeroes", ExpandedWild, {11, 31, 68}, 10},
    {"Detective", ProgressiveJackpot, {13, 34, 73}, 10},
    {"Viking", Cumulative, {14, 38, 78}, 10},
    {"WildWest", Cumulative, {16, 41, 83}, 10},
    {"Clash", ProgressiveJackpot, {21, 46, 88}, 10},
    {"WitchForest", ExpandedWild, {24, 51, 93}, 10},
    {"Ocean", Cumulative, {28, 54, 98}, 10},
    {"KnightSaga", ExpandedWild, {33, 59, 103}, 10},
    {"JewelRush", WildConverter, {36, 64, 108}, 10},
    {"SugarLand", WildMultiplier, {39, 69, 111}, 10},
    {"Wolf", Cumulative, {44, 74, 114}, 10},
    {"Easter", WildMultiplier, {48, 79, 118}, 10},
    {"CincoMayo", StickyWild, {52, 84, 121}, 10},
    {"Golf", Cumulative, {56, 89, 124}, 10},
    {"Halloween", StickyWild, {61, 94, 126}, 10},
    {"Football", Cumulative, {66, 99, 128}, 10},
    {"Thanksgiving", StickyWild, {71, 104, 129}, 20},
    {"Winter", WildConverter, {76, 106, 131}, 20},
    {"Spring", WildConverter, {81, 109, 133}, 20},
    {"Summer", WildConverter, {86, 113, 134}, 20},
    {"Fall", WildConverter, {91, 116, 136}, 20},
    {"Camping", StickyWild, {96, 119, 138}, 20},
    {"Dinosaur", StickyWild, {101, 123, 139}, 20},
    {"HaytownAcres", Cumulative, {106, 132, 151}, 20},
    {"NeonCity", StickyWild, {111, 141, 158}, 20},
};

// The price of category 1, the same for each built-in machine; the next constant is that of
// category 2. Only the price of category 0 comes from the row.
constexpr int highLimitDiamonds = 50;
constexpr int highRollerDiamonds = 100;

} // namespace

// The index is the number of records made so far, read before the new one is added. The first row
// gives `SushiRoll` index 0, levels 1, 18 and 43, and prices 10, 50 and 100.
std::vector<SlotsDataManager::SlotsDataModel> SlotsDataManager::GetLocalUnlockConfigs() {
    std::vector<SlotsDataModel> records;
    for (const BuiltInMachine& machine : builtInMachines)
        records.push_back({.theme = machine.theme,
                           .type = machine.type,
                           .index = static_cast<int>(records.size()),
                           .unlockLevels = {machine.unlockLevels.begin(), machine.unlockLevels.end()},
                           .unlockDiamonds = {machine.firstUnlockDiamonds, highLimitDiamonds, highRollerDiamonds}});
    return records;
}

// Keys come from the built-in mechanics. If the server gives a machine another mechanic, its key
// no longer fits and these ranges are not applied to it.
std::vector<SlotsDataManager::SlotsBetDataModel> SlotsDataManager::GetLocalMinMaxBetValues() {
    // Each row is category, lowest bet and highest bet. Category 3 has a range here but no
    // built-in unlock level, so `UnlockLevel(3)` gives none for these machines.
    const std::vector<SlotsBetCategoryDataModel> ranges = {
        {0, 1'000, 200'000}, {1, 250'000, 10'000'000}, {2, 10'000'000, 100'000'000}, {3, 50'000, 1'000'000}};
    std::vector<SlotsBetDataModel> entries;
    for (const SlotsDataModel& record : GetLocalUnlockConfigs())
        entries.push_back({record.BetRangeKey(), ranges});
    return entries;
}
