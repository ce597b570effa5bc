#include "meta/briefcases/MysteryGiftUnlockPopupOverlay.h"

#include "core/Format.h"
#include "meta/briefcases/BriefcaseRewards.h"
#include "meta/briefcases/GachaOverlay.h"
#include "player/PlayerDataManager.h"
#include "services/events/EventManager.h"
#include "slots/engine/SlotsGameController.h"
#include "slots/engine/catalogue/SlotsDataManager.h"
#include "tutorials/DesignHomeTutorialOverlay.h"

void MysteryGiftUnlockPopupOverlay::Open(const AWSResponseModels::MysteryGiftDataModel& _mysteryGiftData) {
    mysteryGiftData = _mysteryGiftData;
    m_collected = false;
    SlotsGameController::HoldIfLoaded(true);
    m_level.SetText(ToText(PlayerDataManager::Instance()->Level()));
    m_messageText.SetText("TAP TO CLAIM");
    Open();
}

int MysteryGiftUnlockPopupOverlay::MetalAt(int level) const {
    // Levels that cannot be read open the plainest.
    const auto& config = mysteryGiftData.config;
    const std::optional<int> silver = config ? config->silverLevel.Number() : std::nullopt,
                             gold = config ? config->goldLevel.Number() : std::nullopt;
    if (!silver || !gold || level < *silver) return static_cast<int>(VIPType::BRONZE);
    return static_cast<int>(level >= *gold ? VIPType::GOLD : VIPType::SILVER);
}

void MysteryGiftUnlockPopupOverlay::OnTapCollect() {
    if (std::exchange(m_collected, true)) return;
    const int level = PlayerDataManager::Instance()->Level();
    EventManager::Instance()->Record_Bonus_ClaimMysteryGift(level);
    const Action close = Guard(&MysteryGiftUnlockPopupOverlay::Close);
    if (const auto& box = mysteryGiftData.box; box && !box->items.empty()) {
        // The briefcase pays what it holds as it opens, if the wallet takes it. The reply that brought the gift
        // holds that already.
        if (GachaOverlay::Instance()->OpenBriefcase(MetalAt(level), *box, close)) {
            const Payment paid = BriefcaseRewards::PaymentOf(*box);
            // Taken whole, so both are readable.
            SlotsGameController::PaidFromReply(paid.coins.Number().value_or(0), paid.diamonds.Number().value_or(0));
        }
    } else
        GachaOverlay::Instance()->OpenBriefcase(MetalAt(level), true, close);
}

void MysteryGiftUnlockPopupOverlay::Close() {
    if (IsClosing()) return;
    const int homeLevel = SlotsDataManager::Instance()->DesignHomeUnlock();
    // The tutorial keeps the machine held, and lets it go itself.
    if (homeLevel > 0 && PlayerDataManager::Instance()->Level() == homeLevel &&
        !DesignHomeTutorialOverlay::HasCompletedTutorial())
        DesignHomeTutorialOverlay::Instance()->Open();
    else
        SlotsGameController::HoldIfLoaded(false);
    BaseGameBundleOverlay::Close();
}
