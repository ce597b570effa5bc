#include "lobby/machines/ThemePopupOverlay.h"

#include "bingo/round/BingoHUD.h"
#include "lobby/main/MainLobbyOverlay.h"
#include "player/PlayerDataManager.h"
#include "shell/support/Profile.h"
#include "slots/engine/SlotsGameController.h"
#include "slots/engine/catalogue/SlotsDataManager.h"

void ThemePopupOverlay::Open() {
    const auto catalogue = SlotsDataManager::Instance();
    const int level = PlayerDataManager::Instance()->Level();
    const auto slot = catalogue->GetSlotFromUnlockLevel(level, 0);
    if (!slot || !catalogue->IsNewSlotUnlocked(level)) return Close();

    m_theme = Theme::FromString(slot->theme);
    m_themeImage.SetSprite(m_theme.ToThemeSprite());
    machineName.SetText(m_theme.DisplayName());
    // Leaving a tournament or a bingo round would cost the player their stake.
    m_Play.SetActive(Profile::GetOnTournament() != 1 && !BingoHUD::Exist());
    // Held, so that the level-up chain waits for it; its close lets go.
    SlotsGameController::HoldIfLoaded(true);
    BaseGameBundleOverlay::Open();
}

void ThemePopupOverlay::Close() {
    BaseGameBundleOverlay::Close();
    SlotsGameController::HoldIfLoaded(false);
}

void ThemePopupOverlay::OnTapTheme() {
    // The lobby leaves the game that is being played, behind its loading screen.
    MainLobbyOverlay::Instance()->OnMachineButton(m_theme.Chapter(), false, true);
    Profile::SetBetCategory(0);
    Close();
}
