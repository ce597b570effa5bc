#include "lobby/machines/ThemePopupOverlay.h"
#include "lobby/topbar/FreeCoinsButton.h"
#include "lobby/topbar/TopBarHUD.h"
#include "meta/briefcases/MysteryGiftUnlockPopupOverlay.h"
#include "player/PlayerDataManager.h"
#include "player/levels/LevelUpOverlay.h"
#include "player/levels/PlayerTierUpPopupOverlay.h"
#include "player/levels/SpecialOfferOverlay.h"
#include "slots/engine/SlotsGameController.h"
#include "slots/engine/catalogue/SlotsDataManager.h"
#include "slots/view/hud/SlotsHUD.h"
#include "tutorials/PostGameTutorialOverlay.h"

namespace {

constexpr float flyInSeconds = 1;
constexpr int fadeFrames = 15;

/// Each popup of the chain holds the machine while it is up. Outside a machine they simply stack.
Wait MachineReleased() {
    return Until(
        [] { return !SlotsGameController::IsLoaded() || !SlotsGameController::Instance()->IsInBonusOverlay(); });
}

void AnnounceTier(const std::string& tier) {
    const auto player = PlayerDataManager::Instance();
    if (tier.empty() || tier == player->PlayerTier()) return;
    player->SetPlayerTier(tier);
    PlayerTierUpPopupOverlay::Instance()->Open();
    // The piggy bank and the free coins both depend on the tier.
    if (const auto hud = SlotsHUD::Exist()) hud->InitPiggyBankProgress(std::nullopt, false);
    if (const auto topBar = TopBarHUD::Exist(); topBar && topBar->m_freeCoinsButton)
        topBar->m_freeCoinsButton->UpdateFreeCoins();
}

void AnnounceMachine() {
    const int level = PlayerDataManager::Instance()->Level();
    if (!SlotsDataManager::Instance()->IsNewSlotUnlocked(level)) return;
    ThemePopupOverlay::Instance()->Open();
    SlotsDataManager::Instance()->UnlockMachineForLevel(level);
}

} // namespace

void LevelUpOverlay::Close() {
    if (!IsActive() || m_closeRoutine) return;
    // However it closes, since the backend has paid the level. The spin's reply holds it in its balance already.
    m_rewardPaid = m_rewardShown && PayReward();
    if (m_rewardPaid) SlotsGameController::PaidFromReply(levelUpData.cur3.Number().value(), m_diamondPrize);
    m_closeRoutine = StartRoutine(CloseRoutine());
}

Routine LevelUpOverlay::CloseRoutine() {
    co_await Vanish();
    SlotsGameController::HoldIfLoaded(false);

    if (mysteryGiftData && mysteryGiftData->show) MysteryGiftUnlockPopupOverlay::Instance()->Open(*mysteryGiftData);
    co_await MachineReleased();
    if (const auto& boosters = levelUpBoosterData; boosters && (boosters->exp || boosters->drop || boosters->diamond))
        SpecialOfferOverlay::Instance()->OpenWithGift(*boosters);
    co_await MachineReleased();
    AnnounceTier(levelUpData.nextPlayerTier);
    co_await MachineReleased();
    AnnounceMachine();
    co_await MachineReleased();

    // Not the usual fade, which would flash the popup back and end this routine.
    co_await Seconds(fadeOutSeconds);
    OnClose();
    PostGameTutorialOverlay::Instance()->OpenFromPlacement("slots");
}

Routine LevelUpOverlay::Vanish() {
    CanvasGroup().SetInteractable(false);
    co_await Seconds(flyInSeconds);
    for (int frame = fadeFrames - 1; frame >= 0; --frame) {
        CanvasGroup().SetAlpha(static_cast<float>(frame) / fadeFrames);
        co_await EndOfFrame();
    }
    CanvasGroup().SetBlocksInput(false);
}
