/*
 * Decides from the game mode and a few flags how the top bar is laid out and which menu entries
 * are offered. Both lookups keep no state, and first turn away the modes that leave the bar alone.
 * After that the order of the checks matters, because the last return takes in every mode not
 * matched before it.
 */
#include "lobby/topbar/TopBarRules.h"

namespace TopBarRules {
namespace {

using enum GameMode;

bool IsOneOf(GameMode mode, std::initializer_list<GameMode> modes) {
    return std::ranges::find(modes, mode) != modes.end();
}

bool HasOwnLayout(GameMode mode) {
    // Compares by position in the enum, so adding or moving a GameMode between these two ends
    // changes which modes count.
    return mode >= Standby && mode <= SweepstakesWinners && !IsOneOf(mode, {MainLobby, TournamentSlots});
}

bool IsInnerPrizeTab(GameMode mode) {
    return IsOneOf(mode, {SweepstakesHistory, SweepstakesWinners});
}

} // namespace

std::optional<Layout> LayoutFor(GameMode mode, Surroundings around) {
    if (!HasOwnLayout(mode)) return std::nullopt;
    if (mode == Standby) return Layout{.tracked = false};
    if (IsOneOf(mode, {SlotsMenu, BingoMainMenu, TournamentLobby})) return Layout{};
    if (IsOneOf(mode, {BlackJackMenu, BaccaratMenu, RouletteMenu, VideoPokerMenu, CrapsMenu, KenoMenu, DozerMenu,
                       TableGamesSubLobby, OtherGamesSubLobby, Favorites, ClassicSlotMenu}))
        return Layout{.backButton = true};
    if (mode == BingoMenu)
        return Layout{
            .background = !around.bingoShown, .footer = !around.bingoShown, .backButton = true, .raised = true};
    if (mode == Sweepstakes || IsInnerPrizeTab(mode)) {
        // Opened over a running game, the prize tabs lose the footer and always get a back button.
        // Otherwise only the inner tabs get one, and only while sweepstakes are on.
        const bool overGame = around.slotsShown || around.bingoShown;
        return Layout{.footer = !overGame, .backButton = overGame || (IsInnerPrizeTab(mode) && around.sweepstakesOn)};
    }
    return Layout{.background = false, .footer = false, .backButton = true, .enablesButtons = false, .tracked = false};
}

std::optional<MenuEntries> MenuEntriesFor(GameMode mode, bool cashOn, bool sweepstakesOn) {
    if (!HasOwnLayout(mode)) return std::nullopt;
    if (IsOneOf(mode,
                {VideoPoker, Slots, Roulette, BlackJack, Baccarat, Bingo, BingoMenu, Keno, Dozer, Craps, ClassicSlot}))
        return MenuEntries::All;
    // SlotsMenu counts as home only without cash, and the inner prize tabs only without
    // sweepstakes. There is nowhere further back to go, so no entries are offered.
    const bool isHome = mode == Standby || (mode == SlotsMenu && !cashOn) || (IsInnerPrizeTab(mode) && !sweepstakesOn);
    return isHome ? MenuEntries::None : MenuEntries::MainLobby;
}

} // namespace TopBarRules
