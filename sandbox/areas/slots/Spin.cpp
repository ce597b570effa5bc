/*
 * Draws where the reels stop and settles what that stop pays. DrawStop makes a stop without
 * looking at the player, and Settle then pays its `paid` window and moves the seat on: free spins,
 * sticky wilds, the collected count and the pot. The seat carries these from one spin to the next,
 * so the spins of a seat must be settled in order. Winnings are only returned in the SpinResult;
 * no balance changes here.
 */
#include "sandbox/areas/slots/Spin.h"

namespace sandbox::slots {

namespace {

constexpr int featureReels = 3;
constexpr int freeSpinsPerReel = 5;
constexpr int pickCount = 5;
constexpr int bestPick = 3;
constexpr int cashSymbolsToWin = 3;
constexpr int potPercentOfBet = 25;

constexpr double jackpotChance = 1.0 / 600;
constexpr double conversionChance = 0.04;
constexpr double cashPickChance = 0.04;

bool CanConvert(Symbol symbol) {
    return symbol != Symbol::Bonus && symbol != Symbol::Scatter;
}

/// Always takes a cell of the middle reel, without which the client shows no conversion.
void ConvertWilds(Window& window, Chance& dice) {
    // A bonus or scatter in this cell calls off the whole conversion. Otherwise the further draws
    // leave out the first reel, and may hit the same cell twice or one that cannot convert, so
    // fewer cells may change than were drawn.
    Symbol& middle = window[reelCount / 2][dice.Below(rowCount)];
    if (!CanConvert(middle)) return;
    middle = Symbol::Wild;
    for (int64_t more = dice.Between(2, 4); more > 0; --more) {
        auto& reel = window[dice.Between(1, reelCount - 1)];
        if (Symbol& cell = reel[dice.Below(rowCount)]; CanConvert(cell)) cell = Symbol::Wild;
    }
}

/// The strips alone would all but never line five up. Wilds make way, so that no tall one is cut in two.
void LayJackpot(const Machine& machine, Window& window, Chance& dice) {
    // Minor is listed twice, which makes it twice as likely as either of the others.
    const Symbol symbol = dice.Pick(std::array{Symbol::Minor, Symbol::Minor, Symbol::Major, Symbol::Mega});
    const Line line = dice.Pick(LinesOf(machine));
    for (int reel = 0; reel < reelCount; ++reel) {
        std::ranges::replace(window[reel], Symbol::Wild, Symbol::Apple);
        window[reel][line[reel]] = symbol;
    }
}

// Lays the wilds kept so far, then scans the whole window, so that wilds landing now are kept as
// well. The list is emptied before the scan refills it, or old cells would be listed twice. Cell 7
// is reel 2, row 1.
void StickWilds(Seat& seat, Window& window) {
    for (const int cell : std::exchange(seat.stickyCells, {}))
        window[cell / rowCount][cell % rowCount] = Symbol::Wild;
    for (int cell = 0; cell < reelCount * rowCount; ++cell)
        if (window[cell / rowCount][cell % rowCount] == Symbol::Wild) seat.stickyCells.push_back(cell);
}

/// Like the bar on the client, the count starts again from nothing after a win.
void Collect(Seat& seat, SpinResult& result, int64_t bet) {
    for (const auto& reel : result.stop.paid) {
        const auto symbols = static_cast<int>(std::ranges::count(reel, Symbol::K));
        seat.collected += symbols;
        // Rounds down reel by reel: at a bet of 50, one symbol on a reel adds 12 and two add 25.
        result.potGrowth += symbols * bet * potPercentOfBet / 100;
    }
    seat.pot += result.potGrowth;
    // The pot already holds this spin's growth, so the winning spin pays that out too.
    if (seat.collected < collectTarget) return;
    result.potWon = std::exchange(seat.pot, 0);
    seat.collected = 0;
}

PickGame DealPickGame(int64_t bet, int bonusReels, bool winsCash, bool forPrizes, Chance& dice) {
    PickGame game{.multiplier = bonusReels - featureReels + 1, .winsCash = winsCash};
    for (int pick = 0; pick < pickCount; ++pick)
        game.picks.push_back(static_cast<int>(dice.Between(1, bestPick)));
    // The last pick decides, so a game may tease with two cash symbols.
    const size_t teasers = winsCash ? cashSymbolsToWin - 1 : forPrizes ? dice.Below(cashSymbolsToWin) : 0;
    const std::span earlier = std::span(game.picks).first(pickCount - 1);
    // The last pick is left out of both the fill and the shuffle. It becomes the third cash symbol
    // when cash is won and stays a score otherwise, so a game for coins never shows more than two.
    std::ranges::fill(earlier.first(teasers), 0);
    dice.Shuffle(earlier);
    if (winsCash) game.picks.back() = 0;
    // Cash symbols count as 0 in the sum. With four bonus reels and a bet of 100, the picks 0, 2,
    // 3, 1, 2 pay 100 * 8 * 2 = 1600.
    if (!winsCash) game.coins = bet * std::reduce(game.picks.begin(), game.picks.end()) * game.multiplier;
    return game;
}

} // namespace

Stop DrawStop(const Machine& machine, bool forPrizes, Chance& dice) {
    Window window;
    for (int reel = 0; reel < reelCount; ++reel) {
        const std::vector<Symbol>& strip = ReelSetOf(machine.mechanic).strips[reel];
        const size_t top = dice.Below(strip.size());
        for (int row = 0; row < rowCount; ++row)
            window[reel][row] = strip[(top + row) % strip.size()];
        if (!forPrizes) std::ranges::replace_if(window[reel], IsJackpot, Symbol::Ten);
    }

    if (forPrizes && dice.Happens(jackpotChance)) {
        // Returns before the other draws, so a laid jackpot is neither converted nor marked to
        // pick cash.
        LayJackpot(machine, window, dice);
        return {window, window};
    }
    Stop stop{window, window, forPrizes && dice.Happens(cashPickChance)};
    if (machine.mechanic == Mechanic::WildConverter && dice.Happens(conversionChance)) ConvertWilds(stop.paid, dice);
    return stop;
}

SpinResult Settle(const Machine& machine, Seat& seat, Stop stop, int64_t bet, bool forPrizes, Chance& dice) {
    if (seat.freeSpins > 0) {
        // The spin is used up before scatters are counted, so free spins won by this very spin are
        // added in full.
        --seat.freeSpins;
        if (machine.mechanic == Mechanic::StickyWild) {
            StickWilds(seat, stop.shown);
            stop.paid = stop.shown;
        }
    }

    const LineWins lines = PayLines(machine, stop.paid);
    // The bet is divided first, in whole coins: 100 over 30 lines makes a line bet of 3.
    SpinResult result{.stop = stop, .lineWin = lines.lineBets * (bet / machine.lineCount), .jackpot = lines.jackpot};
    if (machine.mechanic == Mechanic::Cumulative) Collect(seat, result, bet);

    if (const int reels = ReelsShowing(stop.paid, Symbol::Bonus); reels >= featureReels)
        result.pickGame = DealPickGame(bet, reels, stop.picksCash, forPrizes, dice);
    if (const int reels = ReelsShowing(stop.paid, Symbol::Scatter); reels >= featureReels) {
        // Three reels give 5 free spins, four give 10 and five give 15.
        seat.freeSpins += (reels - featureReels + 1) * freeSpinsPerReel;
        seat.freeSpinBet = bet;
    }
    // Comes after the scatters, so that winning more on the last free spin keeps the wilds in
    // place.
    if (seat.freeSpins == 0) seat.stickyCells.clear();
    return result;
}

} // namespace sandbox::slots
