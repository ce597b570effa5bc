/*
 * Sets the settings switches from the player's saved choices and carries each change into the
 * game. InitSwitches binds the toggles; every handler then writes the new value to
 * PlayerDataManager and records it through RecordChange. Music and auto daub also act at once on
 * what is running. LoadCurrentSettings applies the saved values without recording a change.
 */
#include "player/settings/SettingsOverlay.h"

#include "bingo/round/BingoController.h"
#include "bingo/round/BingoHUD.h"
#include "core/Format.h"
#include "player/PlayerDataManager.h"
#include "services/events/EventManager.h"
#include "shell/audio/AudioManager.h"
#include "shell/support/Profile.h"
#include "store/IAPManager.h"

namespace {

void RecordChange(const std::string& option, bool enable) {
    EventManager::Instance()->Record_Player_ChangeSettings(option, ToText(enable));
}

/// For the switches that govern the tap itself: it is played while they are on.
void SwitchWithTap(void (PlayerDataManager::*set)(bool), bool enable) {
    if (!enable) AudioManager::PlayDefaultTapSound();
    ((*PlayerDataManager::Instance()).*set)(enable);
    // Waits for the write, so the setting just turned on already holds for this tap. When turning
    // off, the tap has to come before the write instead.
    if (enable) AudioManager::PlayDefaultTapSound();
}

// Slots play the music of the current theme, and every mode other than Slots and Bingo plays the
// lobby music. In Bingo the HUD starts its own, so nothing is started while the HUD is not shown.
void PlayMusicOfThisPlace() {
    if (Profile::GetGameMode() == GameMode::Slots)
        AudioManager::Instance()->PlayMusic(Profile::CurrentTheme.ToBGM(), true, true);
    else if (Profile::GetGameMode() != GameMode::Bingo)
        AudioManager::Instance()->PlayDefaultLobbyMusic();
    else if (BingoHUD::IsShown())
        BingoHUD::Exist()->InitBGM();
}

} // namespace

void SettingsOverlay::InitSwitches() {
    const auto player = PlayerDataManager::Instance();
    // The state first: opening the screen is no change, and must not be recorded as one.
    const auto bind = [this](const Toggle& toggle, bool on, void (SettingsOverlay::*handler)(bool)) {
        toggle.SetOn(on);
        toggle.OnChange(Guard(handler));
    };
    bind(notificationsToggle, player->isNotificationEnable(), &SettingsOverlay::ToggleNotifications);
    bind(soundEffectsToggle, player->isSFXEnable(), &SettingsOverlay::ToggleSoundEffects);
    bind(vibrateToggle, player->isVibrateEnable(), &SettingsOverlay::ToggleVibrate);
    bind(musicToggle, player->IsMusicEnable(), &SettingsOverlay::ToggleBackgroundSounds);
    bind(autodaubToggle, player->IsAutoDaubEnable(), &SettingsOverlay::ToggleAutoDaub);

    autodaubToggle.SetActive(IAPManager::Instance()->ShowBoosters || player->IsVIPOfMetalOrHigher(VIPType::SILVER));
    // Being visible is not enough: a player may see the switch because boosters are on offer, yet
    // cannot move it without an auto daub booster.
    autodaubToggle.SetInteractable(player->HasAutoDaubBooster());
}

void SettingsOverlay::LoadCurrentSettings() {
    const auto player = PlayerDataManager::Instance();
    // Each setter receives the value just read, so the player's choices stay the same.
    player->EnableNotification(player->isNotificationEnable());
    player->EnableSFX(player->isSFXEnable());
    player->EnableMusic(player->IsMusicEnable());
    player->EnableAutoDaub(player->IsAutoDaubEnable());
    // Stops music that is already playing although the player has turned it off.
    if (!player->IsMusicEnable()) AudioManager::Instance()->StopMusic();
}

void SettingsOverlay::ToggleNotifications(bool enable) {
    AudioManager::PlayDefaultTapSound();
    PlayerDataManager::Instance()->EnableNotification(enable);
    RecordChange("Notifcations", enable); // Reports are filed under this spelling.
    // Turning notifications on is reported twice, as a changed setting and as an event of its own;
    // turning them off only as the former.
    if (enable) EventManager::Instance()->Record_Player_EnableNotifications();
}

void SettingsOverlay::ToggleSoundEffects(bool enable) {
    SwitchWithTap(&PlayerDataManager::EnableSFX, enable);
    RecordChange("Sound Effects", enable);
}

void SettingsOverlay::ToggleVibrate(bool enable) {
    SwitchWithTap(&PlayerDataManager::EnableVibrate, enable);
    RecordChange("Vibrate", enable);
}

void SettingsOverlay::ToggleAutoDaub(bool enable) {
    AudioManager::PlayDefaultTapSound();
    PlayerDataManager::Instance()->EnableAutoDaub(enable);
    // Lets a round on screen follow the change at once. Without a HUD on show there is nothing to
    // refresh.
    if (BingoHUD::IsShown()) BingoHUD::Exist()->controller->RefreshAutoDaub();
    RecordChange("AutoDaub", enable);
}

void SettingsOverlay::ToggleBackgroundSounds(bool enable) {
    AudioManager::PlayDefaultTapSound();
    PlayerDataManager::Instance()->EnableMusic(enable);
    // Stops the music in both cases, so turning it on begins afresh. The setting is written
    // earlier, so the new music starts with it already on.
    AudioManager::Instance()->StopMusic();
    if (enable) PlayMusicOfThisPlace();
    RecordChange("Background Music", enable);
}
