/*
 * Keeps the auto-daub switch, its check mark and the booster's countdown in step with the player's
 * data. A tap flips the stored setting, or opens the shop if the player has no booster, and
 * `RefreshAutoDaub` then derives `autoDaub` from both. The countdown reads the clock once and from
 * there on lowers `autoDaubSpan` by itself.
 */
#include "bingo/round/BingoController.h"
#include "core/Format.h"
#include "engine/world/Clock.h"
#include "player/PlayerDataManager.h"
#include "services/events/EventManager.h"
#include "shell/audio/AudioManager.h"
#include "store/IAPManager.h"
#include "store/shop/ShopOverlay.h"

void BingoController::SetUpAutoDaub() {
    const auto store = IAPManager::Instance();
    m_autoDaubBtn.SetActive(store->ShowMetalVIP || store->ShowBoosters ||
                            PlayerDataManager::Instance()->IsVIPOfMetalOrHigher(VIPType::SILVER));
    RefreshAutoDaub();
    UpdateAutoDaubBooster();
}

void BingoController::RefreshAutoDaub() {
    const auto player = PlayerDataManager::Instance();
    autoDaub = player->HasAutoDaubBooster() && player->IsAutoDaubEnable();
    m_autoDaubCheck.SetActive(autoDaub);
}

void BingoController::OnAutoDaub() {
    AudioManager::PlayDefaultTapSound();
    const auto player = PlayerDataManager::Instance();
    if (!player->HasAutoDaubBooster()) return ShopOverlay::Instance()->OpenTab("booster", "");
    player->EnableAutoDaub(!player->IsAutoDaubEnable());
    RefreshAutoDaub();
    EventManager::Instance()->Record_Player_ChangeSettings("AutoDaub", ToText(autoDaub));
}

void BingoController::UpdateAutoDaubBooster() {
    // Two running countdowns would both subtract from `autoDaubSpan`, so the old one ends first.
    autoDaubTimerRoutine.Stop();
    autoDaubSpan = PlayerDataManager::Instance()->BingoAutoDaubBoosterExpirationDate() - Clock::UtcNow();
    m_autoDaubTimer.SetActive(autoDaubSpan >= TimeSpan());
    // Rounded up, so 1.2 days reads "2 DAYS". No routine runs in this case, and the text stays
    // until the next call.
    if (autoDaubSpan.TotalDays() > 1)
        m_autoDaubTimerText.SetText(Format("{0} DAYS", std::ceil(autoDaubSpan.TotalDays())));
    else
        autoDaubTimerRoutine = StartRoutine(AutoDaubBoosterTimerRoutine());
}

Routine BingoController::AutoDaubBoosterTimerRoutine() {
    // A span of 65 minutes shows as 1:05. One that is already negative skips the loop, and the
    // timer is hidden at once.
    for (; autoDaubSpan >= TimeSpan(); autoDaubSpan = autoDaubSpan - TimeSpan::FromSeconds(1)) {
        m_autoDaubTimerText.SetText(
            Format("{0:0}:{1:00}", static_cast<int>(autoDaubSpan.TotalHours()), autoDaubSpan.Minutes()));
        co_await Seconds(1);
    }
    m_autoDaubTimer.SetActive(false);
}
