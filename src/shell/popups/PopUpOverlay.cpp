/*
 * Shows a reward, pays it on the claim button or a timer, and opens again with the coins doubled
 * after a finished ad. Each way of opening sets what is special to it around `Show`, which resets
 * the common parts and stores the amount to be paid. Paying and closing are separate steps:
 * `AnimateCoins` credits the player, while `OnClickClaim`, which belongs to the close button,
 * releases the slots game, records the collection and closes.
 */
#include "shell/popups/PopUpOverlay.h"

#include "core/Format.h"
#include "lobby/topbar/TopBarHUD.h"
#include "player/PlayerDataManager.h"
#include "player/collections/CollectiblesManager.h"
#include "services/events/EventManager.h"
#include "shell/audio/AudioManager.h"
#include "shell/popups/PromptOverlay.h"
#include "shell/startup/GameLoader.h"
#include "shell/support/Tools.h"
#include "slots/engine/SlotsGameController.h"
#include "store/ads/AdsManager.h"

namespace {

constexpr int flyingCoins = 10;

} // namespace

void PopUpOverlay::Show(uint64_t amount, bool isCollection) {
    Open();
    // A timer left from an earlier opening would otherwise pay out the new amount too soon.
    CancelInvoke("AnimateCoins");
    ::SetActive(collectionParent, isCollection);
    ::SetActive(successParent, !isCollection);
    multiplierRewardParent.SetActive(false);
    diamondIcon.SetActive(withDiamonds);
    coins = amount;
    coinTxt.SetText(Tools::ConvertChips(coins, false));
}

void PopUpOverlay::OpenSuccess(uint64_t p_coins, int p_diamonds) {
    // Set before `Show`, which reads it to decide on the icon.
    withDiamonds = true;
    // Given 500 coins and 3 diamonds, this opening shows 1000 and 6, and `AnimateCoins` pays the
    // same.
    diamonds = 2 * p_diamonds;
    diamondTxt.SetText(ToText(diamonds));
    Show(2 * p_coins, false);
}

void PopUpOverlay::OpenSuccess(uint64_t p_coins) {
    withDiamonds = false;
    Show(2 * p_coins, false);
    // The timer has to start after `Show`, which cancels a waiting one.
    if (const auto loader = GameLoader::Instance(); loader->isAutoClose)
        Invoke("AnimateCoins", static_cast<float>(loader->delayClose), [this] { AnimateCoins(); });
}

void PopUpOverlay::OpenCollection(CollectiblesType collectionTitle, uint64_t p_coins) {
    collectible = collectionTitle;
    titleTxt.SetText(collectible == CollectiblesType::Stones ? "Gems" : EnumName(collectible));
    Show(p_coins, true);
    // The hold lasts until `OnClickClaim` releases it.
    SlotsGameController::HoldIfLoaded(true);
}

void PopUpOverlay::AnimateCoins() {
    // When the player claims before the timer runs out, this stops it from paying a second time.
    CancelInvoke("AnimateCoins");
    const auto player = PlayerDataManager::Instance();
    // The diamond count may be left from an earlier opening, so it is used only when this reward
    // has diamonds.
    player->Credit(static_cast<int64_t>(coins), withDiamonds ? diamonds : 0);
    EventManager::Instance()->Record_Player_CollectBonus(titleTxt.Text(), "Coins", coins, titleTxt.Text(), 1,
                                                         withDiamonds ? "Diamonds" : "", withDiamonds ? diamonds : 0);
    TopBarHUD::Instance()->SpawnCoinFromPosition(coinTxt.Position(), flyingCoins);
    claim.SetInteractable(false);
}

void PopUpOverlay::OnClickClaim() {
    // A second press while the overlay closes would count the collection twice.
    if (IsClosing()) return;
    CancelInvoke();
    SlotsGameController::HoldIfLoaded(false);
    CollectiblesManager::Instance()->AddCollectionCompleted(collectible, 1);
    Close();
}

void PopUpOverlay::OnClickAd() {
    AudioManager::PlayDefaultTapSound();
    if (!AdsManager::Instance()->RewardedAdReady(false))
        return PromptOverlay::Instance()->Open("Advertisement",
                                               "There are no videos available at the moment. Please try again later");
    AdsManager::Instance()->ShowRewardAd("mysterygift",
                                         Guard([this](bool success, const std::string&) { OnAdEnded(success); }));
}

void PopUpOverlay::OnAdEnded(bool success) {
    if (!success)
        return PromptOverlay::Instance()->Open("Advertisement", "You failed to finish the ads to claim the reward");
    SetActive(false);
    // `OpenSuccess` does the doubling, so the amount is passed as it stands: 1000 coins on show
    // become 2000, with no diamonds.
    OpenSuccess(coins);
}
