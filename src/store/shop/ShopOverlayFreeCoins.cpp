/*
 * Shows the shop's free coin buttons and pays the player for a watched video. A tap checks that an
 * advertisement is ready, locks the video buttons and shows it. Watching it to the end pays
 * nothing by itself: the watch is sent for validation, and PayForVideo pays the sum named in the
 * reply.
 */
#include "backend/models/FreeCoinsModels.h"
#include "core/Format.h"
#include "lobby/topbar/TopBarHUD.h"
#include "player/Payment.h"
#include "player/PlayerDataManager.h"
#include "services/settings/RemoteSettings.h"
#include "shell/popups/PromptOverlay.h"
#include "shell/popups/ResultOverlay.h"
#include "shell/support/Tools.h"
#include "store/ads/AdsManager.h"
#include "store/shop/ShopOverlay.h"

namespace {

constexpr auto DEFAULT_OFFER_RECEIVE = "and receive FREE coins!";
constexpr auto DEFAULT_SURVEY_RECEIVE = "and receive FREE coins!";
constexpr auto DEFAULT_VIDEO_RECEIVE = "and receive FREE coins!";
constexpr float resultSpeed = 0.65f;

// Shown when the reply brings no prize, and also handed to Payment with the sum.
const Payment::Pending pending{"Claim Free Coins",
                               "Your reward is pending, you'll receive your coins at a later time."};

void PayForVideo(const Json& reply) {
    const auto response = FromJson<AWSResponseModels::ShopCoinsResponseModel>(reply);
    if (!response.status || !response.data) return PromptOverlay::Instance()->Open(pending.title, pending.message);

    const Amount<int64_t> coins = response.data->totalPrize;
    // Whether the reply has a VIP part at all decides the title; its contents are not looked at.
    const bool isVip = response.data->vip.has_value();
    Payment{.coins = coins}.Pay(pending, [coins, isVip] {
        // Paid, so readable.
        const int64_t paid = coins.Number().value();
        // Without a top bar the flying coins are skipped, but the result still opens.
        if (const auto topBar = TopBarHUD::Exist()) topBar->SpawnCoinFromPosition({}, paid);
        ResultOverlay::Instance()->Open(
            isVip ? "VIP Free Coins" : "Free Coins",
            Format("You've been awarded {0} Coins!", Tools::ConvertChips(static_cast<uint64_t>(paid), false)),
            resultSpeed);
    });
}

} // namespace

void ShopOverlay::UpdateFreeCoinButtons() {
    using namespace RemoteSettings;
    // Each offer has two buttons, shown or hidden together. The one beside the packs takes its
    // face from the player's tier, and the card takes the text.
    const auto show = [](const Button& besidePacks, const Button& card, bool isShown, const std::string& receiveText) {
        besidePacks.SetActive(isShown);
        besidePacks.Set("face", PlayerDataManager::Instance()->GetTierClaimButton());
        card.SetActive(isShown);
        card.Set("receiveText", receiveText);
    };
    show(coinsOfferButton, freeCoinsOfferButton, ShopShowOffers(), ShopOfferReceiveText(DEFAULT_OFFER_RECEIVE));
    show(coinsSurveyButton, freeCoinsSurveyButton, ShopShowSurveys(), ShopSurveyReceiveText(DEFAULT_SURVEY_RECEIVE));
    show(coinsVideoButton, freeCoinsVideoButton, ShopShowVideos(), ShopVideoReceiveText(DEFAULT_VIDEO_RECEIVE));
}

void ShopOverlay::OnTapFreeCoinsAdvertisement() {
    // Returns before the buttons are locked, so the player can try again later.
    if (!AdsManager::Instance()->RewardedAdReady(false))
        return PromptOverlay::Instance()->Open(
            "VIDEOS UNAVAILABLE", "Rewarded videos are not available at this time. Please try again later.");

    SetVideosInteractable(false);
    // The shop is held weakly because it may be gone when the advertisement ends. PayForVideo is a
    // free function, so the payment does not depend on the shop.
    AdsManager::Instance()->ShowRewardAd(AdsManager::SHOP_COINS, [shop = Weak(this)](bool watched, const auto&) {
        if (watched)
            AdsManager::Instance()->ValidateRewardedAdWatch(AdsManager::SHOP_COINS, PayForVideo);
        else
            PromptOverlay::Instance()->Open("Advertisement", "You failed to finish the ad to claim the reward.");
        // Unlocks after a finished or an abandoned advertisement alike, without waiting for the
        // validation's reply.
        if (shop) shop->SetVideosInteractable(true);
    });
}

void ShopOverlay::SetVideosInteractable(bool interactable) {
    coinsVideoButton.SetInteractable(interactable);
    freeCoinsVideoButton.SetInteractable(interactable);
}
