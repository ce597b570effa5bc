#include "tools/gallery/LevelUp.h"

#include "sandbox/Sandbox.h"
#include "sandbox/players/Levels.h"
#include "tools/pilot/SlotsPlay.h"

void Gallery::SpinToNextLevel(Pilot& pilot) {
    SlotsPlay::EnterFromLobby(pilot, Theme::SushiRoll);
    const int level = pilot.Backend().CurrentPlayer().level;
    pilot.Stage({{"sandbox", {{"player", {{"exp", sandbox::ExperienceToLeave(level) - 1}}}}}});
    SlotsPlay::Spin(pilot, "lose");
    pilot.Until("LevelUpOverlay");
}
