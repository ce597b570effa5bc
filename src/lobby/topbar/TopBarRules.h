#pragma once

#include "shell/support/GameMode.h"

#include <optional>

/// How the top bar and its menu look in each game mode.
namespace TopBarRules {

/// By default, that of a lobby tab.
struct Layout {
    bool background = true;
    bool footer = true;
    bool backButton = false;
    bool enablesButtons = true;
    /// The mode is reported as a visited screen.
    bool tracked = true;
    /// The bingo card screen lies above the header's usual order.
    bool raised = false;
};

struct Surroundings {
    bool slotsShown = false;
    bool bingoShown = false;
    bool sweepstakesOn = true;
};

/// Nothing for a mode that leaves the top bar as it is.
std::optional<Layout> LayoutFor(GameMode mode, Surroundings around);

enum class MenuEntries { None, MainLobby, All };

/// Which of the back menu's ways out are offered. Nothing for a mode that leaves them as they are.
std::optional<MenuEntries> MenuEntriesFor(GameMode mode, bool cashOn, bool sweepstakesOn);

} // namespace TopBarRules
