/*
 * Checks the rules that choose the top bar's layout and menu entries from a mode and what
 * surrounds it, and the text of a toast's multiplier. The functions get all they need as
 * arguments, so no app is launched. Describe turns a layout into words, which lets each row of the
 * table state its whole result and makes a failure readable.
 */
#include "lobby/topbar/TopBarRules.h"

#include "core/Enum.h"
#include "lobby/topbar/rewards/ToastNotification.h"

#include <gtest/gtest.h>

using enum GameMode;
using namespace TopBarRules;

namespace {

// Each word brings its own trailing space, so the expected strings end in one too. No layout reads
// "unchanged", which differs from a layout with everything off, an empty text.
std::string Describe(const std::optional<Layout>& layout) {
    if (!layout) return "unchanged";
    const auto word = [](bool on, const char* name) { return std::string(on ? name : ""); };
    return word(layout->background, "background ") + word(layout->footer, "footer ") +
           word(layout->backButton, "back ") + word(layout->enablesButtons, "buttons ") +
           word(layout->tracked, "tracked ") + word(layout->raised, "raised ");
}

} // namespace

TEST(TopBarRules, LayoutFollowsTheModeAndWhatLiesUnderIt) {
    // What lies underneath changes the result. BingoMenu over a shown bingo game loses background
    // and footer, Sweepstakes over slots trades the footer for a back button, and
    // SweepstakesWinners loses its back button when sweepstakes are off. The last three rows have
    // no layout of their own and leave the bar as it is.
    const std::tuple<GameMode, Surroundings, const char*> cases[] = {
        {Standby, {}, "background footer buttons "},
        {TournamentLobby, {}, "background footer buttons tracked "},
        {Favorites, {}, "background footer back buttons tracked "},
        {BingoMenu, {}, "background footer back buttons tracked raised "},
        {BingoMenu, {.bingoShown = true}, "back buttons tracked raised "},
        {Sweepstakes, {}, "background footer buttons tracked "},
        {Sweepstakes, {.slotsShown = true}, "background back buttons tracked "},
        {SweepstakesWinners, {}, "background footer back buttons tracked "},
        {SweepstakesWinners, {.sweepstakesOn = false}, "background footer buttons tracked "},
        {Slots, {}, "back "},
        {DesignHome, {}, "back "},
        {MainLobby, {}, "unchanged"},
        {TournamentSlots, {}, "unchanged"},
        {static_cast<GameMode>(35), {}, "unchanged"},
    };
    for (const auto& [mode, around, expected] : cases)
        EXPECT_EQ(Describe(LayoutFor(mode, around)), expected) << EnumName(mode);
}

TEST(TopBarRules, TheMenuOffersOnlyWaysThatLeadSomewhere) {
    EXPECT_EQ(MenuEntriesFor(Standby, true, true), MenuEntries::None);
    EXPECT_EQ(MenuEntriesFor(BingoMenu, true, true), MenuEntries::All);
    // Which argument counts depends on the mode: the first flag decides whether SlotsMenu offers
    // the main lobby, and the second can take it from SweepstakesHistory.
    EXPECT_EQ(MenuEntriesFor(SlotsMenu, true, true), MenuEntries::MainLobby);
    EXPECT_EQ(MenuEntriesFor(SlotsMenu, false, true), MenuEntries::None);
    EXPECT_EQ(MenuEntriesFor(SweepstakesHistory, true, true), MenuEntries::MainLobby);
    EXPECT_EQ(MenuEntriesFor(SweepstakesHistory, true, false), MenuEntries::None);
    // No value is not the same as MenuEntries::None: the rules have no answer for this mode, where
    // None is an answer that offers nothing.
    EXPECT_EQ(MenuEntriesFor(MainLobby, true, true), std::nullopt);
}

TEST(ToastNotification, TheMultiplierReadsByCurrency) {
    // The currency picks the form: "cur4" gives a factor, "cur1" an amount in dollars, and
    // "cur10_VIP" a number of days with the singular for 1. The "cur2" and "cur3" rows show no
    // multiplier at all.
    const std::tuple<const char*, int, const char*> cases[] = {
        {"cur4", 1, "x1"}, {"cur2", -1, ""},          {"cur3", 2, ""},
        {"cur1", 5, "$5"}, {"cur10_VIP", 1, "1 Day"}, {"cur10_VIP", 7, "7 Days"},
    };
    for (const auto& [currency, multiplier, expected] : cases)
        EXPECT_EQ(ToastNotification::MultiplierText(currency, multiplier), expected) << currency;
}
