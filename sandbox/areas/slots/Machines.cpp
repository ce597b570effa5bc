/*
 * Holds the fixed tables behind the slots: the machines with their unlock terms, and the bets
 * allowed in each category. Both are built on first use and live until the program ends, so
 * callers may keep references and compare machines by address.
 */
#include "sandbox/areas/slots/Machines.h"

#include "core/Enum.h"
#include "core/Text.h"

namespace sandbox::slots {

// The mechanic is part of the key, so giving a machine another mechanic also changes its key and
// category ids.
std::string Machine::Key() const {
    return Text::ToLower(EnumName(mechanic) + "-" + theme);
}

const std::vector<Machine>& Machines() {
    using enum Mechanic;
    // Viking's row reads: theme number 11, 50 lines, first category from level 14 or for 10
    // diamonds, second from 38 or for 50. The order matters, since the featured machines are
    // chosen by position and the last row is left out. No line count may exceed the 51 lines that
    // LinesOf can hand out.
    static const std::vector<Machine> machines = {
        {"SushiRoll", 8, StickyWild, 25, {1, 18, 43}, {10, 50, 100}},
        {"Fairy", 10, ProgressiveJackpot, 20, {1, 19, 49}, {10, 50, 100}},
        {"TreasuresEgypt", 3, ExpandedWild, 25, {4, 23, 53}, {10, 50, 100}},
        {"BeachParty", 2, ExpandedWild, 50, {7, 26, 58}, {10, 50, 100}},
        {"PirateQuest", 5, Cumulative, 25, {9, 29, 63}, {10, 50, 100}},
        {"PocketHeroes", 7, ExpandedWild, 20, {11, 31, 68}, {10, 50, 100}},
        {"Detective", 13, ProgressiveJackpot, 25, {13, 34, 73}, {10, 50, 100}},
        {"Viking", 11, Cumulative, 50, {14, 38, 78}, {10, 50, 100}},
        {"WildWest", 1, Cumulative, 25, {16, 41, 83}, {10, 50, 100}},
        {"Clash", 12, ProgressiveJackpot, 20, {21, 46, 88}, {10, 50, 100}},
        {"WitchForest", 0, ExpandedWild, 25, {24, 51, 93}, {10, 50, 100}},
        {"Ocean", 14, Cumulative, 50, {28, 54, 98}, {10, 50, 100}},
        {"KnightSaga", 4, ExpandedWild, 25, {33, 59, 103}, {10, 50, 100}},
        {"JewelRush", 6, WildConverter, 20, {36, 64, 108}, {10, 50, 100}},
        {"SugarLand", 9, WildMultiplier, 25, {39, 69, 111}, {10, 50, 100}},
        {"Wolf", 15, Cumulative, 50, {44, 74, 114}, {10, 50, 100}},
        {"Easter", 16, WildMultiplier, 25, {48, 79, 118}, {10, 50, 100}},
        {"CincoMayo", 17, StickyWild, 20, {52, 84, 121}, {10, 50, 100}},
        {"Golf", 18, Cumulative, 25, {56, 89, 124}, {10, 50, 100}},
        {"Halloween", 19, StickyWild, 50, {61, 94, 126}, {10, 50, 100}},
        {"Football", 20, Cumulative, 25, {66, 99, 128}, {10, 50, 100}},
        {"Thanksgiving", 21, StickyWild, 20, {71, 104, 129}, {20, 50, 100}},
        {"Winter", 22, WildConverter, 25, {76, 106, 131}, {20, 50, 100}},
        {"Spring", 23, WildConverter, 50, {81, 109, 133}, {20, 50, 100}},
        {"Summer", 24, WildConverter, 25, {86, 113, 134}, {20, 50, 100}},
        {"Fall", 25, WildConverter, 20, {91, 116, 136}, {20, 50, 100}},
        {"Camping", 26, StickyWild, 25, {96, 119, 138}, {20, 50, 100}},
        {"Dinosaur", 27, StickyWild, 50, {101, 123, 139}, {20, 50, 100}},
        {"HaytownAcres", 28, Cumulative, 25, {106, 132, 151}, {20, 50, 100}},
        {"NeonCity", 29, StickyWild, 20, {111, 141, 158}, {20, 50, 100}},
        {"Zeus", 30, Normal, 25, {116, 146, 163}, {20, 50, 100}},
    };
    return machines;
}

// The key must match exactly, in lower case, while the theme may be in any case.
const Machine* FindMachine(std::string_view themeOrKey) {
    for (const Machine& machine : Machines())
        if (Text::EqualsIgnoringCase(machine.theme, themeOrKey) || machine.Key() == themeOrKey) return &machine;
    return nullptr;
}

const std::vector<std::vector<int64_t>>& BetLadders() {
    // The position is the category, with tournaments last. Each ladder must rise and not be empty,
    // as its front and back are reported as the limits and the front is the bet of granted free
    // spins. The amounts are multiples of 100, so 20, 25 and 50 lines divide them evenly: 2,500
    // makes 125, 100 or 50 a line.
    static const std::vector<std::vector<int64_t>> ladders = {
        {1'000, 2'500, 5'000, 7'500, 10'000, 15'000, 25'000, 50'000, 75'000, 100'000, 150'000, 200'000},
        {250'000, 400'000, 500'000, 750'000, 1'000'000, 1'500'000, 2'500'000, 5'000'000, 7'500'000, 10'000'000},
        {10'000'000, 15'000'000, 20'000'000, 30'000'000, 50'000'000, 75'000'000, 100'000'000},
        {50'000, 75'000, 100'000, 150'000, 250'000, 500'000, 750'000, 1'000'000},
    };
    return ladders;
}

} // namespace sandbox::slots
