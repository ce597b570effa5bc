#include "slots/engine/rules/LineEvaluation.h"

#include <span>

namespace {

using SlotsConstants::reelCount;

constexpr int shortestRun = 2;
constexpr int longestScatterRun = 3;
constexpr float bigWinBets = 10;

struct Run {
    SlotSymbol symbol = SlotSymbol::Wild;
    bool usesWild = false;
    /// Unsigned, so that absurd figures from a server wrap instead of overflowing.
    uint64_t multiplier = 1;
};

/// Nothing unless the cells hold one symbol, wilds aside.
std::optional<Run> ReadRun(std::span<const LineCell> cells) {
    Run run;
    bool hasWild = false;
    for (const LineCell& cell : cells) {
        run.multiplier *= cell.multiplier;
        if (cell.symbol == SlotSymbol::Wild)
            hasWild = true;
        else if (run.symbol == SlotSymbol::Wild)
            run.symbol = cell.symbol;
        else if (cell.symbol != run.symbol)
            return std::nullopt;
    }
    run.usesWild = hasWild && run.symbol != SlotSymbol::Wild;
    return run;
}

bool Counts(const Run& run, int length) {
    if (run.symbol == SlotSymbol::Bonus) return false;
    if (run.symbol == SlotSymbol::Scatter) return length <= longestScatterRun;
    return !(IsJackpotSymbol(run.symbol) && length == reelCount && run.usesWild);
}

} // namespace

LineOutcome EvaluateLine(const LineCells& cells, const PayoutTable& payouts) {
    for (int length = reelCount; length >= shortestRun; --length) {
        const std::optional<Run> run = ReadRun(std::span(cells).first(length));
        if (!run || !Counts(*run, length)) continue;
        if (length == reelCount && IsJackpotSymbol(run->symbol)) return {.length = length, .jackpot = run->symbol};

        // A pay that the machine's reply spoilt, or that its multipliers take past its width, lights nothing: the
        // backend still pays the spin, and nothing of a line's pay shows where it cannot be read.
        const std::optional<int64_t> pay =
            Multiplied(payouts.GetPayout(run->symbol).ForRun(length), run->multiplier).Number();
        if (!pay) return {.usesWild = run->usesWild};
        const int64_t amount = *pay;
        if (amount < 1 && length < reelCount) return {.usesWild = run->usesWild};
        return {.length = length, .amount = amount, .usesWild = run->usesWild};
    }
    return {};
}

bool IsBigWin(int64_t win, int lineCount, uint64_t lineBet) {
    const float threshold = static_cast<float>(lineCount) * bigWinBets * static_cast<float>(lineBet);
    return lineBet != 0 && static_cast<float>(win) >= threshold;
}
