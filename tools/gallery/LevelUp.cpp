/*
 * Brings the sandbox player to a level-up through a real spin, and optionally past its popup.
 */
#include "tools/gallery/LevelUp.h"

#include "sandbox/Sandbox.h"
#include "sandbox/players/Levels.h"
#include "tools/pilot/SlotsPlay.h"

void Gallery::SpinToNextLevel(Pilot& pilot) {
    SlotsPlay::EnterFromLobby(pilot, Theme::SushiRoll);
    // The experience staged below is one point short of leaving this level, so that the spin's
    // gain tips it over.
    const int level = pilot.Backend().CurrentPlayer().level;
    // Without the double's prompt, the popup shows at once.
    pilot.Stage({{"sandbox", {{"player", {{"exp", sandbox::ExperienceToLeave(level) - 1}}}}},
                 {"marketing", {{"settings", {{"LevelUpDoublePromptEnable", "false"}}}}}});
    SlotsPlay::Spin(pilot, "lose");
    pilot.Until("LevelUpOverlay");
}

void Gallery::CollectNextLevel(Pilot& pilot) {
    SpinToNextLevel(pilot);
    pilot.Tap("COLLECT");
}
