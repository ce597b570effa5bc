/*
 * Holds preference keys for counters and display titles for two enums. The titles are found by
 * enum value, so their order must follow the enum's.
 */
#pragma once

#include <array>

namespace Constants {

// Preference keys of counters.
inline constexpr auto SLOTS_SPIN_COUNT = "SlotsSpinCount";
// Changing the text of a key would leave behind the count already stored under the old one.
inline constexpr auto INFO_BUTTON_COUNT = "InfoButtonCount";
inline constexpr auto FURNITURE_BUTTON_COUNT = "FurnitureButtonCount";
inline constexpr auto SHARE_BUTTON_COUNT = "ShareButtonCount";

/// By `CardCombination`.
inline constexpr std::array cardCombinationTitles = {
    "JACKS OR BETTER",     "TWO PAIRS",        "THREE OF A KIND", "STRAIGHT",         "FLUSH",
    "FULL HOUSE",          "FOUR OF A KIND",   "FOUR FIVE-KINGS", "FOUR 2-10",        "FOUR 2S, 3S, 4S",
    "FOUR 2, 3 OR 4 W/ A", "FOUR J, Q, OR K",  "FOUR ACES",       "FOUR ACES W/ 2-4", "STRAIGHT FLUSH",
    "FIVE OF A KIND",      "WILD ROYAL FLUSH", "FOUR DEUCES",     "ROYAL FLUSH",
};

/// By `VideoPokerType`.
inline constexpr std::array VideoPokerTypeTitles = {"JACKS OR BETTER", "DEUCES WILD", "TRIPLE DOUBLE"};

} // namespace Constants
