#pragma once

#include "slots/engine/Theme.h"
#include "tools/pilot/Pilot.h"

/// Short cuts for tests, the gallery and the benchmark. All need a loaded app.
///
/// Which way in: `EnterByTaps` for anything about what a player sees of a machine, since only it builds the machine as
/// the game does; `EnterFromLobby` for the lobby's own call without its taps; `Enter` (or `Open`, to stop at the
/// request) for tests of a spin's rules and money, where the way in does not matter and speed does.
namespace SlotsPlay {

/// Goes past the lobby, straight to the request for the machine.
void Open(Pilot& pilot, const Theme& theme, int betCategory = 0);
/// The same, and runs until it can be played.
void Enter(Pilot& pilot, const Theme& theme, int betCategory = 0);
/// As a player who has its art already: by the lobby's button and its loading screen, until it can be played.
void EnterFromLobby(Pilot& pilot, const Theme& theme);
/// As a player gets there: by taps on the slots tab, the machine and its category, until it can be played. Only this
/// way builds the machine behind its loading screen, as the game does.
void EnterByTaps(Pilot& pilot, const Theme& theme, int betCategory = 0);
/// On the tournaments tab: by the first ENTER NOW, until its machine can be played.
void EnterTournamentByTaps(Pilot& pilot);
/// Starts a spin. `order` is as for the sandbox's "spin", such as "bonus"; with none, chance decides.
void Spin(Pilot& pilot, const Json& order = {});
/// The same, by a tap on SPIN.
void TapSpin(Pilot& pilot, const Json& order = {});
/// A losing spin that reaches the next level, collected, and its mystery gift claimed and its reveal skipped.
void LevelUpToMysteryGift(Pilot& pilot);
/// Until the player has the controls back.
void Finish(Pilot& pilot);
/// Those that the player's level has opened.
std::vector<Theme> OpenMachines();

} // namespace SlotsPlay
