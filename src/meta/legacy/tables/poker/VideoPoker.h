/*
 * Names the video-poker games and their paying hands, and pairs a hand with its multiplier. The
 * enum values serve as indices into the title tables, so both must keep the same order.
 */
#pragma once

#include <array>
#include <string>

enum class VideoPokerType { JacksOrBetter, DeucesWild, TripleDouble };

/// The paying hands.
enum class CardCombination {
    JacksOrBetter,
    TwoPairs,
    ThreeOfAKind,
    Straight,
    Flush,
    FullHouse,
    FourOfAKind,
    FourFiveToKings,
    FourTwoToTens,
    FourTwoToFours,
    FourTwoToFoursWithAce,
    FourJackToKings,
    FourAces,
    FourAcesWithTwoToFour,
    StraightFlush,
    FiveOfAKind,
    WildRoyalFlush,
    FourDeuces,
    RoyalFlush
};

inline constexpr std::array<const char*, 3> VideoPokerTypeTitles{"JACKS OR BETTER", "DEUCES WILD", "TRIPLE DOUBLE"};

// FullHouse is 5 and finds "FULL HOUSE" at index 5. A new hand needs its title at the same place
// and a larger size here; a size without enough titles would leave null pointers at the end.
inline constexpr std::array<const char*, 19> cardCombinationTitles{
    "JACKS OR BETTER",     "TWO PAIRS",        "THREE OF A KIND", "STRAIGHT",         "FLUSH",
    "FULL HOUSE",          "FOUR OF A KIND",   "FOUR FIVE-KINGS", "FOUR 2-10",        "FOUR 2S, 3S, 4S",
    "FOUR 2, 3 OR 4 W/ A", "FOUR J, Q, OR K",  "FOUR ACES",       "FOUR ACES W/ 2-4", "STRAIGHT FLUSH",
    "FIVE OF A KIND",      "WILD ROYAL FLUSH", "FOUR DEUCES",     "ROYAL FLUSH"};

/// Empty for a hand that the table lacks.
inline std::string TitleOf(CardCombination p_combination) {
    // A negative value becomes a huge index, so the one test below catches both ends.
    const auto index = static_cast<size_t>(p_combination);
    return index < cardCombinationTitles.size() ? cardCombinationTitles[index] : "";
}

struct VPPayoutData {
    VPPayoutData(CardCombination p_cardCombination, int p_betMultiplier)
        : cardCombination(p_cardCombination), betMultiplier(p_betMultiplier) {}

    CardCombination cardCombination;
    int betMultiplier;
};
