/*
 * Applies granted VIP and boosters to the player's data and brings the open screens up to date.
 * VIPFulfillment stores the membership, hands any boosters it includes to BoosterFulfillment,
 * shows a prompt and then has the included briefcases opened one after another. Each step starts
 * the next through an action, and onComplete runs at the end of the chain, also when there was no
 * VIP to grant.
 */
#include "bingo/lobby/BingoMenuOverlay.h"
#include "bingo/round/BingoController.h"
#include "bingo/round/BingoHUD.h"
#include "engine/world/Clock.h"
#include "lobby/topbar/TopBarHUD.h"
#include "meta/briefcases/GachaOverlay.h"
#include "player/PlayerDataManager.h"
#include "shell/popups/PromptOverlay.h"
#include "shell/popups/RewardOverlay.h"
#include "slots/engine/SlotsGameController.h"
#include "store/IAPManager.h"
#include "store/PurchaseRules.h"
#include "store/shop/ShopOverlay.h"

namespace {

DateTime ExpiryOf(const IAPBoosterDataModel& booster) {
    return DateTime::FromUnixMilliseconds(booster.expires);
}

void ApplyAutoDaub(const IAPBoosterDataModel& booster) {
    const auto player = PlayerDataManager::Instance();
    // Stored first, so that HasAutoDaubBooster below is asked with the new date in place.
    player->SetBingoAutoDaubBoosterExpirationDate(ExpiryOf(booster));
    // Without the bingo HUD on show, the date is all there is to change.
    if (!BingoHUD::IsShown()) return;
    player->EnableAutoDaub(player->HasAutoDaubBooster());
    const auto round = BingoHUD::Exist()->controller;
    round->RefreshAutoDaub();
    round->UpdateAutoDaubBooster();
}

} // namespace

void IAPManager::BoosterFulfillment(const IAPValuesDataModel& values) {
    const auto player = PlayerDataManager::Instance();
    // Each date replaces the one held instead of adding to it; a booster that is absent from the
    // values keeps its old date.
    if (values.drop) player->SetDropBoosterExpirationDate(ExpiryOf(*values.drop));
    if (values.exp) player->SetXPBoosterExpirationDate(ExpiryOf(*values.exp));
    if (values.diamond) player->SetDiamondBoosterExpirationDate(ExpiryOf(*values.diamond));
    if (values.bingo && values.bingo->autoDaub) ApplyAutoDaub(*values.bingo->autoDaub);

    if (const auto topBar = TopBarHUD::Exist()) {
        // One moment serves all three boosters, so that their displays agree.
        const DateTime now = Clock::UtcNow();
        topBar->UpdateDropBooster(now);
        topBar->UpdateXPBooster(now);
        topBar->UpdateDiamondBooster(now);
    }
    if (ShopOverlay::IsShown()) ShopOverlay::Exist()->UpdateBoosters();
}

void IAPManager::VIPFulfillment(const IAPValuesDataModel& values, const Cur10DataModel& cur10, const std::string& title,
                                Action onComplete) {
    if (!values.playerVip) return Call(onComplete);
    const IAPVIPDataModel& granted = *values.playerVip;
    const auto player = PlayerDataManager::Instance();
    // Read before SetVIPMetal overwrites it, so that the message can compare old and new; a player
    // who is not VIP at this point counts as NONE.
    const VIPType held = player->IsVIP() ? player->VIPMetal() : VIPType::NONE;

    player->SetVIPMetal(granted.metal);
    player->SetVIPStartDate(DateTime::FromUnixMilliseconds(granted.startEpoch));
    player->SetVIPExpirationDate(DateTime::FromUnixMilliseconds(granted.endEpoch));
    player->SetHasAdsEnabled(false);
    if (const auto topBar = TopBarHUD::Exist()) topBar->UpdateVIP(Clock::UtcNow());
    if (values.boosters) BoosterFulfillment(*values.boosters);
    if (BingoMenuOverlay::IsShown()) BingoMenuOverlay::Exist()->InitCardSelection();
    if (ShopOverlay::IsShown()) ShopOverlay::Exist()->Open();

    const auto& briefcases = values.briefcaseAwardList;
    // Holds its own copy of the list, because the prompt may run this after the values are gone.
    const Action openBriefcases = [metal = granted.metal, briefcases, onComplete] {
        RewardNextVIPBriefcase(metal, -1, briefcases, onComplete);
    };
    PromptOverlay::Instance()->Open(title, PurchaseRules::VIPMessage(held, granted.metal, cur10, briefcases.size()),
                                    briefcases.empty() ? onComplete : openBriefcases);
}

void IAPManager::RewardNextVIPBriefcase(VIPType metal, int last,
                                        const std::vector<IAPVIPBriefcaseDataModel>& briefcaseAwardList,
                                        Action onComplete) {
    // The first call passes -1 to open entry 0. Two briefcases make calls with -1, 0 and 1, and
    // the last finds next equal to the size and finishes.
    const int next = last + 1;
    if (next < std::ssize(briefcaseAwardList)) {
        // A metal outside the range from bronze to gold takes the look of the nearer end.
        const auto look = static_cast<int>(std::clamp(metal, VIPType::BRONZE, VIPType::GOLD));
        GachaOverlay::Instance()->OpenBriefcase(look, briefcaseAwardList[next], [=] {
            RewardNextVIPBriefcase(metal, next, briefcaseAwardList, onComplete);
        });
        return;
    }
    if (SlotsGameController::IsLoaded() && !RewardOverlay::Exist()) SlotsGameController::Instance()->ApplyCashWin();
    Call(onComplete);
}
