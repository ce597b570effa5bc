#include "sandbox/areas/slots/Reels.h"

#include "core/Enum.h"

#include <random>

namespace sandbox::slots {

namespace {

using enum Symbol;

/// What sets a mechanic's reels apart. A test measures the payback that these figures give.
struct Tuning {
    std::array<int, reelCount> wilds;
    /// Of the pays below: the more a mechanic's feature adds, the less its lines pay.
    int payPercent;
};

Tuning TuningOf(Mechanic mechanic) {
    switch (mechanic) {
    case Mechanic::Cumulative: return {{1, 3, 3, 3, 3}, 104};
    case Mechanic::ExpandedWild: return {{0, 1, 1, 1, 1}, 201};
    // A wild on the middle reel is the client's sign of a conversion.
    case Mechanic::WildConverter: return {{1, 4, 0, 4, 4}, 140};
    case Mechanic::StickyWild: return {{0, 3, 3, 3, 3}, 138};
    default: return {{1, 4, 4, 4, 4}, 141};
    }
}

constexpr Pay basePays[] = {
    {Diamond, {4, 40, 150, 600}}, {Seven, {2, 30, 100, 400}}, {Star, {0, 25, 80, 300}}, {Lemon, {0, 20, 60, 200}},
    {Apple, {0, 20, 60, 200}},    {A, {0, 10, 30, 120}},      {K, {0, 10, 30, 120}},    {Q, {0, 8, 25, 100}},
    {J, {0, 6, 20, 80}},          {Ten, {0, 6, 20, 80}},
};
/// The same on every machine, because the client's paytable has these built in.
constexpr Pay wildPay = {Wild, {10, 100, 500, 2500}};

struct Stack {
    Symbol symbol;
    int height;
    int count;
};

std::vector<Stack> StacksOf(Mechanic mechanic, int reel) {
    const bool collects = mechanic == Mechanic::Cumulative;
    const int wildHeight = mechanic == Mechanic::ExpandedWild ? rowCount : 1;
    return {{Diamond, 2, 1},
            {Diamond, 1, 1},
            {Seven, 2, 1},
            {Seven, 1, 2},
            {Star, 2, 1},
            {Star, 1, 2},
            {Lemon, 1, collects ? 0 : 4},
            {Apple, 1, collects ? 7 : 5},
            {A, 1, collects ? 7 : 5},
            {K, 1, collects ? 2 : 5},
            {Q, 1, collects ? 7 : 6},
            {J, 1, collects ? 7 : 6},
            {Ten, 1, 7},
            {Bonus, 1, 2 + reel % 2},
            {Scatter, 1, 3 - reel % 2},
            {Wild, wildHeight, TuningOf(mechanic).wilds[reel]},
            {std::array{Minor, Major, Mega}[reel % 3], 1, 1}};
}

/// The same on every system, which `std::shuffle` does not promise.
std::vector<Symbol> BuildStrip(Mechanic mechanic, int reel) {
    std::mt19937 order(reel + 1);
    std::vector<Stack> stacks;
    for (const Stack& stack : StacksOf(mechanic, reel))
        for (int made = 0; made < stack.count; ++made)
            stacks.insert(stacks.begin() + static_cast<int>(order() % (stacks.size() + 1)), stack);

    std::vector<Symbol> strip;
    for (const Stack& stack : stacks)
        strip.insert(strip.end(), stack.height, stack.symbol);
    return strip;
}

/// Larger pays are round numbers.
int64_t Scaled(int64_t amount, int percent) {
    const int64_t step = amount >= 60 ? 5 : 1;
    return (amount * percent + 50 * step) / (100 * step) * step;
}

ReelSet BuildReelSet(Mechanic mechanic) {
    ReelSet set{.pays = {wildPay}};
    for (int reel = 0; reel < reelCount; ++reel)
        set.strips[reel] = BuildStrip(mechanic, reel);
    for (Pay pay : basePays) {
        for (int64_t& amount : pay.amounts)
            amount = Scaled(amount, TuningOf(mechanic).payPercent);
        set.pays.push_back(pay);
    }
    return set;
}

/// The middle row, then each shape followed by its mirror image.
std::vector<Line> BuildLines() {
    std::vector<Line> lines = {{1, 1, 1, 1, 1}};
    for (const std::string_view shape :
         {"00000", "01210", "10001", "00122", "10121", "01110", "01010", "11011", "00100",
          "10101", "01111", "10012", "00011", "11001", "01222", "10110", "01100", "11012",
          "00121", "01012", "10000", "01221", "11100", "00112", "10122"}) {
        Line line, mirrored;
        for (int reel = 0; reel < reelCount; ++reel) {
            line[reel] = shape[reel] - '0';
            mirrored[reel] = rowCount - 1 - line[reel];
        }
        lines.insert(lines.end(), {line, mirrored});
    }
    return lines;
}

struct Run {
    Symbol symbol = Wild;
    int length = 0;
};

/// Wilds stand in for anything but a Bonus, which ends a run, and a Scatter, which fits no run longer than three.
Run LongestRun(const Window& window, const Line& line) {
    Run run;
    for (int reel = 0; reel < reelCount; ++reel, ++run.length) {
        const Symbol symbol = window[reel][line[reel]];
        if (symbol == Bonus || (symbol == Scatter && reel >= 3)) break;
        if (run.symbol == Wild)
            run.symbol = symbol;
        else if (symbol != run.symbol && symbol != Wild)
            break;
    }
    // Four wilds do not become a jackpot symbol.
    const bool allWildBefore = run.length == reelCount && std::ranges::all_of(std::array{0, 1, 2, 3}, [&](int reel) {
                                   return window[reel][line[reel]] == Wild;
                               });
    return allWildBefore && IsJackpot(run.symbol) ? Run{Wild, reelCount - 1} : run;
}

bool Fills(const Window& window, const Line& line, Symbol symbol) {
    for (int reel = 0; reel < reelCount; ++reel)
        if (window[reel][line[reel]] != symbol) return false;
    return true;
}

} // namespace

const ReelSet& ReelSetOf(Mechanic mechanic) {
    static const std::vector<ReelSet> sets = [] {
        std::vector<ReelSet> built;
        for (const Mechanic each : EnumValues<Mechanic>())
            built.push_back(BuildReelSet(each));
        return built;
    }();
    return sets[static_cast<int>(mechanic)];
}

std::span<const Line> LinesOf(const Machine& machine) {
    static const std::vector<Line> lines = BuildLines();
    return std::span(lines).first(machine.lineCount);
}

LineWins PayLines(const Machine& machine, const Window& window) {
    const std::vector<Pay>& pays = ReelSetOf(machine.mechanic).pays;
    LineWins wins;
    for (const Line& line : LinesOf(machine)) {
        const Run run = LongestRun(window, line);
        if (run.length < 2) continue;
        if (IsJackpot(run.symbol) && Fills(window, line, run.symbol)) wins.jackpot = run.symbol;
        if (const auto pay = std::ranges::find(pays, run.symbol, &Pay::symbol); pay != pays.end())
            wins.lineBets += pay->amounts[run.length - 2];
    }
    return wins;
}

int ReelsShowing(const Window& window, Symbol symbol) {
    return static_cast<int>(
        std::ranges::count_if(window, [symbol](const auto& reel) { return std::ranges::count(reel, symbol) > 0; }));
}

} // namespace sandbox::slots
