/*
 * Turns the symbol names of a reply into a typed window, and finds where a tall wild lies on a
 * reel.
 */
#include "slots/engine/rules/ReelWindow.h"

#include "core/Enum.h"

using namespace SlotsConstants;

std::optional<ReelWindow> ReadWindow(const SymbolNames& names) {
    if (names.size() != reelCount) return std::nullopt;
    ReelWindow window;
    for (int reel = 0; reel < reelCount; ++reel) {
        // Sizes are checked before indexing, and one bad reel or name rejects the whole window, so
        // callers never get a partly filled one.
        if (names[reel].size() != rowCount) return std::nullopt;
        for (int row = 0; row < rowCount; ++row) {
            const auto symbol = ParseEnum<SlotSymbol>(names[reel][row]);
            if (!symbol) return std::nullopt;
            window[reel][row] = *symbol;
        }
    }
    return window;
}

// "110" shows the lower two cells of a wild, so its top is at row -1. "010", "101" and "000" are
// not in the table and give nothing.
std::optional<int> ExpandedWildTop(const ReelSymbols& symbols) {
    static const std::map<std::string, int> topByPattern = {
        {"100", -2}, {"110", -1}, {"111", 0}, {"011", 1}, {"001", 2}};
    std::string pattern;
    for (const SlotSymbol symbol : symbols)
        pattern += symbol == SlotSymbol::Wild ? '1' : '0';
    const auto top = topByPattern.find(pattern);
    return top == topByPattern.end() ? std::nullopt : std::optional(top->second);
}
