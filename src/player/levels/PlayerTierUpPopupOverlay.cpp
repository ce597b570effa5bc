#include "player/levels/PlayerTierUpPopupOverlay.h"

#include "player/PlayerDataManager.h"
#include "slots/engine/SlotsGameController.h"

void PlayerTierUpPopupOverlay::Open() {
    SlotsGameController::HoldIfLoaded(true);
    playerTier.SetSprite(PlayerDataManager::Instance()->GetTierIcon());
    GetNode().Set("tier", PlayerDataManager::Instance()->GetTierIndex());
    BaseGameBundleOverlay::Open();
}

void PlayerTierUpPopupOverlay::Close() {
    // A second tap during the fade would release the machine from whatever holds it next.
    if (IsClosing()) return;
    SlotsGameController::HoldIfLoaded(false);
    BaseGameBundleOverlay::Close();
}
