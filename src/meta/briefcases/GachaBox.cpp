/*
 * Connects two events of the box's animation to code: one shows the overlay's prizes from the
 * first, the other plays the sound.
 */
#include "meta/briefcases/GachaBox.h"

#include "meta/briefcases/GachaOverlay.h"
#include "shell/audio/AudioManager.h"

void GachaBox::OnCreate() {
    motion.OnEvent("ShowFirstPrize", Guard(&GachaBox::ShowFirstPrize));
    motion.OnEvent("playSFX", Guard(&GachaBox::playSFX));
}

void GachaBox::ShowFirstPrize() {
    if (const auto screen = GachaOverlay::Exist()) screen->ShowPrize(1);
}

void GachaBox::playSFX() {
    AudioManager::Instance()->PlaySound("gacha");
}
