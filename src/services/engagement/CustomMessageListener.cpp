/*
 * Blocks input, mutes the sound and stops game time when a message appears, and undoes all three
 * when it is dismissed.
 */
#include "services/engagement/CustomMessageListener.h"

#include "bingo/round/BingoHUD.h"
#include "engine/world/Time.h"
#include "lobby/machines/ThemesOverlay.h"
#include "lobby/main/MainLobbyOverlay.h"
#include "lobby/topbar/TopBarHUD.h"
#include "shell/audio/AudioManager.h"
#include "slots/view/hud/SlotsHUD.h"

namespace {

void SetScreensInteractable(bool interactable) {
    // Any of these screens may be missing, so each is held weakly and tested before use. Inactive
    // ones are skipped too.
    const Weak<ScreenBase> screens[] = {MainLobbyOverlay::Exist(), TopBarHUD::Exist(), ThemesOverlay::Exist(),
                                        SlotsHUD::Exist(), BingoHUD::Exist()};
    for (const auto& screen : screens)
        if (screen && screen->IsActive()) screen->CanvasGroup().SetInteractable(interactable);
}

} // namespace

void CustomMessageListener::OnShow() {
    SetScreensInteractable(false);
    // A message can come before the loader has made the audio manager.
    if (const auto audio = AudioManager::Instance()) audio->SoundOff(false);
    Time::SetScale(0);
}

void CustomMessageListener::OnDismiss() {
    SetScreensInteractable(true);
    // Time returns to normal speed, not to the scale that was set before the message appeared.
    Time::SetScale(1);
    if (const auto audio = AudioManager::Instance()) audio->SoundOn(false);
}
